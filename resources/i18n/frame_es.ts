<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="getting_ready">
        <source>Getting things ready…</source>
        <translation>Preparando todo…</translation>
    </message>
    <message id="progress_not_saved">
        <source>Your progress couldn't be saved</source>
        <translation>No se pudo guardar tu progreso</translation>
    </message>
    <message id="progress_unreadable_text">
        <source>Nothing has been changed. Go back and try again in a little while.</source>
        <translation>No se ha cambiado nada. Vuelve atrás e inténtalo de nuevo dentro de un rato.</translation>
    </message>
    <message id="progress_unreadable_title">
        <source>Your progress can't be read right now</source>
        <translation>Ahora mismo no se puede leer tu progreso</translation>
    </message>
</context>
</TS>
