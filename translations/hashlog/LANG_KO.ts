<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>QSavingFilesThread</name>
    <message>
        <source>File Path: </source>
        <translation>파일 경로: </translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>파일 이름: </translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>파일 크기: </translation>
    </message>
    <message>
        <source>File Created On: </source>
        <translation>파일 만든 날짜: </translation>
    </message>
    <message>
        <source>File Modified On: </source>
        <translation>파일 수정한 날짜: </translation>
    </message>
    <message>
        <source>Hash Created and Saved On: </source>
        <translation>해시 생성 및 저장 날짜: </translation>
    </message>
</context>
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
</context>
</TS>
