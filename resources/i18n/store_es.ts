<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="practice_exam_title">
        <source>Practiced Questions</source>
        <translation>Preguntas practicadas</translation>
    </message>
    <message id="practice_subtitle">
        <source>An exam from the </source>
        <translation>Un examen de las </translation>
    </message>
    <message id="practice_subtitle2">
        <source> questions you have practiced</source>
        <translation> preguntas que practicaste</translation>
    </message>
    <message id="wrong_quiz_title">
        <source>Wrong Answers</source>
        <translation>Respuestas incorrectas</translation>
    </message>
    <message id="wrong_quiz_subtitle">
        <source>Questions you last answered wrongly: </source>
        <translation>Preguntas que respondiste mal la última vez: </translation>
    </message>
    <message id="all_questions_title">
        <source>All Questions</source>
        <translation>Todas las preguntas</translation>
    </message>
    <message id="all_questions_subtitle">
        <source>An exam drawn from the whole question bank</source>
        <translation>Un examen de todo el banco de preguntas</translation>
    </message>
    <message id="favorites_title">
        <source>Favorite Questions</source>
        <translation>Preguntas favoritas</translation>
    </message>
    <message id="favorites_subtitle">
        <source>An exam from the questions you marked as favorites</source>
        <translation>Un examen de las preguntas que marcaste como favoritas</translation>
    </message>
</context>
</TS>
