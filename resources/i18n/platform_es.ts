<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="share_copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="share_email">
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="share_copied">
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message id="share_cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
