<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>DriveInfoWidgetAction</name>
    <message>
        <source>Model Number : </source>
        <translation>모델 번호 : </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>일련 번호 : </translation>
    </message>
    <message>
        <source>Total Sectors : </source>
        <translation>총 섹터 수 : </translation>
    </message>
    <message>
        <source>Capacity : </source>
        <translation>용량 : </translation>
    </message>
    <message>
        <source>Partition : </source>
        <translation>파티션 : </translation>
    </message>
    <message>
        <source>Temperature : </source>
        <translation>온도 : </translation>
    </message>
    <message>
        <source>Health : </source>
        <translation>상태 : </translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>이름 없는 디스크</translation>
    </message>
    <message>
        <source>000000000000</source>
        <translation>000000000000</translation>
    </message>
    <message>
        <source>SMART Not Supported</source>
        <translation>SMART 지원 안 됨</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>나쁨</translation>
    </message>
    <message>
        <source>Drive details</source>
        <translation>드라이브 세부 정보</translation>
    </message>
</context>
</TS>
