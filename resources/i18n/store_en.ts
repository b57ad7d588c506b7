<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="practice_exam_title">
        <source>Practiced Questions</source>
        <translation>Practiced Questions</translation>
    </message>
    <message id="practice_subtitle">
        <source>An exam from the </source>
        <translation>An exam from the </translation>
    </message>
    <message id="practice_subtitle2">
        <source> questions you have practiced</source>
        <translation> questions you have practiced</translation>
    </message>
    <message id="wrong_quiz_title">
        <source>Wrong Answers</source>
        <translation>Wrong Answers</translation>
    </message>
    <message id="wrong_quiz_subtitle">
        <source>Questions you last answered wrongly: </source>
        <translation>Questions you last answered wrongly: </translation>
    </message>
    <message id="all_questions_title">
        <source>All Questions</source>
        <translation>All Questions</translation>
    </message>
    <message id="all_questions_subtitle">
        <source>An exam drawn from the whole question bank</source>
        <translation>An exam drawn from the whole question bank</translation>
    </message>
    <message id="favorites_title">
        <source>Favorite Questions</source>
        <translation>Favorite Questions</translation>
    </message>
    <message id="favorites_subtitle">
        <source>An exam from the questions you marked as favorites</source>
        <translation>An exam from the questions you marked as favorites</translation>
    </message>
</context>
</TS>
