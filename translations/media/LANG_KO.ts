<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>Player</name>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Click here for full screen preview.</source>
        <translation>전체 화면으로 미리 보려면 여기를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Wait while preparing preview…</source>
        <translation>미리 보기를 준비하는 중입니다…</translation>
    </message>
    <message>
        <source>Wait while preparing to preview file %1%</source>
        <translation>파일 미리 보기를 준비하는 중 %1%</translation>
    </message>
    <message>
        <source>Stalled %1%</source>
        <translation>멈춤 %1%</translation>
    </message>
    <message>
        <source>Buffering %1%</source>
        <translation>버퍼링 %1%</translation>
    </message>
</context>
<context>
    <name>PlayerControls</name>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Double-click to open or exit full screen preview.</source>
        <translation>두 번 클릭하여 전체 화면 미리 보기를 열거나 닫습니다.</translation>
    </message>
</context>
</TS>
