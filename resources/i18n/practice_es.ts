<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="PracticeTitle">
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message id="Quiz">
        <source>Quiz</source>
        <translation>Repaso</translation>
    </message>
    <message id="Next">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="Prev">
        <source>Prev</source>
        <translation>Anterior</translation>
    </message>
    <message id="Finish">
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message id="share_text">
        <source>I'm getting ready for my driver's permit test with Permit Study. Practice with me:</source>
        <translation>Me estoy preparando para el examen del permiso de manejar con Permit Study. Practica conmigo:</translation>
    </message>
    <message id="PracticeContinueTitle">
        <source>Continue practice?</source>
        <translation>¿Continuar la práctica?</translation>
    </message>
    <message id="PracticeContinueMessage">
        <source>You stopped partway through last time. Pick up where you left off, or start again from the first question.</source>
        <translation>La última vez no terminaste la práctica. Sigue donde lo dejaste o empieza de nuevo desde la primera pregunta.</translation>
    </message>
    <message id="PracticeContinueOption1">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="PracticeContinueOption2">
        <source>Start over</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message id="empty_quiz_text">
        <source>There are no wrongly answered questions to review. Practice some questions and the ones you miss will show up here.</source>
        <translation>No hay preguntas respondidas incorrectamente para repasar. Practica algunas preguntas y las que falles aparecerán aquí.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
