<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="share_copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="share_email">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="share_copied">
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message id="share_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="web_menu_back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="web_menu_forward">
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message id="web_menu_reload">
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message id="web_menu_cut">
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message id="web_menu_copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="web_menu_paste">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="web_menu_undo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="web_menu_redo">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="web_menu_select_all">
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message id="web_menu_paste_and_match_style">
        <source>Paste and match style</source>
        <translation>Paste and match style</translation>
    </message>
    <message id="web_menu_copy_link_address">
        <source>Copy link address</source>
        <translation>Copy link address</translation>
    </message>
    <message id="web_menu_copy_image">
        <source>Copy image</source>
        <translation>Copy image</translation>
    </message>
    <message id="web_menu_copy_image_address">
        <source>Copy image address</source>
        <translation>Copy image address</translation>
    </message>
    <message id="web_menu_copy_media_address">
        <source>Copy media address</source>
        <translation>Copy media address</translation>
    </message>
    <message id="web_menu_show_controls">
        <source>Show controls</source>
        <translation>Show controls</translation>
    </message>
    <message id="web_menu_loop">
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message id="web_menu_exit_full_screen">
        <source>Exit full screen</source>
        <translation>Exit full screen</translation>
    </message>
</context>
</TS>
