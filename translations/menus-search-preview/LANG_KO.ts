<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>ClearButton</name>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>CustomSearchWidget</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>다음 찾기</translation>
    </message>
</context>
<context>
    <name>CustomPreviewLabel</name>
    <message>
        <source>Loading Preview</source>
        <translation>미리 보기 로드 중</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation>미리 보기 없음</translation>
    </message>
    <message>
        <source>No preview as file is severely damaged</source>
        <translation>파일이 심하게 손상되어 미리 볼 수 없습니다</translation>
    </message>
    <message>
        <source>Preview Not Supported</source>
        <translation>미리 보기 지원 안 됨</translation>
    </message>
    <message>
        <source>Save the file to view its contents</source>
        <translation>내용을 보려면 파일을 저장하십시오</translation>
    </message>
    <message>
        <source>Player Not Available</source>
        <translation>플레이어를 사용할 수 없음</translation>
    </message>
    <message>
        <source>The media player could not be opened: %1</source>
        <translation>미디어 플레이어를 열 수 없습니다: %1</translation>
    </message>
</context>
</TS>
