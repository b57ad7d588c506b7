<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="getting_ready">
        <source>Getting things ready…</source>
        <translation>Preparando todo…</translation>
    </message>
</context>
</TS>
