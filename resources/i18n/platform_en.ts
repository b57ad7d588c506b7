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
</context>
</TS>
