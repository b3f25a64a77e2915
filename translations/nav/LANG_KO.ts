<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>CustomRecoveryOptionWidget</name>
    <message>
        <source>What To Recover</source>
        <translation>복구할 항목</translation>
    </message>
    <message>
        <source>Recover From</source>
        <translation>복구 위치</translation>
    </message>
    <message>
        <source>Recover Non Boot PC</source>
        <translation>부팅 불가 PC 복구</translation>
    </message>
    <message>
        <source>Resume Recovery</source>
        <translation>복구 재개</translation>
    </message>
    <message>
        <source>Recover NAS Online</source>
        <translation>온라인 NAS 복구</translation>
    </message>
    <message>
        <source>Create Image</source>
        <translation>이미지 만들기</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>이미지에서 복구</translation>
    </message>
    <message>
        <source>Create New Case</source>
        <translation>새 케이스 만들기</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>케이스 불러오기</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Forensic Settings</source>
        <translation>포렌식 설정</translation>
    </message>
    <message>
        <source>Add Raw File Formats</source>
        <translation>RAW 파일 형식 추가</translation>
    </message>
    <message>
        <source>Virtual Machine Recovery</source>
        <translation>가상 머신 복구</translation>
    </message>
    <message>
        <source>RAID Recovery</source>
        <translation>RAID 복구</translation>
    </message>
    <message>
        <source>More ...</source>
        <translation>더 보기...</translation>
    </message>
    <message>
        <source>Data Recovery</source>
        <translation>데이터 복구</translation>
    </message>
    <message>
        <source>Disk Image</source>
        <translation>디스크 이미지</translation>
    </message>
    <message>
        <source>Forensic Case</source>
        <translation>포렌식 케이스</translation>
    </message>
    <message>
        <source>Other Recovery Options</source>
        <translation>기타 복구 옵션</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Forensic Options</source>
        <translation>포렌식 옵션</translation>
    </message>
    <message>
        <source>Create Hash</source>
        <translation>해시 만들기</translation>
    </message>
    <message>
        <source>Verify Case by Hash</source>
        <translation>해시로 케이스 확인</translation>
    </message>
    <message>
        <source>Find File by Hash</source>
        <translation>해시로 파일 찾기</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
<context>
    <name>CustomScanWidget</name>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>검사</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>마운트</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>일시 중지/재개</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
</TS>
