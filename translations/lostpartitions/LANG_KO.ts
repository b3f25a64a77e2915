<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>FindInfoDialog</name>
    <message>
        <source>Select Folder to find Virtual Machine Image file.</source>
        <translation>가상 머신 이미지를 찾을 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Find Image</source>
        <translation>이미지 찾기</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>위치 선택</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>the file is not there</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>it is not a readable virtual disk</source>
        <translation>읽을 수 있는 가상 디스크가 아닙니다</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>이름 없는 디스크</translation>
    </message>
    <message>
        <source>Searching Partitions</source>
        <translation>파티션 검색 중</translation>
    </message>
    <message>
        <source>Select Partition</source>
        <translation>파티션 선택</translation>
    </message>
    <message>
        <source>Searched Lost Partition History</source>
        <translation>검색한 손실 파티션 기록</translation>
    </message>
    <message>
        <source>Search Lost Partitions</source>
        <translation>손실된 파티션 검색</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files.</source>
        <translation>파일을 검사하고 복구할 파티션을 선택하십시오.</translation>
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
        <source>Disk Size: </source>
        <translation>디스크 크기: </translation>
    </message>
    <message>
        <source>Extensive Partition Search</source>
        <translation>정밀 파티션 검색</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>여기를 클릭</translation>
    </message>
    <message>
        <source>If you can't find the desired search results, click on 'Deep Scan' to run more thorough scan.</source>
        <translation>원하는 결과를 찾을 수 없으면 '정밀 검사'를 클릭하여 더 철저하게 검사하십시오.</translation>
    </message>
    <message>
        <source>If you can't find the desired search results, click on 'Extensive Partition Search' to run more thorough scan.</source>
        <translation>원하는 결과를 찾을 수 없으면 '정밀 파티션 검색'을 클릭하여 더 철저하게 검색하십시오.</translation>
    </message>
    <message>
        <source>Enable in case of a severe corruption for a thorough scan</source>
        <translation>심각하게 손상된 경우 철저한 검사를 위해 사용하십시오</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>정밀 검사</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>디스크</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>종류</translation>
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
        <source>Start Sector</source>
        <translation>시작 섹터</translation>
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
        <source>Lost Partitions Found: </source>
        <translation>찾은 손실 파티션: </translation>
    </message>
    <message>
        <source>Selected RAID Disk: </source>
        <translation>선택한 RAID 디스크: </translation>
    </message>
    <message>
        <source>Selected Virtual Disk: </source>
        <translation>선택한 가상 디스크: </translation>
    </message>
    <message>
        <source>Selected Disk Image: </source>
        <translation>선택한 디스크 이미지: </translation>
    </message>
    <message>
        <source>Selected Disk: </source>
        <translation>선택한 디스크: </translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>가상 디스크</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>파티션</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>RAID 디스크</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>로컬 디스크</translation>
    </message>
    <message>
        <source>Total Lost/Deleted Partitions Found: </source>
        <translation>찾은 손실/삭제 파티션 합계: </translation>
    </message>
    <message>
        <source>If the desired partition is not visible, run 'Extensive Partition Search'.</source>
        <translation>원하는 파티션이 보이지 않으면 '정밀 파티션 검색'을 실행하십시오.</translation>
    </message>
    <message>
        <source>Search Complete</source>
        <translation>검색 완료</translation>
    </message>
    <message>
        <source>Process to search lost partitions completed.</source>
        <translation>손실된 파티션 검색이 완료되었습니다.</translation>
    </message>
    <message>
        <source>Search Aborted</source>
        <translation>검색 중단됨</translation>
    </message>
    <message>
        <source>Process to search lost partitions aborted.</source>
        <translation>손실된 파티션 검색이 중단되었습니다.</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>검사 중단</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>현재 단계에서는 검사를 다시 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>검사를 중단하시겠습니까?</translation>
    </message>
    <message>
        <source>Choose a partition to scan for data.</source>
        <translation>데이터를 검사할 파티션을 선택하십시오.</translation>
    </message>
    <message>
        <source>Load Scan</source>
        <translation>검사 불러오기</translation>
    </message>
    <message>
        <source>Lost Partitions Scan Information</source>
        <translation>손실 파티션 검사 정보</translation>
    </message>
    <message>
        <source>Veltran Data Recovery Scan</source>
        <translation>Veltran Data Recovery 검사</translation>
    </message>
    <message>
        <source>Save Scan</source>
        <translation>검사 저장</translation>
    </message>
    <message>
        <source>Scan Saved</source>
        <translation>검사 저장됨</translation>
    </message>
    <message>
        <source>Lost Partitions Scan Information is saved successfully.</source>
        <translation>손실 파티션 검사 정보가 저장되었습니다.</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>손실 파티션 검사 정보를 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>나중에 복구를 다시 시작하려면 '예'를 클릭하십시오.</translation>
    </message>
</context>
<context>
    <name>LostVolumeSearchWdgt</name>
    <message>
        <source>Go back</source>
        <translation>뒤로 가기</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>디스크 선택</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>물리 디스크</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Choose a source to search for volumes.</source>
        <translation>볼륨을 검색할 원본을 선택하십시오.</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART: 지원되지 않음</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>온도: </translation>
    </message>
    <message>
        <source>Health: Good</source>
        <translation>상태: 양호</translation>
    </message>
    <message>
        <source>Health: Bad</source>
        <translation>상태: 나쁨</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>드라이브 목록을 새로 고치는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>드라이브 새로 고침</translation>
    </message>
