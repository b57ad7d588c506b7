<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="getting_ready">
        <source>Getting things ready…</source>
        <translation>Getting things ready…</translation>
    </message>
    <message id="progress_not_saved">
        <source>Your progress couldn't be saved</source>
        <translation>Your progress couldn't be saved</translation>
    </message>
    <message id="progress_unreadable_text">
        <source>Nothing has been changed. Go back and try again in a little while.</source>
        <translation>Nothing has been changed. Go back and try again in a little while.</translation>
    </message>
    <message id="progress_unreadable_title">
        <source>Your progress can't be read right now</source>
        <translation>Your progress can't be read right now</translation>
    </message>
</context>
</TS>
