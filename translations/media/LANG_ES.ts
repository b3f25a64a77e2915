<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>Player</name>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Click here for full screen preview.</source>
        <translation>Haga clic aquí para ver a pantalla completa.</translation>
    </message>
    <message>
        <source>Wait while preparing preview…</source>
        <translation>Preparando la vista previa, espere…</translation>
    </message>
    <message>
        <source>Wait while preparing to preview file %1%</source>
        <translation>Preparando la vista previa del archivo, espere %1%</translation>
    </message>
    <message>
        <source>Stalled %1%</source>
        <translation>Detenido %1%</translation>
    </message>
    <message>
        <source>Buffering %1%</source>
        <translation>Almacenando en búfer %1%</translation>
    </message>
</context>
<context>
    <name>PlayerControls</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Double-click to open or exit full screen preview.</source>
        <translation>Haga doble clic para abrir o salir de la pantalla completa.</translation>
    </message>
</context>
</TS>
