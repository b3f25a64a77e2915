<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>ForensicCalculateHashWdgt</name>
    <message>
        <source>Create Hash</source>
        <translation>해시 만들기</translation>
    </message>
    <message>
        <source>Select files to generate hash. Click 'Continue' to proceed.</source>
        <translation>해시를 생성할 파일을 선택하고 '계속'을 클릭하십시오.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>수정한 날짜</translation>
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
        <source>Files to hash</source>
        <translation>해시할 파일</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>목록에 파일 추가</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Add folder to the list</source>
        <translation>목록에 폴더 추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove file from the list</source>
        <translation>목록에서 파일 제거</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>열 파일을 하나 이상 선택</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>폴더 선택</translation>
    </message>
</context>
<context>
    <name>ForensicHashResultWdgt</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>뒤로 가기</translation>
    </message>
    <message>
        <source>Forensic Hash Result</source>
        <translation>포렌식 해시 결과</translation>
    </message>
    <message>
        <source>Select a file to view hashing details. To save the hash along with the files, click 'Save' button.</source>
        <translation>파일을 선택하면 해시 세부 정보를 볼 수 있습니다. 파일과 함께 해시를 저장하려면 '저장' 버튼을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Hash Details</source>
        <translation>해시 세부 정보</translation>
    </message>
    <message>
        <source>Hashed files</source>
        <translation>해시된 파일</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>File Id</source>
        <translation>파일 ID</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>File number</source>
        <translation>파일 번호</translation>
    </message>
    <message>
        <source>Full path</source>
        <translation>전체 경로</translation>
    </message>
    <message>
        <source>First algorithm</source>
        <translation>첫 번째 알고리즘</translation>
    </message>
    <message>
        <source>Second algorithm</source>
        <translation>두 번째 알고리즘</translation>
    </message>
    <message>
        <source>Processing file</source>
        <translation>처리 중인 파일</translation>
    </message>
    <message>
        <source>This PC</source>
        <translation>내 PC</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>읽을 수 없음</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>파일 이름: </translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>경로: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>크기: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>상태: </translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>프로세스 중단됨</translation>
    </message>
    <message>
        <source>Hash generation process aborted.</source>
        <translation>해시 생성이 중단되었습니다.</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>프로세스 완료</translation>
    </message>
    <message>
        <source>Hash generation complete.</source>
        <translation>해시 생성이 완료되었습니다.</translation>
    </message>
    <message>
        <source>Abort Hashing</source>
        <translation>해시 계산 중단</translation>
    </message>
    <message>
        <source>Hashing Process cannot be resumed from the current stage.</source>
        <translation>현재 단계에서는 해시 계산을 재개할 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you wish to abort the hashing process?</source>
        <translation>해시 계산을 중단하시겠습니까?</translation>
    </message>
    <message>
        <source>Hashing Process Running.</source>
        <translation>해시 계산이 진행 중입니다.</translation>
    </message>
    <message>
        <source>You need to abort process to go back.</source>
        <translation>돌아가려면 프로세스를 중단해야 합니다.</translation>
    </message>
    <message>
        <source>Hash result will be lost if you move away from this page.</source>
        <translation>이 페이지를 벗어나면 해시 결과가 사라집니다.</translation>
    </message>
    <message>
        <source>Are you sure to close this screen?</source>
        <translation>이 화면을 닫으시겠습니까?</translation>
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
        <source>Choose a valid destination to save file list with the hash values.</source>
        <translation>해시 값이 포함된 파일 목록을 저장할 올바른 대상을 선택하십시오.</translation>
    </message>
    <message>
        <source>No Destination Selected</source>
        <translation>대상이 선택되지 않음</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>잘못된 대상</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>잘못된 파일 이름</translation>
    </message>
    <message>
        <source>The file name has no extension.</source>
        <translation>파일 이름에 확장자가 없습니다.</translation>
    </message>
    <message>
        <source>The file list cannot replace a file whose hash values it lists.</source>
        <translation>파일 목록은 자신이 해시 값을 기록한 파일을 대체할 수 없습니다.</translation>
    </message>
    <message>
        <source>Total files: </source>
        <translation>전체 파일 수: </translation>
    </message>
    <message>
        <source>Total files size: </source>
        <translation>전체 파일 크기: </translation>
    </message>
    <message>
        <source>Save hash</source>
        <translation>해시 저장</translation>
    </message>
    <message>
        <source>The HTML list was not written.</source>
        <translation>HTML 목록을 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Hash values saved in the HTML.</source>
        <translation>해시 값을 HTML에 저장했습니다.</translation>
    </message>
    <message>
        <source>Hash saving process aborted.</source>
        <translation>해시 저장이 중단되었습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n log(s) were not written:</source>
        <translation>
            <numerusform>로그 %n개를 쓰지 못했습니다:</numerusform>
        </translation>
    </message>
    <message>
        <source>Some hash logs were not written.</source>
        <translation>일부 해시 로그를 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Hash values saved in the logs and HTML.</source>
        <translation>해시 값을 로그와 HTML에 저장했습니다.</translation>
    </message>
    <message>
        <source>Hash values saved in the logs.</source>
        <translation>해시 값을 로그에 저장했습니다.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>수정한 날짜</translation>
    </message>
