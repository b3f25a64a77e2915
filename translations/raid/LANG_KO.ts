<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>RAIDBuildDialog</name>
    <message>
        <source>RAID Reconstruction</source>
        <translation>RAID 재구성</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Move disks to reconstruct RAID</source>
        <translation>디스크를 이동하여 RAID 재구성</translation>
    </message>
    <message>
        <source>Set the disk order as per RAID config</source>
        <translation>RAID 구성에 따라 디스크 순서 설정</translation>
    </message>
    <message>
        <source>RAID Parity Order Map</source>
        <translation>RAID 패리티 순서 맵</translation>
    </message>
    <message>
        <source>Auto determine RAID parameters</source>
        <translation>RAID 매개변수 자동 결정</translation>
    </message>
    <message>
        <source>Successfully rebuilds RAID in most of the cases</source>
        <translation>대부분의 경우 RAID를 성공적으로 재구성합니다</translation>
    </message>
    <message>
        <source>Manually select RAID parameters</source>
        <translation>RAID 매개변수 수동 선택</translation>
    </message>
    <message>
        <source>Choose parameters manually to reconstruct RAID</source>
        <translation>매개변수를 직접 선택하여 RAID 재구성</translation>
    </message>
    <message>
        <source>Select Start Sectors</source>
        <translation>시작 섹터 선택</translation>
    </message>
    <message>
        <source>Select Strip/Block size</source>
        <translation>스트라이프/블록 크기 선택</translation>
    </message>
    <message>
        <source>Select Parity Order/Rotation</source>
        <translation>패리티 순서/회전 선택</translation>
    </message>
    <message>
        <source>Select Parity Repetition/Delay</source>
        <translation>패리티 반복/지연 선택</translation>
    </message>
    <message>
        <source>RAID 6 Type</source>
        <translation>RAID 6 유형</translation>
    </message>
    <message>
        <source>Select one or more probable start sectors.</source>
        <translation>가능성 있는 시작 섹터를 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Add start sector, if not listed here (Max 32 entries)</source>
        <translation>목록에 없으면 시작 섹터 추가(최대 32개)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Select one or more block size</source>
        <translation>블록 크기를 하나 이상 선택</translation>
    </message>
    <message>
        <source>Select one or more Parity Order</source>
        <translation>패리티 순서를 하나 이상 선택</translation>
    </message>
    <message>
        <source>Build RAID</source>
        <translation>RAID 구성</translation>
    </message>
    <message>
        <source>Disk No</source>
        <translation>디스크 번호</translation>
    </message>
    <message>
        <source>Disk Make</source>
        <translation>디스크 제조사</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>총 섹터 수</translation>
    </message>
    <message>
        <source>RAID Start Sector</source>
        <translation>RAID 시작 섹터</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>디스크</translation>
    </message>
    <message>
        <source>RAID disk order</source>
        <translation>RAID 디스크 순서</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Add disk</source>
        <translation>디스크 추가</translation>
    </message>
    <message>
        <source>Remove disk</source>
        <translation>디스크 제거</translation>
    </message>
    <message>
        <source>Move disk up</source>
        <translation>디스크 위로 이동</translation>
    </message>
    <message>
        <source>Move disk down</source>
        <translation>디스크 아래로 이동</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Start sectors</source>
        <translation>시작 섹터</translation>
    </message>
    <message>
        <source>Block sizes</source>
        <translation>블록 크기</translation>
    </message>
    <message>
        <source>Parity orders</source>
        <translation>패리티 순서</translation>
    </message>
    <message>
        <source>Parity delay</source>
        <translation>패리티 지연</translation>
    </message>
    <message>
        <source>Start sector</source>
        <translation>시작 섹터</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Left Synchronous (backward dynamic)</source>
        <translation>왼쪽 동기(역방향 동적)</translation>
    </message>
    <message>
        <source>Left Asynchronous (backward)</source>
        <translation>왼쪽 비동기(역방향)</translation>
    </message>
    <message>
        <source>Right Synchronous (forward dynamic)</source>
        <translation>오른쪽 동기(순방향 동적)</translation>
    </message>
    <message>
        <source>Right Asynchronous (forward)</source>
        <translation>오른쪽 비동기(순방향)</translation>
    </message>
    <message>
        <source>Raid 6 - Reed Solomon</source>
        <translation>RAID 6 - 리드 솔로몬</translation>
    </message>
    <message>
        <source>Missing or Corrupt</source>
        <translation>없음 또는 손상</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>RAID 디스크</translation>
    </message>
    <message>
        <source>RAID Disk1</source>
        <translation>RAID 디스크 1</translation>
    </message>
    <message>
        <source>RAID Disk2</source>
        <translation>RAID 디스크 2</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>이름 없는 디스크</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>디스크</translation>
    </message>
    <message>
        <source>Unable to add more sectors.
Max entries added.</source>
        <translation>더 이상 섹터를 추가할 수 없습니다.
