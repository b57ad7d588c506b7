<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="exam_selection_title">
        <source>Exam Simulator</source>
        <translation>Simulador de examen</translation>
    </message>
    <message id="exam_selection_hint">
        <source>Choose the questions your timed exam is drawn from.</source>
        <translation>Elige de qué preguntas se saca tu examen cronometrado.</translation>
    </message>
    <message id="Start now">
        <source>Start now</source>
        <translation>Empezar ahora</translation>
    </message>
    <message id="test_placeholder">
        <source> Knowledge Test</source>
        <translation>: examen de conocimientos</translation>
    </message>
    <message id="questions_placeholder">
        <source>From a pool of </source>
        <translation>De un banco de </translation>
    </message>
    <message id="questions_placeholder2">
        <source> questions, you will be asked </source>
        <translation> preguntas, se te harán </translation>
    </message>
    <message id="questions_placeholder3">
        <source> at random. You have one minute for each.</source>
        <translation> al azar. Tienes un minuto para cada una.</translation>
    </message>
    <message id="exam_intro_questions">
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message id="exam_intro_passing">
        <source>Correct to pass</source>
        <translation>Respuestas correctas para aprobar</translation>
    </message>
    <message id="exam_intro_time">
        <source>Time allowed</source>
        <translation>Tiempo</translation>
    </message>
    <message id="exam_intro_start">
        <source>Start the exam</source>
        <translation>Empezar el examen</translation>
    </message>
    <message id="exam_result_title">
        <source>Exam Result</source>
        <translation>Resultado del examen</translation>
    </message>
    <message id="exam_result_header_success">
        <source>Congratulations, you passed!</source>
        <translation>¡Felicidades, aprobaste!</translation>
    </message>
    <message id="exam_result_header_fail">
        <source>Not this time</source>
        <translation>Esta vez no</translation>
    </message>
    <message id="exam_result_sub_headerr_success">
        <source>You answered enough questions correctly to pass this exam. Keep it up and you will be ready for the real test.</source>
        <translation>Acertaste suficientes preguntas para aprobar este examen. Sigue así y estarás listo para el examen real.</translation>
    </message>
    <message id="exam_result_score">
        <source>%1 of %2 correct</source>
        <translation>%1 de %2 correctas</translation>
    </message>
    <message id="exam_result_sub_headerr_fail">
        <source>You did not reach the pass mark. Look through your scorecard, practice the questions you missed and try again.</source>
        <translation>No alcanzaste la calificación mínima para aprobar. Revisa tu hoja de resultados, practica las preguntas que fallaste y vuelve a intentarlo.</translation>
    </message>
    <message id="exam_result_scorecard">
        <source>View scorecard</source>
        <translation>Ver hoja de resultados</translation>
    </message>
    <message id="exam_result_home">
        <source>Back to menu</source>
        <translation>Volver al menú</translation>
    </message>
    <message id="exam_result_try_again">
        <source>Try again</source>
        <translation>Intentar de nuevo</translation>
    </message>
    <message id="scorecard_title">
        <source>Scorecard</source>
        <translation>Hoja de resultados</translation>
    </message>
    <message id="Your Answer: ">
        <source>Your Answer: </source>
        <translation>Tu respuesta: </translation>
    </message>
    <message id="scorecard_correct_answer">
        <source>Correct answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message id="scorecard_try_again">
        <source>Try again</source>
        <translation>Intentar de nuevo</translation>
    </message>
    <message id="scorecard_new_test">
        <source>New test</source>
        <translation>Nuevo examen</translation>
    </message>
</context>
</TS>
