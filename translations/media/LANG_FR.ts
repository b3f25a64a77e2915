<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>Player</name>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Click here for full screen preview.</source>
        <translation>Cliquez ici pour un aperçu en plein écran.</translation>
    </message>
    <message>
        <source>Wait while preparing preview…</source>
        <translation>Préparation de l&apos;aperçu, veuillez patienter…</translation>
    </message>
    <message>
        <source>Wait while preparing to preview file %1%</source>
        <translation>Préparation de l&apos;aperçu du fichier, veuillez patienter %1%</translation>
    </message>
    <message>
        <source>Stalled %1%</source>
        <translation>Bloqué %1%</translation>
    </message>
    <message>
        <source>Buffering %1%</source>
        <translation>Mise en mémoire tampon %1%</translation>
    </message>
</context>
<context>
    <name>PlayerControls</name>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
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
        <translation>Double-cliquez pour ouvrir ou quitter l&apos;aperçu en plein écran.</translation>
    </message>
</context>
</TS>