최대 개수에 도달했습니다.</translation>
    </message>
    <message>
        <source>The disk of row %1 cannot be read.</source>
        <translation>%1행의 디스크를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The RAID start sector of row %1 is not a sector number.</source>
        <translation>%1행의 RAID 시작 섹터가 섹터 번호가 아닙니다.</translation>
    </message>
    <message>
        <source>Select at least 2 disks to Build RAID.</source>
        <translation>RAID를 구성하려면 디스크를 2개 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Select at least 3 disks to Build RAID.
Add 'Missing or Corrupt' Disk to replace a failed disk.</source>
        <translation>RAID를 구성하려면 디스크를 3개 이상 선택하십시오.
고장 난 디스크 대신 '없음 또는 손상' 디스크를 추가하십시오.</translation>
    </message>
    <message>
        <source>Select at least 4 disks to Build RAID.
Add 'Missing or Corrupt' Disk to replace a failed disk.</source>
        <translation>RAID를 구성하려면 디스크를 4개 이상 선택하십시오.
고장 난 디스크 대신 '없음 또는 손상' 디스크를 추가하십시오.</translation>
    </message>
    <message>
        <source>Select at least one block size.</source>
        <translation>블록 크기를 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Select at least one parity order.</source>
        <translation>패리티 순서를 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Select at least one sector size.</source>
        <translation>시작 섹터를 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>RAIDMainPageWdgt</name>
    <message>
        <source>RAID Recovery</source>
        <translation>RAID 복구</translation>
    </message>
    <message>
        <source>Recover data from RAID 0, RAID 5 and RAID 6. Connect the storage drives of the RAID configuration to your computer without the RAID Controller card and proceed with recovery process.</source>
        <translation>RAID 0, RAID 5, RAID 6에서 데이터를 복구합니다. RAID 컨트롤러 카드 없이 RAID 구성의 드라이브를 컴퓨터에 연결하고 복구를 진행하십시오.</translation>
    </message>
</context>
<context>
    <name>RAIDProcessDialog</name>
    <message>
        <source>Select Constructed RAID</source>
        <translation>구성된 RAID 선택</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Scanning RAID Drives</source>
        <translation>RAID 드라이브 스캔 중</translation>
    </message>
    <message>
        <source>Show Volume List</source>
        <translation>볼륨 목록 표시</translation>
    </message>
    <message>
        <source>Create Virtual RAID Drive</source>
        <translation>가상 RAID 드라이브 만들기</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Searching RAID Partitions...</source>
        <translation>RAID 파티션 검색 중...</translation>
    </message>
    <message>
        <source>Lab Services</source>
        <translation>랩 서비스</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>점수</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>시작 섹터</translation>
    </message>
    <message>
        <source>Parity Order</source>
        <translation>패리티 순서</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>블록 크기</translation>
    </message>
    <message>
        <source>Result number</source>
        <translation>결과 번호</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Scanning for RAID Partitions</source>
        <translation>RAID 파티션 스캔 중</translation>
    </message>
    <message>
        <source>Partitions found</source>
        <translation>찾은 파티션</translation>
    </message>
    <message>
        <source>HDD Order</source>
        <translation>HDD 순서</translation>
    </message>
    <message>
        <source>Select probable RAID reconstruction from above list and click 'Show Volume List' button. You can select only one list at a time.</source>
        <translation>위 목록에서 가능성 있는 RAID 재구성을 선택하고 '볼륨 목록 표시' 버튼을 클릭하십시오. 한 번에 하나만 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>중요 정보</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>패리티 없음</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>No RAID Partitions found based on given parameters.</source>
        <translation>지정한 매개변수로 RAID 파티션을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>It is recommended to avail 'Lab Services' for data recovery from your RAID.</source>
        <translation>RAID에서 데이터를 복구하려면 '랩 서비스'를 이용하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Build RAID</source>
        <translation>RAID 구성</translation>
    </message>
    <message>
        <source>Try again by providing different set of parameters.</source>
        <translation>다른 매개변수로 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>No RAID Partitions found. Create virtual RAID hard drive to search for lost partitions.</source>
        <translation>RAID 파티션을 찾지 못했습니다. 가상 RAID 드라이브를 만들어 손실된 파티션을 검색하십시오.</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>현재 단계에서는 스캔을 재개할 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>스캔을 중단하시겠습니까?</translation>
    </message>
    <message>
        <source>Abort Process</source>
        <translation>프로세스 중단</translation>
    </message>
    <message>
        <source>Select RAID</source>
        <translation>RAID 선택</translation>
    </message>
    <message>
        <source>Select RAID from the list to proceed.</source>
        <translation>계속하려면 목록에서 RAID를 선택하십시오.</translation>
    </message>
    <message>
        <source>Do you want to go back to reconstruct RAID again with new parameters ?</source>
        <translation>돌아가서 새 매개변수로 RAID를 다시 재구성하시겠습니까?</translation>
    </message>
    <message>
        <source>Reconstruct RAID</source>
        <translation>RAID 재구성</translation>
    </message>
