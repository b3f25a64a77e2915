<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>Player</name>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Click here for full screen preview.</source>
        <translation>Fai clic qui per l&apos;anteprima a schermo intero.</translation>
    </message>
    <message>
        <source>Wait while preparing preview…</source>
        <translation>Preparazione dell&apos;anteprima, attendere…</translation>
    </message>
    <message>
        <source>Wait while preparing to preview file %1%</source>
        <translation>Preparazione dell&apos;anteprima del file, attendere %1%</translation>
    </message>
    <message>
        <source>Stalled %1%</source>
        <translation>In stallo %1%</translation>
    </message>
    <message>
        <source>Buffering %1%</source>
        <translation>Buffering %1%</translation>
    </message>
</context>
<context>
    <name>PlayerControls</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva audio</translation>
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
        <translation>Fai doppio clic per aprire o chiudere l&apos;anteprima a schermo intero.</translation>
    </message>
</context>
</TS>
