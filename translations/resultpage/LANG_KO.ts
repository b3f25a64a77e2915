<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Scanning</source>
        <translation>검사 중</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>이름 없는 디스크</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Phase 1 of 1</source>
        <translation>1/1단계</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>뒤로 가기</translation>
    </message>
    <message>
        <source>Change the item view type</source>
        <translation>항목 보기 형식 변경</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+9 sort the list by its first to ninth column.</source>
        <translation>Ctrl+1~Ctrl+9: 목록을 첫째~아홉째 열 기준으로 정렬합니다.</translation>
    </message>
    <message>
        <source>Stop showing items</source>
        <translation>항목 표시 중지</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>찾기 닫기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Veltran 랩 서비스</translation>
    </message>
    <message>
        <source>Save Scan</source>
        <translation>검사 저장</translation>
    </message>
    <message>
        <source>Export File List</source>
        <translation>파일 목록 내보내기</translation>
    </message>
    <message>
        <source>Generate Hash</source>
        <translation>해시 생성</translation>
    </message>
    <message>
        <source>Submit Support Ticket</source>
        <translation>지원 요청 보내기</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>&amp;Recover...</source>
        <translation>복구(&amp;R)...</translation>
    </message>
    <message>
        <source>Classic List</source>
        <translation>기본 목록</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>파일 목록</translation>
    </message>
    <message>
        <source>Deleted List</source>
        <translation>삭제됨</translation>
    </message>
    <message>
        <source>Tag List</source>
        <translation>태그 목록</translation>
    </message>
    <message>
        <source>No deleted data found...</source>
        <translation>삭제된 데이터가 없습니다...</translation>
    </message>
    <message>
        <source>No tagged items found...</source>
        <translation>태그된 항목이 없습니다...</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>정밀 검사</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>Scanning details</source>
        <translation>검사 세부 정보</translation>
    </message>
    <message>
        <source>If you can't find the desired files in the search result above, click on 'Deep Scan' to run more thorough scan.</source>
        <translation>위 결과에서 원하는 파일을 찾을 수 없으면 &apos;정밀 검사&apos;를 클릭하여 더 철저하게 검사하십시오.</translation>
    </message>
    <message>
        <source>Click here to show the complete scanning details</source>
        <translation>모든 검사 세부 정보를 보려면 여기를 클릭하십시오</translation>
    </message>
    <message>
        <source>Looking In:</source>
        <translation>검색 위치:</translation>
    </message>
    <message>
        <source>Scanning Status:</source>
        <translation>검사 상태:</translation>
    </message>
    <message>
        <source>Files Found:</source>
        <translation>찾은 파일:</translation>
    </message>
    <message>
        <source>Scanning for files &amp; folders...</source>
        <translation>파일 및 폴더 검색 중...</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>계산 중...</translation>
    </message>
    <message>
        <source>Scanning under progress, please wait...</source>
        <translation>검사 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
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
        <source>Date Created</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Software is looking for your recoverable files.</source>
        <translation>복구 가능한 파일을 찾고 있습니다.</translation>
    </message>
    <message>
        <source>This may take some time depending on the size and condition of your storage media.</source>
        <translation>저장 매체의 크기와 상태에 따라 시간이 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Software is searching critical information and this process cannot be aborted.</source>
        <translation>중요한 정보를 검색하고 있으며 이 작업은 중단할 수 없습니다.</translation>
    </message>
    <message>
        <source>Software is looking for critical information and this process cannot be aborted.</source>
        <translation>중요한 정보를 읽고 있으며 이 작업은 중단할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>잠시 기다려 주십시오.</translation>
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
        <source>Scanning Completed Successfully!</source>
        <translation>검사가 완료되었습니다!</translation>
    </message>
    <message>
        <source>Scanning Aborted</source>
        <translation>검사 중단됨</translation>
    </message>
    <message>
        <source>The source could not be scanned.</source>
        <translation>원본을 검사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Bad Sectors</source>
        <translation>불량 섹터</translation>
    </message>
    <message>
        <source>Too many sectors of the source could not be read.</source>
        <translation>원본에서 읽을 수 없는 섹터가 너무 많습니다.</translation>
    </message>
    <message>
        <source>Do you wish to continue the scanning process?</source>
        <translation>검사를 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>elapsed</source>
        <translation>경과</translation>
    </message>
    <message>
        <source>left</source>
        <translation>남음</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Scan Process Running.</source>
        <translation>검사가 진행 중입니다.</translation>
    </message>
    <message>
        <source>You need to abort scanning to go back.</source>
        <translation>돌아가려면 검사를 중단해야 합니다.</translation>
    </message>
    <message>
        <source>Scan result will be lost if you move away from this page.</source>
        <translation>이 페이지를 벗어나면 검사 결과가 사라집니다.</translation>
    </message>
    <message>
        <source>Are you sure to close this screen?</source>
        <translation>이 화면을 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>Save Scan Information?</source>
        <translation>검사 정보를 저장할까요?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>나중에 복구를 다시 시작하려면 &apos;예&apos;를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Application Running.</source>
        <translation>애플리케이션 실행 중입니다.</translation>
    </message>
    <message>
        <source>Please halt the current process to Exit.</source>
        <translation>종료하려면 현재 프로세스를 중지하십시오.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Veltran Zudev Ororudod를 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>To list deleted data,</source>
        <translation>삭제된 데이터를 나열하려면</translation>
    </message>
    <message>
        <source>Creating fresh filter list...</source>
        <translation>새 필터 목록을 만드는 중...</translation>
    </message>
    <message>
        <source>Removing duplicate entries...</source>
        <translation>중복 항목 제거 중...</translation>
    </message>
    <message>
        <source>Filtering files...</source>
        <translation>파일 필터링 중...</translation>
    </message>
    <message>
        <source>Marking items...</source>
        <translation>항목 표시 중...</translation>
    </message>
    <message>
        <source>Updating list...</source>
        <translation>목록 업데이트 중...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Deleted File</source>
        <translation>삭제된 파일</translation>
    </message>
    <message>
        <source>Deleted Folder</source>
        <translation>삭제된 폴더</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>압축 파일</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>응용 프로그램</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>NO EXTENSION FILES</source>
        <translation>확장자 없는 파일</translation>
    </message>
    <message>
        <source>Software is listing all recoverable data for your preview.</source>
        <translation>미리 보기를 위해 복구 가능한 모든 데이터를 나열하고 있습니다.</translation>
    </message>
    <message>
        <source>Forensic Report</source>
        <translation>포렌식 보고서</translation>
    </message>
    <message>
        <source>Saving Forensic Report...</source>
        <translation>포렌식 보고서 저장 중...</translation>
    </message>
    <message>
        <source>Getting file details...</source>
        <translation>파일 세부 정보를 가져오는 중...</translation>
    </message>
    <message>
        <source>Select Data</source>
        <translation>데이터 선택</translation>
    </message>
    <message>
        <source>No files selected.</source>
        <translation>선택된 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Select files/folders in the scan result, that you wish to recover.</source>
        <translation>스캔 결과에서 복구할 파일/폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Choose a valid destination to save data.</source>
        <translation>데이터를 저장할 올바른 대상을 선택하십시오.</translation>
    </message>
    <message>
        <source>Hash creation of the selected files has been aborted.</source>
        <translation>선택한 파일의 해시 생성이 중단되었습니다.</translation>
    </message>
    <message>
        <source>Hash of selected files created successfully. Refresh the folder or choose it again to view the file hashes.</source>
        <translation>선택한 파일의 해시를 만들었습니다. 해시를 보려면 폴더를 새로 고치거나 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>Hashes for all selected files will be created using the hashing algorithm specified in the Forensic Settings.</source>
        <translation>선택한 모든 파일의 해시가 포렌식 설정에 지정된 해시 알고리즘으로 만들어집니다.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>저장 중</translation>
    </message>
    <message>
        <source>Saving process aborted</source>
        <translation>저장이 중단되었습니다</translation>
    </message>
    <message>
        <source>Saving stopped: %1</source>
        <translation>저장이 멈췄습니다: %1</translation>
    </message>
    <message>
        <source>Select files to generate hashes using the specified hashing algorithm in Forensic Settings.</source>
        <translation>포렌식 설정에 지정된 해시 알고리즘으로 해시를 생성할 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>The HTML hash list could not be written: %1</source>
        <translation>HTML 해시 목록을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The selected destination cannot be written to. Select a different folder to proceed.</source>
        <translation>선택한 대상에 쓸 수 없습니다. 계속하려면 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>This will generate the hash for all selected files.</source>
        <translation>선택한 모든 파일의 해시를 생성합니다.</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>No Data Found</source>
        <translation>데이터 없음</translation>
    </message>
    <message>
        <source>No data found after scanning media.</source>
        <translation>매체를 검사했지만 데이터를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Scan Aborted</source>
        <translation>검사 중단됨</translation>
    </message>
    <message>
        <source>Scanning process aborted.</source>
        <translation>검사 작업이 중단되었습니다.</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>검사 실패</translation>
    </message>
    <message>
        <source>Failed to scan encrypted drive.</source>
        <translation>암호화된 드라이브를 검사하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to validate the structure of APFS encrypted drive. Either the drive structure is corrupted or the password is invalid.</source>
        <translation>APFS 암호화 드라이브의 구조를 확인하지 못했습니다. 드라이브 구조가 손상되었거나 암호가 잘못되었습니다.</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Marked </source>
        <translation>선택됨: </translation>
    </message>
    <message>
        <source> in</source>
        <translation> /</translation>
    </message>
    <message>
        <source>files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>files found in</source>
        <translation>개 파일 발견:</translation>
    </message>
    <message>
        <source>of Data Recoverable.</source>
        <translation>의 데이터 복구 가능.</translation>
    </message>
    <message>
        <source>Updating list, Please wait...</source>
        <translation>목록을 업데이트하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Updating list</source>
        <translation>목록 업데이트</translation>
    </message>
    <message>
        <source>Cleaning temporary list, Please wait...</source>
        <translation>임시 목록을 정리하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Cleaning List</source>
        <translation>목록 정리</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Session</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>트랙</translation>
    </message>
    <message>
        <source>Blank Media</source>
        <translation>빈 미디어</translation>
    </message>
</context>
<context>
    <name>CustomHeader</name>
    <message>
        <source>Check all</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>FindFile</name>
    <message>
        <source>No matching entries found.</source>
        <translation>일치하는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>No more matching entries found.</source>
        <translation>더 이상 일치하는 항목이 없습니다.</translation>
    </message>
</context>
</TS>