</context>
<context>
    <name>RAIDRecovery</name>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Select Partition</source>
        <translation>파티션 선택</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files. If your partition is not listed below, select Physical Disk and click 'Scan' to search for lost partition.</source>
        <translation>스캔하여 파일을 복구할 파티션을 선택하십시오. 목록에 없으면 물리 디스크를 선택하고 'Scan'을 클릭하여 손실된 파티션을 검색하십시오.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>뒤로 가기</translation>
    </message>
    <message>
        <source>Reconstruct RAID</source>
        <translation>RAID 재구성</translation>
    </message>
    <message>
        <source>Load Reconstructed RAID</source>
        <translation>재구성된 RAID 불러오기</translation>
    </message>
    <message>
        <source>Media Name</source>
        <translation>미디어 이름</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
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
        <source>File System</source>
        <translation>파일 시스템</translation>
    </message>
    <message>
        <source>Disk No</source>
        <translation>디스크 번호</translation>
    </message>
    <message>
        <source>Partitions</source>
        <translation>파티션</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>드라이브 번호</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>항목 종류</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>원본 종류</translation>
    </message>
    <message>
        <source>Source count</source>
        <translation>원본 개수</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>물리 디스크</translation>
    </message>
    <message>
        <source>Virtual Drive</source>
        <translation>가상 드라이브</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>드라이브 목록을 새로 고치는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>새로 고침 중</translation>
    </message>
</context>
<context>
    <name>RaidSearch</name>
    <message>
        <source>At most %1 disks can be searched.</source>
        <translation>최대 %1개의 디스크를 검색할 수 있습니다.</translation>
    </message>
    <message>
        <source>Block size %1 KB is not possible.</source>
        <translation>블록 크기 %1 KB는 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Left Asynchronous</source>
        <translation>왼쪽 비동기</translation>
    </message>
    <message>
        <source>Left Synchronous</source>
        <translation>왼쪽 동기</translation>
    </message>
    <message>
        <source>Parity order %1 is not known.</source>
        <translation>패리티 순서 %1을(를) 알 수 없습니다.</translation>
    </message>
    <message>
        <source>RAID %1 cannot be rebuilt with %2 missing disks.</source>
        <translation>디스크 %2개가 없으면 RAID %1을(를) 재구성할 수 없습니다.</translation>
    </message>
    <message>
        <source>RAID level %1 cannot be rebuilt.</source>
        <translation>RAID 레벨 %1은(는) 재구성할 수 없습니다.</translation>
    </message>
    <message>
        <source>Right Asynchronous</source>
        <translation>오른쪽 비동기</translation>
    </message>
    <message>
        <source>Right Synchronous</source>
        <translation>오른쪽 동기</translation>
    </message>
    <message>
        <source>Select at least %1 disks to Build RAID.</source>
        <translation>RAID를 구성하려면 디스크를 %1개 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Select at most %1 start sectors.</source>
        <translation>시작 섹터는 최대 %1개까지 선택하십시오.</translation>
    </message>
    <message>
        <source>Select at most 16 block sizes.</source>
        <translation>블록 크기는 최대 16개까지 선택하십시오.</translation>
    </message>
    <message>
        <source>Start sector %1 is not possible.</source>
        <translation>시작 섹터 %1은(는) 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The member order does not fit the disks.</source>
        <translation>구성원 순서가 디스크와 맞지 않습니다.</translation>
    </message>
    <message>
        <source>The parity delay must be 1 to 32.</source>
        <translation>패리티 지연은 1에서 32 사이여야 합니다.</translation>
    </message>
    <message>
        <source>The search stops after %1 candidates; %2 were not tried. Select fewer parameters to try them.</source>
        <translation>검색은 후보 %1개 후에 멈춥니다. %2개는 시도되지 않았습니다. 시도하려면 매개변수를 줄이십시오.</translation>
    </message>
    <message>
        <source>The search was stopped after %1 of %2 candidates.</source>
        <translation>후보 %2개 중 %1개 후에 검색이 중지되었습니다.</translation>
    </message>
</context>
<context>
    <name>RaidDetection</name>
    <message>
        <source>No RAID Partitions found based on given parameters.</source>
        <translation>지정한 매개변수로 RAID 파티션을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>중지되었습니다.</translation>
    </message>
    <message>
        <source>The member order does not fit the disks.</source>
        <translation>구성원 순서가 디스크와 맞지 않습니다.</translation>
    </message>
    <message>
        <source>Virtual RAID</source>
        <translation>가상 RAID</translation>
    </message>
    <message>
        <source>Dynamic volumes</source>
        <translation>동적 볼륨</translation>
    </message>
    <message>
        <source>No member holds a dynamic-disk header.</source>
        <translation>동적 디스크 헤더가 있는 구성원이 없습니다.</translation>
    </message>
    <message>
        <source>The dynamic-disk database cannot be read.</source>
        <translation>동적 디스크 데이터베이스를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The dynamic-disk database is incomplete.</source>
        <translation>동적 디스크 데이터베이스가 불완전합니다.</translation>
    </message>
    <message>
        <source>The dynamic-disk database lists %1 disks for %2 members.</source>
        <translation>동적 디스크 데이터베이스에 구성원 %2개에 대해 디스크 %1개가 나열되어 있습니다.</translation>
    </message>
</context>
</TS>