</context>
<context>
    <name>OnlineNASRecoveryWdgt</name>
    <message>
        <source>Recover NAS Online</source>
        <translation>온라인 NAS 복구</translation>
    </message>
</context>
<context>
    <name>VirtualMachineDriveWindow</name>
    <message>
        <source>Select Partition</source>
        <translation>파티션 선택</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files.</source>
        <translation>파일을 검사하고 복구할 파티션을 선택하십시오.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>뒤로 가기</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>파일 시스템</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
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
        <source>Drive type</source>
        <translation>드라이브 유형</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>항목 종류</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Invalid File</source>
        <translation>잘못된 파일</translation>
    </message>
    <message>
        <source>Invalid or corrupted virtual machine image. Select a valid image to recover data.</source>
        <translation>가상 머신 이미지가 잘못되었거나 손상되었습니다. 데이터를 복구하려면 올바른 이미지를 선택하십시오.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>동적</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>정적</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>APFS Disk</source>
        <translation>APFS 디스크</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>파티션</translation>
    </message>
    <message>
        <source>Corrupt Image</source>
        <translation>손상된 이미지</translation>
    </message>
    <message>
        <source>Corrupt Virtual Machine image.</source>
        <translation>가상 머신 이미지가 손상되었습니다.</translation>
    </message>
    <message>
        <source>Select virtual disk and click 'Scan' to search for lost partitions.</source>
        <translation>가상 디스크를 선택하고 '검사'를 클릭하여 손실된 파티션을 검색하십시오.</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>가상 디스크</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>물리 디스크</translation>
    </message>
    <message>
        <source>Choose a partition to scan for data.</source>
        <translation>데이터를 검사할 파티션을 선택하십시오.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>이름 없음</translation>
    </message>
    <message>
        <source>VMware</source>
        <translation>VMware</translation>
    </message>
    <message>
        <source>VirtualBox</source>
        <translation>VirtualBox</translation>
    </message>
    <message>
        <source>VirtualPC</source>
        <translation>VirtualPC</translation>
    </message>
    <message>
        <source>Hyper-V</source>
        <translation>Hyper-V</translation>
    </message>
</context>
<context>
    <name>VirtualMachineWindow</name>
    <message>
        <source>Virtual Machine Recovery</source>
        <translation>가상 머신 복구</translation>
    </message>
    <message>
        <source>Select the virtual machine image (VMDK, VDI, VHD, VHDX) to recover data.</source>
        <translation>데이터를 복구할 가상 머신 이미지(VMDK, VDI, VHD, VHDX)를 선택하십시오.</translation>
    </message>
    <message>
        <source>Add an image to the list</source>
        <translation>목록에 이미지 추가</translation>
    </message>
    <message>
        <source>Remove an image from the list</source>
        <translation>목록에서 이미지 제거</translation>
    </message>
    <message>
        <source>Find VM Image</source>
        <translation>VM 이미지 찾기</translation>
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
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Virtual machine images</source>
        <translation>가상 머신 이미지</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>이미지 유형</translation>
    </message>
    <message>
        <source>Image path</source>
        <translation>이미지 경로</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>VM Images(*.vmdk *.vdi *.vhd *.vhdx)</source>
        <translation>VM 이미지(*.vmdk *.vdi *.vhd *.vhdx)</translation>
    </message>
    <message>
        <source>Select VM image</source>
        <translation>VM 이미지 선택</translation>
    </message>
    <message>
        <source>Select a listed VM image to mount.</source>
        <translation>마운트할 VM 이미지를 목록에서 선택하십시오.</translation>
    </message>
    <message>
        <source>Alternatively, click '+' to add a VM image to the list.</source>
        <translation>또는 '+'를 클릭하여 VM 이미지를 목록에 추가하십시오.</translation>
    </message>
    <message>
        <source>Select path</source>
        <translation>경로 선택</translation>
    </message>
    <message>
        <source>Select a path to search for VM image files.</source>
        <translation>VM 이미지 파일을 검색할 경로를 선택하십시오.</translation>
    </message>
    <message>
        <source>Selected folder: </source>
        <translation>선택한 폴더: </translation>
    </message>
    <message>
        <source>Searching in: </source>
        <translation>검색 위치: </translation>
    </message>
    <message>
        <source>No VM Image Found</source>
        <translation>VM 이미지를 찾을 수 없음</translation>
    </message>
    <message>
        <source>No Virtual Machine Image found in the selected folder.</source>
        <translation>선택한 폴더에서 가상 머신 이미지를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Abort Search</source>
        <translation>검색 중단</translation>
    </message>
    <message>
        <source>Search process cannot be resumed from the current stage.</source>
        <translation>현재 단계에서는 검색을 다시 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you wish to abort the process?</source>
        <translation>작업을 중단하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ThreadForSearchVolume</name>
    <message>
        <source>Std Vol </source>
        <translation>표준 볼륨 </translation>
    </message>
    <message>
        <source>Adv Vol </source>
        <translation>고급 볼륨 </translation>
    </message>
    <message>
        <source>HFS+ Vol </source>
        <translation>HFS+ 볼륨 </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Reading Sector</source>
        <translation>읽는 중인 섹터</translation>
    </message>
    <message>
        <source>Reading Sector </source>
        <translation>읽는 중인 섹터 </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
</context>
</TS>
