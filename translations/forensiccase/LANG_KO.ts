<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>FindFileByHashWdgt</name>
    <message>
        <source>Search stopped.</source>
        <translation>검색이 중지되었습니다.</translation>
    </message>
    <message>
        <source>%1 files hashed, %2 found.</source>
        <translation>파일 %1개 해시, %2개 찾음.</translation>
    </message>
    <message>
        <source>%1 files could not be read.</source>
        <translation>파일 %1개를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Find File By Hash</source>
        <translation>해시로 파일 찾기</translation>
    </message>
    <message>
        <source>Find Files if we give hash values as input.</source>
        <translation>입력한 해시 값으로 파일을 찾습니다.</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>검색 위치</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>알고리즘</translation>
    </message>
    <message>
        <source>Hash values</source>
        <translation>해시 값</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Files found</source>
        <translation>찾은 파일</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Enter one %1 value in hexadecimal per line.</source>
        <translation>한 줄에 %1 값 하나를 16진수로 입력하십시오.</translation>
    </message>
    <message>
        <source>Choose a folder to search in.</source>
        <translation>검색할 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Searching. Please wait...</source>
        <translation>검색 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
</context>
<context>
    <name>ForensicDiskImageWdgt</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>뒤로 가기</translation>
    </message>
    <message>
        <source>Select Source</source>
        <translation>원본 선택</translation>
    </message>
    <message>
        <source>Select a disk or volume from the list below to recover data.</source>
        <translation>데이터를 복구할 디스크나 볼륨을 아래 목록에서 선택하십시오.</translation>
    </message>
    <message>
        <source>Scan for lost partitions</source>
        <translation>손실된 파티션 스캔</translation>
    </message>
    <message>
        <source>Raw Recovery on disk image</source>
        <translation>디스크 이미지 원시 복구</translation>
    </message>
    <message>
        <source>Search and list all the lost or deleted volumes in the disk image.</source>
        <translation>디스크 이미지에서 손실되거나 삭제된 볼륨을 모두 찾아 표시합니다.</translation>
    </message>
    <message>
        <source>Perform a file signature based scan on all the sectors of disk image.</source>
        <translation>디스크 이미지의 모든 섹터에서 파일 서명 기반 스캔을 수행합니다.</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>파일 시스템</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Source number</source>
        <translation>원본 번호</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>원본 종류</translation>
    </message>
    <message>
        <source>Choose a source to search for volumes.</source>
        <translation>볼륨을 검색할 원본을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>ForensicLoadImageWdgt</name>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>케이스 불러오기</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>스캔하여 파일을 복구할 이미지를 선택하십시오.</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>파일 정보</translation>
    </message>
    <message>
        <source>Select Forensic Image</source>
        <translation>포렌식 이미지 선택</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Select forensic image for data recovery</source>
        <translation>데이터 복구용 포렌식 이미지 선택</translation>
    </message>
    <message>
        <source>Remove image from the list</source>
        <translation>목록에서 이미지 제거</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Image number</source>
        <translation>이미지 번호</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>이미지 파일</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>잘못된 이미지</translation>
    </message>
    <message>
        <source>Scanning will not be processed due to the selected file being invalid or corrupted.</source>
        <translation>선택한 파일이 잘못되었거나 손상되어 스캔을 진행할 수 없습니다.</translation>
    </message>
    <message>
        <source>Selected Forensic Image is already added in the list.</source>
        <translation>선택한 포렌식 이미지가 이미 목록에 있습니다.</translation>
    </message>
    <message>
        <source>Unsupported or corrupted image format.</source>
        <translation>지원되지 않거나 손상된 이미지 형식입니다.</translation>
    </message>
    <message>
        <source>Invalid or corrupted image.</source>
        <translation>잘못되었거나 손상된 이미지입니다.</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>획득 이름</translation>
    </message>
    <message>
        <source>Acquisition Path</source>
        <translation>획득 경로</translation>
    </message>
    <message>
        <source>Acquisition Format</source>
        <translation>획득 형식</translation>
    </message>
    <message>
        <source>Analyzing forensic image. Please wait...</source>
        <translation>포렌식 이미지를 분석하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>분석 중</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>케이스 번호</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>증거 번호</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>검사자 이름</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>고유 설명</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Acquisition Date</source>
        <translation>획득 날짜</translation>
    </message>
    <message>
        <source>MD5 Hash</source>
        <translation>MD5 해시</translation>
    </message>
    <message>
        <source>SHA1 Hash</source>
        <translation>SHA1 해시</translation>
    </message>
    <message>
        <source>System Date</source>
        <translation>시스템 날짜</translation>
    </message>
    <message>
        <source>Operating System Used</source>
        <translation>사용한 운영 체제</translation>
    </message>
    <message>
        <source>Software Name</source>
        <translation>소프트웨어 이름</translation>
    </message>
    <message>
        <source>Fragments Count</source>
        <translation>조각 수</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>소프트웨어 버전</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>섹터 수</translation>
    </message>
    <message>
        <source>Bytes Per Sector</source>
        <translation>섹터당 바이트</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>미디어 유형</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>Device Label</source>
        <translation>장치 레이블</translation>
    </message>
    <message>
        <source>Password hash</source>
        <translation>암호 해시</translation>
    </message>
    <message>
        <source>Process Identifier</source>
        <translation>프로세스 식별자</translation>
    </message>
    <message>
        <source>Extents of Memory Acquired</source>
        <translation>획득한 메모리 범위</translation>
    </message>
    <message>
        <source>Image Status</source>
        <translation>이미지 상태</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>모델 번호</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>이미지 이름</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>시작 섹터</translation>
    </message>
    <message>
        <source>End Sector</source>
        <translation>끝 섹터</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>파일 시스템</translation>
    </message>
    <message>
        <source>AccessData FTK Imager</source>
        <translation>AccessData FTK Imager</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>물리 디스크</translation>
    </message>
    <message>
        <source>Removable Disk</source>
        <translation>이동식 디스크</translation>
    </message>
</context>
<context>
    <name>VerifyImageByHashWdgt</name>
    <message>
        <source>Verify Case Image</source>
        <translation>케이스 이미지 검증</translation>
    </message>
    <message>
        <source>Verify case image if we give hash value as input.</source>
        <translation>입력한 해시 값으로 케이스 이미지를 검증합니다.</translation>
    </message>
    <message>
        <source>Case image</source>
        <translation>케이스 이미지</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>알고리즘</translation>
    </message>
    <message>
        <source>Hash value</source>
        <translation>해시 값</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>검증</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Enter the image's %1 value in hexadecimal.</source>
        <translation>이미지의 %1 값을 16진수로 입력하십시오.</translation>
    </message>
    <message>
        <source>Unsupported or corrupted image format.</source>
        <translation>지원되지 않거나 손상된 이미지 형식입니다.</translation>
    </message>
    <message>
        <source>Verifying the case image. Please wait...</source>
        <translation>케이스 이미지를 검증하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Verification stopped.</source>
        <translation>검증이 중지되었습니다.</translation>
    </message>
    <message>
        <source>The image could not be verified: %1</source>
        <translation>이미지를 검증할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Verified: the image's %1 value matches.
%2</source>
        <translation>검증됨: 이미지의 %1 값이 일치합니다.
%2</translation>
    </message>
    <message>
        <source>Not verified: the image's %1 value is different.
%2</source>
        <translation>검증 실패: 이미지의 %1 값이 다릅니다.
%2</translation>
    </message>
</context>
</TS>
