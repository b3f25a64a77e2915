<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>Player</name>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Click here for full screen preview.</source>
        <translation>Hier klicken für die Vorschau im Vollbild.</translation>
    </message>
    <message>
        <source>Wait while preparing preview…</source>
        <translation>Bitte warten, die Vorschau wird vorbereitet…</translation>
    </message>
    <message>
        <source>Wait while preparing to preview file %1%</source>
        <translation>Bitte warten, die Vorschau der Datei wird vorbereitet %1%</translation>
    </message>
    <message>
        <source>Stalled %1%</source>
        <translation>Angehalten %1%</translation>
    </message>
    <message>
        <source>Buffering %1%</source>
        <translation>Puffern %1%</translation>
    </message>
</context>
<context>
    <name>PlayerControls</name>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Double-click to open or exit full screen preview.</source>
        <translation>Doppelklick öffnet oder beendet die Vorschau im Vollbild.</translation>
    </message>
</context>
</TS>
