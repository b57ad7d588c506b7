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
    <message id="web_menu_back">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="web_menu_forward">
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message id="web_menu_reload">
        <source>Reload</source>
        <translation>Volver a cargar</translation>
    </message>
    <message id="web_menu_cut">
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message id="web_menu_copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="web_menu_paste">
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message id="web_menu_undo">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="web_menu_redo">
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message id="web_menu_select_all">
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message id="web_menu_paste_and_match_style">
        <source>Paste and match style</source>
        <translation>Pegar con el mismo estilo</translation>
    </message>
    <message id="web_menu_copy_link_address">
        <source>Copy link address</source>
        <translation>Copiar dirección del enlace</translation>
    </message>
    <message id="web_menu_copy_image">
        <source>Copy image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message id="web_menu_copy_image_address">
        <source>Copy image address</source>
        <translation>Copiar dirección de la imagen</translation>
    </message>
    <message id="web_menu_copy_media_address">
        <source>Copy media address</source>
        <translation>Copiar dirección del contenido</translation>
    </message>
    <message id="web_menu_show_controls">
        <source>Show controls</source>
        <translation>Mostrar controles</translation>
    </message>
    <message id="web_menu_loop">
        <source>Loop</source>
        <translation>Repetir</translation>
    </message>
    <message id="web_menu_exit_full_screen">
        <source>Exit full screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
</context>
</TS>
