<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>QPreviewWindow</name>
    <message>
        <source>List of files you can preview</source>
        <translation>미리 볼 수 있는 파일</translation>
    </message>
    <message>
        <source>Know More</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Archive Name</source>
        <translation>압축 파일 이름</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Packed Size</source>
        <translation>압축된 크기</translation>
    </message>
    <message>
        <source>Modification Date</source>
        <translation>수정한 날짜</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>No preview available for files having size greater than 100 MB.</source>
        <translation>100MB보다 큰 파일은 미리 볼 수 없습니다.</translation>
    </message>
    <message>
        <source>Fragmented Video Preview</source>
        <translation>조각난 비디오 미리 보기</translation>
    </message>
    <message>
        <source>Incomplete video fragments.</source>
        <translation>비디오 조각이 불완전합니다.</translation>
    </message>
    <message>
        <source>You can preview this video after the scan is complete.</source>
        <translation>검사가 완료되면 이 비디오를 미리 볼 수 있습니다.</translation>
    </message>
</context>
</TS>
