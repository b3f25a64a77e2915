<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>MsgInfoDlg</name>
    <message>
        <source>Scanning Completed Successfully!</source>
        <translation>검사가 완료되었습니다!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>검사 완료</translation>
    </message>
    <message>
        <source>files found in</source>
        <translation>개 파일 발견:</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>of Data Recoverable.</source>
        <translation>의 데이터 복구 가능.</translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; to view all the data found in the Deep Scan.</source>
        <translation>&apos;확인&apos;을 클릭하면 정밀 검사에서 찾은 모든 데이터를 표시합니다.</translation>
    </message>
    <message>
        <source>In case you do not find what you are looking for, please click on &apos;Deep Scan&apos; at the bottom of the results window for better results.</source>
        <translation>찾는 항목이 없으면 결과 창 아래쪽의 &apos;정밀 검사&apos;를 클릭하십시오.</translation>
    </message>
</context>
<context>
    <name>ScanDetailsWdgt</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ScanInfoText</name>
    <message>
        <source>Untitled Disk</source>
        <translation>이름 없는 디스크</translation>
    </message>
    <message>
        <source>Saving the scan of this file system is not supported yet.</source>
        <translation>이 파일 시스템의 검사 저장은 아직 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>There is no scan to save.</source>
        <translation>저장할 검사가 없습니다.</translation>
    </message>
    <message>
        <source>Invalid Handle</source>
        <translation>잘못된 핸들</translation>
    </message>
    <message>
        <source>The scan information could not be written: %1</source>
        <translation>검사 정보를 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The scan file is damaged: %1</source>
        <translation>검사 파일이 손상되었습니다: %1</translation>
    </message>
    <message>
        <source>the FAT copy is cut short.</source>
        <translation>FAT 사본이 잘려 있습니다.</translation>
    </message>
    <message>
        <source>the cluster map is cut short.</source>
        <translation>클러스터 맵이 잘려 있습니다.</translation>
    </message>
    <message>
        <source>the folder records are cut short.</source>
        <translation>폴더 레코드가 잘려 있습니다.</translation>
    </message>
    <message>
        <source>the $MFT run list is cut short.</source>
        <translation>$MFT 런 목록이 잘려 있습니다.</translation>
    </message>
    <message>
        <source>the journal records are cut short.</source>
        <translation>저널 레코드가 잘려 있습니다.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>the drive records are cut short.</source>
        <translation>드라이브 레코드가 잘려 있습니다.</translation>
    </message>
    <message>
        <source>the selected source is cut short.</source>
        <translation>선택한 원본이 잘려 있습니다.</translation>
    </message>
    <message>
        <source>it ends inside a found record.</source>
        <translation>찾은 레코드 중간에서 끝납니다.</translation>
    </message>
    <message>
        <source>the sector size is not possible.</source>
        <translation>섹터 크기가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>the volume position is not possible.</source>
        <translation>볼륨 위치가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The file is not a scan information file.</source>
        <translation>이 파일은 검사 정보 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Loading a saved scan of this file system is not supported yet.</source>
        <translation>이 파일 시스템의 저장된 검사 불러오기는 아직 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>The source of the saved scan was not found.</source>
        <translation>저장된 검사의 원본을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The source of the saved scan was not found. Please attach %1.</source>
        <translation>저장된 검사의 원본을 찾을 수 없습니다. %1을(를) 연결하십시오.</translation>
    </message>
    <message>
        <source>The source of the saved scan could not be opened: %1</source>
        <translation>저장된 검사의 원본을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The BitLocker volume of the saved scan could not be unlocked.</source>
        <translation>저장된 검사의 BitLocker 볼륨 잠금을 해제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Error in Scan File</source>
        <translation>검사 파일 오류</translation>
    </message>
    <message>
        <source>Entries Found</source>
        <translation>찾은 항목</translation>
    </message>
</context>
<context>
    <name>ScanInfoText</name>
    <message>
        <source>the file-system part is cut short.</source>
        <translation>파일 시스템 부분이 잘려 있습니다.</translation>
    </message>
    <message>
        <source>The saved scan could not be taken back.</source>
        <translation>저장된 검사를 다시 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>LinuxFileSys</name>
    <message>
        <source>The saved ext scan is incomplete.</source>
        <translation>저장된 ext 검사가 불완전합니다.</translation>
    </message>
    <message>
        <source>The ext volume of the saved scan is not found on its source any more.</source>
        <translation>저장된 검사의 ext 볼륨이 원본에 더 이상 없습니다.</translation>
    </message>
    <message>
        <source>The source now holds another ext volume than the saved scan.</source>
        <translation>원본에 저장된 검사와 다른 ext 볼륨이 있습니다.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>이름 없는 디스크</translation>
    </message>
</context>
<context>
    <name>MacFileSys</name>
    <message>
        <source>The saved HFS volume geometry is not possible.</source>
        <translation>저장된 HFS 볼륨 구조가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>이름 없는 디스크</translation>
    </message>
</context>
<context>
    <name>BTRFS</name>
    <message>
        <source>The saved Btrfs scan is damaged.</source>
        <translation>저장된 Btrfs 검사가 손상되었습니다.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>이름 없는 디스크</translation>
    </message>
</context>
<context>
    <name>QAPFS</name>
    <message>
        <source>The saved APFS scan is damaged.</source>
        <translation>저장된 APFS 검사가 손상되었습니다.</translation>
    </message>
    <message>
        <source>The APFS container of the saved scan was not found on its source.</source>
        <translation>저장된 검사의 APFS 컨테이너를 원본에서 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The source now holds another APFS container than the saved scan.</source>
        <translation>원본에 저장된 검사와 다른 APFS 컨테이너가 있습니다.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>이름 없는 디스크</translation>
    </message>
</context>
</TS>
