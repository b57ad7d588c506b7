<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Change State">
        <source>Change state</source>
        <translation>Change state</translation>
    </message>
    <message id="Change Language">
        <source>Change language</source>
        <translation>Change language</translation>
    </message>
    <message id="Sound">
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message id="Vibrations">
        <source>Vibration</source>
        <translation>Vibration</translation>
    </message>
    <message id="Share App">
        <source>Share the app</source>
        <translation>Share the app</translation>
    </message>
    <message id="Feedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="State Selection">
        <source>Choose your state</source>
        <translation>Choose your state</translation>
    </message>
    <message id="Select your state">
        <source>Mock exams follow your state's number of questions and passing score.</source>
        <translation>Mock exams follow your state's number of questions and passing score.</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="Language Selection">
        <source>Choose your language</source>
        <translation>Choose your language</translation>
    </message>
    <message id="Select Prefereble language">
        <source>Questions, answers and menus switch to the language you pick.</source>
        <translation>Questions, answers and menus switch to the language you pick.</translation>
    </message>
    <message id="English">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="Spanish">
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message id="review_title">
        <source>Enjoying Permit Study?</source>
        <translation>Enjoying Permit Study?</translation>
    </message>
    <message id="review_message">
        <source>A quick rating in the store helps other new drivers find the app.</source>
        <translation>A quick rating in the store helps other new drivers find the app.</translation>
    </message>
    <message id="review_no">
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
    <message id="review_yes">
        <source>Rate the app</source>
        <translation>Rate the app</translation>
    </message>
    <message id="web_timeout_title">
        <source>The page is taking too long</source>
        <translation>The page is taking too long</translation>
    </message>
    <message id="web_timeout_text">
        <source>It did not load within a minute. Check your internet connection and try again later.</source>
        <translation>It did not load within a minute. Check your internet connection and try again later.</translation>
    </message>
</context>
</TS>
