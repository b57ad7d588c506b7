<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="planner_setup_question">
        <source>When is your permit test?</source>
        <translation>¿Cuándo es tu examen de permiso?</translation>
    </message>
    <message id="planner_setup_hint">
        <source>Tap the day of your knowledge test. We will count down the days and tell you how many questions to practice each day.</source>
        <translation>Toca el día de tu examen de conocimientos. Contaremos los días y te diremos cuántas preguntas practicar cada día.</translation>
    </message>
    <message id="planner_setup_confirm">
        <source>Set exam date</source>
        <translation>Fijar fecha del examen</translation>
    </message>
    <message id="planner_exam_date">
        <source>Your exam date</source>
        <translation>Fecha de tu examen</translation>
    </message>
    <message id="planner_days_left">
        <source>Days left until your exam</source>
        <translation>Días que faltan para tu examen</translation>
    </message>
    <message id="planner_practiced_caption">
        <source>questions practiced</source>
        <translation>preguntas practicadas</translation>
    </message>
    <message id="planner_per_day_caption">
        <source>questions a day to cover the whole bank before your exam</source>
        <translation>preguntas al día para repasar todo el banco antes de tu examen</translation>
    </message>
    <message id="planner_practice">
        <source>Practice now</source>
        <translation>Practicar ahora</translation>
    </message>
</context>
</TS>
