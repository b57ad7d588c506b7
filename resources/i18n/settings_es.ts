<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="Change State">
        <source>Change state</source>
        <translation>Cambiar estado</translation>
    </message>
    <message id="Change Language">
        <source>Change language</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message id="Sound">
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message id="Vibrations">
        <source>Vibration</source>
        <translation>Vibración</translation>
    </message>
    <message id="Share App">
        <source>Share the app</source>
        <translation>Compartir la app</translation>
    </message>
    <message id="Feedback">
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message id="State Selection">
        <source>Choose your state</source>
        <translation>Elige tu estado</translation>
    </message>
    <message id="Select your state">
        <source>Mock exams follow your state's number of questions and passing score.</source>
        <translation>Los exámenes de prueba siguen el número de preguntas y la calificación mínima de tu estado.</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="Language Selection">
        <source>Choose your language</source>
        <translation>Elige tu idioma</translation>
    </message>
    <message id="Select Prefereble language">
        <source>Questions, answers and menus switch to the language you pick.</source>
        <translation>Las preguntas, las respuestas y los menús cambian al idioma que elijas.</translation>
    </message>
    <message id="English">
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message id="Spanish">
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message id="review_title">
        <source>Enjoying Permit Study?</source>
        <translation>¿Te gusta Permit Study?</translation>
    </message>
    <message id="review_message">
        <source>A quick rating in the store helps other new drivers find the app.</source>
        <translation>Una calificación rápida en la tienda ayuda a otros conductores nuevos a encontrar la app.</translation>
    </message>
    <message id="review_no">
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message id="review_yes">
        <source>Rate the app</source>
        <translation>Calificar la app</translation>
    </message>
    <message id="web_timeout_title">
        <source>The page is taking too long</source>
        <translation>La página tarda demasiado</translation>
    </message>
    <message id="web_timeout_text">
        <source>It did not load within a minute. Check your internet connection and try again later.</source>
        <translation>No cargó en un minuto. Revisa tu conexión a internet e inténtalo más tarde.</translation>
    </message>
</context>
</TS>
