<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>Player</name>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Click here for full screen preview.</source>
        <translation>Clique aqui para visualizar em tela cheia.</translation>
    </message>
    <message>
        <source>Wait while preparing preview…</source>
        <translation>Preparando a visualização, aguarde…</translation>
    </message>
    <message>
        <source>Wait while preparing to preview file %1%</source>
        <translation>Preparando a visualização do arquivo, aguarde %1%</translation>
    </message>
    <message>
        <source>Stalled %1%</source>
        <translation>Parado %1%</translation>
    </message>
    <message>
        <source>Buffering %1%</source>
        <translation>Carregando %1%</translation>
    </message>
</context>
<context>
    <name>PlayerControls</name>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mudo</translation>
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
        <translation>Clique duas vezes para abrir ou sair da visualização em tela cheia.</translation>
    </message>
</context>
</TS>
