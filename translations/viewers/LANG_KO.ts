<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>RL_HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Help page not found.</source>
        <translation>도움말 페이지를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The help document %1 is missing or cannot be read.</source>
        <translation>도움말 문서 %1이(가) 없거나 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>EulaDialog</name>
    <message>
        <source>License Agreement</source>
        <translation>사용권 계약</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The license agreement %1 is missing or cannot be read.</source>
        <translation>사용권 계약 %1이(가) 없거나 읽을 수 없습니다.</translation>
    </message>
</context>
</TS>
