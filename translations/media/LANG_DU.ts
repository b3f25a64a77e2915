<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>Player</name>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Click here for full screen preview.</source>
        <translation>Klik hier voor een voorbeeld op volledig scherm.</translation>
    </message>
    <message>
        <source>Wait while preparing preview…</source>
        <translation>Voorbeeld wordt voorbereid, even geduld…</translation>
    </message>
    <message>
        <source>Wait while preparing to preview file %1%</source>
        <translation>Voorbeeld van bestand wordt voorbereid %1%</translation>
    </message>
    <message>
        <source>Stalled %1%</source>
        <translation>Vastgelopen %1%</translation>
    </message>
    <message>
        <source>Buffering %1%</source>
        <translation>Bufferen %1%</translation>
    </message>
</context>
<context>
    <name>PlayerControls</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Double-click to open or exit full screen preview.</source>
        <translation>Dubbelklik om het voorbeeld op volledig scherm te openen of te sluiten.</translation>
    </message>
</context>
</TS>
