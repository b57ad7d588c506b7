<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="PracticeTitle">
        <source>Practice</source>
        <translation>Practice</translation>
    </message>
    <message id="Quiz">
        <source>Quiz</source>
        <translation>Quiz</translation>
    </message>
    <message id="Next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="Prev">
        <source>Prev</source>
        <translation>Prev</translation>
    </message>
    <message id="Finish">
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message id="share_text">
        <source>I'm getting ready for my driver's permit test with Permit Study. Practice with me:</source>
        <translation>I'm getting ready for my driver's permit test with Permit Study. Practice with me:</translation>
    </message>
    <message id="PracticeContinueTitle">
        <source>Continue practice?</source>
        <translation>Continue practice?</translation>
    </message>
    <message id="PracticeContinueMessage">
        <source>You stopped partway through last time. Pick up where you left off, or start again from the first question.</source>
        <translation>You stopped partway through last time. Pick up where you left off, or start again from the first question.</translation>
    </message>
    <message id="PracticeContinueOption1">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="PracticeContinueOption2">
        <source>Start over</source>
        <translation>Start over</translation>
    </message>
    <message id="empty_quiz_text">
        <source>There are no wrongly answered questions to review. Practice some questions and the ones you miss will show up here.</source>
        <translation>There are no wrongly answered questions to review. Practice some questions and the ones you miss will show up here.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Dismiss</translation>
    </message>
</context>
</TS>
