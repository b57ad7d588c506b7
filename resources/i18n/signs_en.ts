<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="signs_regulatory">
        <source>Regulatory Signs</source>
        <translation>Regulatory Signs</translation>
    </message>
    <message id="non_compliant_mutcd">
        <source>Non-Standard Signs</source>
        <translation>Non-Standard Signs</translation>
    </message>
    <message id="signs_recreation">
        <source>Recreation and Services</source>
        <translation>Recreation and Services</translation>
    </message>
    <message id="signs_guide">
        <source>Guide Signs</source>
        <translation>Guide Signs</translation>
    </message>
    <message id="signs_toll_road">
        <source>Toll Road Signs</source>
        <translation>Toll Road Signs</translation>
    </message>
    <message id="signs_school">
        <source>School Zone Signs</source>
        <translation>School Zone Signs</translation>
    </message>
    <message id="signs_warning">
        <source>Warning Signs</source>
        <translation>Warning Signs</translation>
    </message>
    <message id="signs_old">
        <source>Older Sign Designs</source>
        <translation>Older Sign Designs</translation>
    </message>
    <message id="signs_shapes">
        <source>Sign Shapes and Colors</source>
        <translation>Sign Shapes and Colors</translation>
    </message>
    <message id="search_sign_placeholder">
        <source>Search signs</source>
        <translation>Search signs</translation>
    </message>
    <message id="fav_signs_title">
        <source>Favorite Signs</source>
        <translation>Favorite Signs</translation>
    </message>
    <message id="fav_signs_empty">
        <source>No favorite signs yet. Tap the heart on a sign to keep it here.</source>
        <translation>No favorite signs yet. Tap the heart on a sign to keep it here.</translation>
    </message>
</context>
</TS>
