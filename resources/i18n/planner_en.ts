<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="planner_setup_question">
        <source>When is your permit test?</source>
        <translation>When is your permit test?</translation>
    </message>
    <message id="planner_setup_hint">
        <source>Tap the day of your knowledge test. We will count down the days and tell you how many questions to practice each day.</source>
        <translation>Tap the day of your knowledge test. We will count down the days and tell you how many questions to practice each day.</translation>
    </message>
    <message id="planner_setup_confirm">
        <source>Set exam date</source>
        <translation>Set exam date</translation>
    </message>
    <message id="planner_exam_date">
        <source>Your exam date</source>
        <translation>Your exam date</translation>
    </message>
    <message id="planner_days_left">
        <source>Days left until your exam</source>
        <translation>Days left until your exam</translation>
    </message>
    <message id="planner_practiced_caption">
        <source>questions practiced</source>
        <translation>questions practiced</translation>
    </message>
    <message id="planner_per_day_caption">
        <source>questions a day to cover the whole bank before your exam</source>
        <translation>questions a day to cover the whole bank before your exam</translation>
    </message>
    <message id="planner_practice">
        <source>Practice now</source>
        <translation>Practice now</translation>
    </message>
</context>
</TS>
