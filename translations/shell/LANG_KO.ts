<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>ShellPage</name>
    <message>
        <source>What To Recover</source>
        <translation>복구할 항목</translation>
    </message>
    <message>
        <source>Recover From</source>
        <translation>복구 위치</translation>
    </message>
    <message>
        <source>Create Recovery Drive</source>
        <translation>복구 드라이브 만들기</translation>
    </message>
    <message>
        <source>Resume Recovery</source>
        <translation>복구 재개</translation>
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
        <source>General Settings</source>
        <translation>일반 설정</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>Scan Results</source>
        <translation>검사 결과</translation>
    </message>
    <message>
        <source>Search Lost Partitions</source>
        <translation>손실된 파티션 검색</translation>
    </message>
    <message>
        <source>Partitions Found</source>
        <translation>찾은 파티션</translation>
    </message>
    <message>
        <source>Creating Image</source>
        <translation>이미지 만드는 중</translation>
    </message>
    <message>
        <source>Virtual Machine Disks</source>
        <translation>가상 머신 디스크</translation>
    </message>
    <message>
        <source>Virtual Disk Drives</source>
        <translation>가상 디스크 드라이브</translation>
    </message>
    <message>
        <source>RAID Reconstruction</source>
        <translation>RAID 재구성</translation>
    </message>
    <message>
        <source>RAID Recovery</source>
        <translation>RAID 복구</translation>
    </message>
    <message>
        <source>Hash Settings</source>
        <translation>해시 설정</translation>
    </message>
    <message>
        <source>Calculate Hash</source>
        <translation>해시 계산</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>케이스 불러오기</translation>
    </message>
    <message>
        <source>NAS Recovery</source>
        <translation>NAS 복구</translation>
    </message>
    <message>
        <source>Hash Results</source>
        <translation>해시 결과</translation>
    </message>
    <message>
        <source>Case Disk Image</source>
        <translation>케이스 디스크 이미지</translation>
    </message>
    <message>
        <source>Case Drives</source>
        <translation>케이스 드라이브</translation>
    </message>
    <message>
        <source>Case Details</source>
        <translation>케이스 세부 정보</translation>
    </message>
    <message>
        <source>Imaging Options</source>
        <translation>이미징 옵션</translation>
    </message>
    <message>
        <source>Case Imaging</source>
        <translation>케이스 이미징</translation>
    </message>
    <message>
        <source>Find File By Hash</source>
        <translation>해시로 파일 찾기</translation>
    </message>
    <message>
        <source>Verify Image By Hash</source>
        <translation>해시로 이미지 확인</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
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
        <source>More Options</source>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>추가 도구</translation>
    </message>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Veltran 랩 서비스</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Recover Non Boot PC</source>
        <translation>부팅 불가 PC 복구</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>Submit Support Ticket</source>
        <translation>지원 요청 보내기</translation>
    </message>
    <message>
        <source>Include the name of the scanned drive in the ticket?</source>
        <translation>검사한 드라이브 이름을 요청에 포함할까요?</translation>
    </message>
    <message>
        <source>It can contain a disk serial number or a folder path. Without your Yes it is not sent.</source>
        <translation>디스크 일련 번호나 폴더 경로가 포함될 수 있습니다. 동의하지 않으면 보내지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ShellActionBar</name>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
</context>
</TS>
