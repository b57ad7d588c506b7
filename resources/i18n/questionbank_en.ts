<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="qb_title">
        <source>Question Bank</source>
        <translation>Question Bank</translation>
    </message>
    <message id="qb_search_placeholder">
        <source>Search questions</source>
        <translation>Search questions</translation>
    </message>
    <message id="qb_search_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="favorites_menu_title">
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message id="Favourite Questions">
        <source>Favorite Questions</source>
        <translation>Favorite Questions</translation>
    </message>
    <message id="List of all questions and answers marked favourite">
        <source>Every question and answer you marked as a favorite</source>
        <translation>Every question and answer you marked as a favorite</translation>
    </message>
    <message id="Favourite Signs">
        <source>Favorite Signs</source>
        <translation>Favorite Signs</translation>
    </message>
    <message id="List of all favourite marked traffic signs">
        <source>Every traffic sign you marked as a favorite</source>
        <translation>Every traffic sign you marked as a favorite</translation>
    </message>
    <message id="fav_questions_empty">
        <source>No favorite questions yet. Tap the heart on a question in the question bank or while you practice, and it will show up here.</source>
        <translation>No favorite questions yet. Tap the heart on a question in the question bank or while you practice, and it will show up here.</translation>
    </message>
</context>
</TS>
