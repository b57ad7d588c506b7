<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="exam_selection_title">
        <source>Exam Simulator</source>
        <translation>Exam Simulator</translation>
    </message>
    <message id="exam_selection_hint">
        <source>Choose the questions your timed exam is drawn from.</source>
        <translation>Choose the questions your timed exam is drawn from.</translation>
    </message>
    <message id="Start now">
        <source>Start now</source>
        <translation>Start now</translation>
    </message>
    <message id="test_placeholder">
        <source> Knowledge Test</source>
        <translation> Knowledge Test</translation>
    </message>
    <message id="questions_placeholder">
        <source>From a pool of </source>
        <translation>From a pool of </translation>
    </message>
    <message id="questions_placeholder2">
        <source> questions, you will be asked </source>
        <translation> questions, you will be asked </translation>
    </message>
    <message id="questions_placeholder3">
        <source> at random. You have one minute for each.</source>
        <translation> at random. You have one minute for each.</translation>
    </message>
    <message id="exam_intro_questions">
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message id="exam_intro_passing">
        <source>Correct to pass</source>
        <translation>Correct to pass</translation>
    </message>
    <message id="exam_intro_time">
        <source>Time allowed</source>
        <translation>Time allowed</translation>
    </message>
    <message id="exam_intro_start">
        <source>Start the exam</source>
        <translation>Start the exam</translation>
    </message>
    <message id="exam_result_title">
        <source>Exam Result</source>
        <translation>Exam Result</translation>
    </message>
    <message id="exam_result_header_success">
        <source>Congratulations, you passed!</source>
        <translation>Congratulations, you passed!</translation>
    </message>
    <message id="exam_result_header_fail">
        <source>Not this time</source>
        <translation>Not this time</translation>
    </message>
    <message id="exam_result_sub_headerr_success">
        <source>You answered enough questions correctly to pass this exam. Keep it up and you will be ready for the real test.</source>
        <translation>You answered enough questions correctly to pass this exam. Keep it up and you will be ready for the real test.</translation>
    </message>
    <message id="exam_result_score">
        <source>%1 of %2 correct</source>
        <translation>%1 of %2 correct</translation>
    </message>
    <message id="exam_result_sub_headerr_fail">
        <source>You did not reach the pass mark. Look through your scorecard, practice the questions you missed and try again.</source>
        <translation>You did not reach the pass mark. Look through your scorecard, practice the questions you missed and try again.</translation>
    </message>
    <message id="exam_result_scorecard">
        <source>View scorecard</source>
        <translation>View scorecard</translation>
    </message>
    <message id="exam_result_home">
        <source>Back to menu</source>
        <translation>Back to menu</translation>
    </message>
    <message id="exam_result_try_again">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="scorecard_title">
        <source>Scorecard</source>
        <translation>Scorecard</translation>
    </message>
    <message id="Your Answer: ">
        <source>Your Answer: </source>
        <translation>Your Answer: </translation>
    </message>
    <message id="scorecard_correct_answer">
        <source>Correct answer</source>
        <translation>Correct answer</translation>
    </message>
    <message id="scorecard_try_again">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="scorecard_new_test">
        <source>New test</source>
        <translation>New test</translation>
    </message>
</context>
</TS>
