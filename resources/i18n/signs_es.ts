<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="signs_regulatory">
        <source>Regulatory Signs</source>
        <translation>Señales reglamentarias</translation>
    </message>
    <message id="non_compliant_mutcd">
        <source>Non-Standard Signs</source>
        <translation>Señales no estándar</translation>
    </message>
    <message id="signs_recreation">
        <source>Recreation and Services</source>
        <translation>Recreación y servicios</translation>
    </message>
    <message id="signs_guide">
        <source>Guide Signs</source>
        <translation>Señales informativas</translation>
    </message>
    <message id="signs_toll_road">
        <source>Toll Road Signs</source>
        <translation>Señales de carreteras de peaje</translation>
    </message>
    <message id="signs_school">
        <source>School Zone Signs</source>
        <translation>Señales de zona escolar</translation>
    </message>
    <message id="signs_warning">
        <source>Warning Signs</source>
        <translation>Señales de advertencia</translation>
    </message>
    <message id="signs_old">
        <source>Older Sign Designs</source>
        <translation>Diseños antiguos de señales</translation>
    </message>
    <message id="signs_shapes">
        <source>Sign Shapes and Colors</source>
        <translation>Formas y colores de las señales</translation>
    </message>
    <message id="search_sign_placeholder">
        <source>Search signs</source>
        <translation>Buscar señales</translation>
    </message>
    <message id="fav_signs_title">
        <source>Favorite Signs</source>
        <translation>Señales favoritas</translation>
    </message>
    <message id="fav_signs_empty">
        <source>No favorite signs yet. Tap the heart on a sign to keep it here.</source>
        <translation>Aún no tienes señales favoritas. Toca el corazón de una señal para guardarla aquí.</translation>
    </message>
</context>
</TS>