</context>
<context>
    <name>ForensicHashSettingsWdgt</name>
    <message>
        <source>Category %1</source>
        <translation>범주 %1</translation>
    </message>
    <message>
        <source>Forensic Settings</source>
        <translation>포렌식 설정</translation>
    </message>
    <message>
        <source>Select Hash Algorithms</source>
        <translation>해시 알고리즘 선택</translation>
    </message>
    <message>
        <source>Hash list folder</source>
        <translation>해시 목록 폴더</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash values will be calculated using the selected algorithms. Choose any two algorithms and click 'Apply'.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;선택한 알고리즘으로 해시 값을 계산합니다. 알고리즘 두 개를 선택하고 '적용'을 클릭하십시오.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Generate Hash Options</source>
        <translation>해시 생성 옵션</translation>
    </message>
    <message>
        <source>Save Hash Options</source>
        <translation>해시 저장 옵션</translation>
    </message>
    <message>
        <source>Tagging Options</source>
        <translation>태그 옵션</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>보고서 옵션</translation>
    </message>
    <message>
        <source>Generate hash of files while scanning</source>
        <translation>스캔 시 파일 해시 생성</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Additional time will be required to calculate the hash of files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;파일 해시를 계산하는 데 시간이 더 걸립니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Generate hash of files while saving</source>
        <translation>저장 시 파일 해시 생성</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saving hash values along with files will require additional time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;파일과 함께 해시 값을 저장하면 시간이 더 걸립니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Don't calculate hash of system files</source>
        <translation>시스템 파일의 해시 계산 안 함</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This will save time since hash calculation of system files will be skipped.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;시스템 파일의 해시 계산을 건너뛰므로 시간이 절약됩니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save the hash value of each file individually</source>
        <translation>각 파일의 해시 값을 개별 저장</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The hash value of each file will be saved in the same location.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;각 파일의 해시 값은 같은 위치에 저장됩니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Export hash in HTML </source>
        <translation>해시를 HTML로 내보내기 </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash values will be saved with the file list as HTML.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;해시 값은 파일 목록과 함께 HTML로 저장됩니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save HTML in the #Root folder of recovered data</source>
        <translation>복구된 데이터의 #Root 폴더에 HTML 저장</translation>
    </message>
    <message>
        <source>Choose different location to save HTML</source>
        <translation>다른 위치에 HTML 저장</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Change the name of tagging as per your own choice..</source>
        <translation>태그 이름을 원하는 대로 변경하십시오.</translation>
    </message>
    <message>
        <source>Include photo preview in the report</source>
        <translation>보고서에 사진 미리 보기 포함</translation>
    </message>
    <message>
        <source>Prompt for evidence details if unavailable before report save</source>
        <translation>보고서 저장 전에 증거 정보가 없으면 입력 요청</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>변경 내용 저장</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Name of tag %1</source>
        <translation>태그 %1 이름</translation>
    </message>
    <message>
        <source>Hash Algorithm</source>
        <translation>해시 알고리즘</translation>
    </message>
    <message>
        <source>Hash algorithms marked.</source>
        <translation>해시 알고리즘을 지정했습니다.</translation>
    </message>
    <message>
        <source>The selected hash algorithms are marked and will be used to calculate hash values.</source>
        <translation>선택한 해시 알고리즘이 지정되어 해시 값 계산에 사용됩니다.</translation>
    </message>
    <message>
        <source>No algorithm selected.</source>
        <translation>알고리즘을 선택하지 않았습니다.</translation>
    </message>
    <message>
        <source>Select any two hash algorithms to calculate the hash values.</source>
        <translation>해시 값을 계산할 해시 알고리즘 두 개를 선택하십시오.</translation>
    </message>
    <message>
        <source>One algorithm has been selected.</source>
        <translation>알고리즘을 하나만 선택했습니다.</translation>
    </message>
    <message>
        <source>More than two algorithms selected.</source>
        <translation>알고리즘을 두 개 넘게 선택했습니다.</translation>
    </message>
    <message>
        <source>Select a maximum of two hash algorithms to calculate hash values.</source>
        <translation>해시 알고리즘은 최대 두 개까지 선택하십시오.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>범주</translation>
    </message>
    <message>
        <source>The category text is empty</source>
        <translation>범주 텍스트가 비어 있습니다</translation>
    </message>
    <message>
        <source>Enter a valid category name</source>
        <translation>올바른 범주 이름을 입력하십시오</translation>
    </message>
    <message>
        <source>Category text exceeds 30 characters</source>
        <translation>범주 텍스트가 30자를 초과합니다</translation>
    </message>
    <message>
        <source>Enter text under 30 characters</source>
        <translation>30자 이내로 입력하십시오</translation>
    </message>
    <message>
        <source>Category name updated</source>
        <translation>범주 이름 업데이트</translation>
    </message>
    <message>
        <source>Category name has been updated successfully</source>
        <translation>범주 이름을 업데이트했습니다</translation>
    </message>
    <message>
        <source>Category name reset</source>
        <translation>범주 이름 재설정</translation>
    </message>
    <message>
        <source>Category name has been reset successfully</source>
        <translation>범주 이름을 재설정했습니다</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>위치 선택</translation>
    </message>
</context>
<context>
    <name>HashSaveConfirmDlg</name>
    <message>
        <source>Save Hash</source>
        <translation>해시 저장</translation>
    </message>
    <message>
        <source>Export hash in HTML </source>
        <translation>해시를 HTML로 내보내기 </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select location to save file list with the hash values.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;해시 값이 포함된 파일 목록을 저장할 위치를 선택하십시오.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save the hash value of each file individually</source>
        <translation>각 파일의 해시 값을 개별 저장</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash value of each file is saved in the same location.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;각 파일의 해시 값은 같은 위치에 저장됩니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Destination of the HTML list</source>
        <translation>HTML 목록 대상</translation>
    </message>
    <message>
        <source>Save File List</source>
        <translation>파일 목록 저장</translation>
    </message>
</context>
</TS>
