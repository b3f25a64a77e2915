<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>GeneralWidget</name>
    <message>
        <source>Set application scaling as per system DPI</source>
        <translation>시스템 DPI에 맞게 앱 배율 조정</translation>
    </message>
    <message>
        <source>The application will be scaled as per the DPI chosen in your system. Recommended while using bigger monitors.</source>
        <translation>시스템에서 선택한 DPI에 맞게 앱 배율을 조정합니다. 큰 모니터를 사용할 때 권장합니다.</translation>
    </message>
    <message>
        <source>Show file preview instead of file icon</source>
        <translation>파일 아이콘 대신 미리 보기 표시</translation>
    </message>
    <message>
        <source>This will show preview of files in thumbnail view instead of associated file icon. This may result in slower performance.</source>
        <translation>미리 보기 보기에서 연결된 파일 아이콘 대신 파일 미리 보기를 표시합니다. 성능이 느려질 수 있습니다.</translation>
    </message>
    <message>
        <source>Preview raw formats/corrupt files in safe mode</source>
        <translation>RAW 형식/손상된 파일을 안전 모드로 미리 보기</translation>
    </message>
    <message>
        <source>This option shows preview of raw formats/corrupt files in safe mode. It takes some additional time in processing.</source>
        <translation>RAW 형식/손상된 파일의 미리 보기를 안전 모드로 표시합니다. 처리에 시간이 조금 더 걸립니다.</translation>
    </message>
    <message>
        <source>Show message before displaying preview of large files</source>
        <translation>큰 파일을 미리 보기 전에 메시지 표시</translation>
    </message>
    <message>
        <source>Skip bad blocks while creating drive image</source>
        <translation>드라이브 이미지를 만들 때 불량 블록 건너뛰기</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>언어 선택</translation>
    </message>
    <message>
        <source>Change theme</source>
        <translation>테마 변경</translation>
    </message>
    <message>
        <source>Hide partitions with size less than or equals to</source>
        <translation>다음 크기 이하의 파티션 숨기기</translation>
    </message>
    <message>
        <source>While searching for lost/deleted partitions, a number of small size lost/deleted partitions are listed.</source>
        <translation>손실/삭제된 파티션을 검색하면 작은 파티션이 많이 표시됩니다.</translation>
    </message>
    <message>
        <source>Vibrant</source>
        <translation>선명</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>네덜란드어</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>포르투갈어(브라질)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>힌디어</translation>
    </message>
</context>
<context>
    <name>GeneralWdgt</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>앱 다시 시작</translation>
    </message>
    <message>
        <source>Restart app to let the changes take effect.</source>
        <translation>변경 내용을 적용하려면 앱을 다시 시작하십시오.</translation>
    </message>
</context>
</TS>
