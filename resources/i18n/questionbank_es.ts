<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="qb_title">
        <source>Question Bank</source>
        <translation>Banco de preguntas</translation>
    </message>
    <message id="qb_search_placeholder">
        <source>Search questions</source>
        <translation>Buscar preguntas</translation>
    </message>
    <message id="qb_search_cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="favorites_menu_title">
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message id="Favourite Questions">
        <source>Favorite Questions</source>
        <translation>Preguntas favoritas</translation>
    </message>
    <message id="List of all questions and answers marked favourite">
        <source>Every question and answer you marked as a favorite</source>
        <translation>Todas las preguntas y respuestas que marcaste como favoritas</translation>
    </message>
    <message id="Favourite Signs">
        <source>Favorite Signs</source>
        <translation>Señales favoritas</translation>
    </message>
    <message id="List of all favourite marked traffic signs">
        <source>Every traffic sign you marked as a favorite</source>
        <translation>Todas las señales de tránsito que marcaste como favoritas</translation>
    </message>
    <message id="fav_questions_empty">
        <source>No favorite questions yet. Tap the heart on a question in the question bank or while you practice, and it will show up here.</source>
        <translation>Todavía no tienes preguntas favoritas. Toca el corazón de una pregunta en el banco de preguntas o mientras practicas, y aparecerá aquí.</translation>
    </message>
</context>
</TS>
