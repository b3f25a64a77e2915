<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>ForensicCasePopUpDlg</name>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Forensic - Create New Case</source>
        <translation>포렌식 - 새 케이스 만들기</translation>
    </message>
    <message>
        <source>To create a new case, click 'Create New Case' or 'Load Case' to continue working with an existing case.</source>
        <translation>새 케이스를 만들려면 '새 케이스 만들기'를, 기존 케이스를 계속하려면 '케이스 불러오기'를 클릭하십시오.</translation>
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
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ForensicDriveListWdgt</name>
    <message>
        <source>Create New Case</source>
        <translation>새 케이스 만들기</translation>
    </message>
    <message>
        <source>Select evidence drive to create a new case.</source>
        <translation>새 케이스를 만들 증거 드라이브를 선택하십시오.</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>연결된 드라이브</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>물리 디스크</translation>
    </message>
    <message>
        <source>Select Disk Segment</source>
        <translation>디스크 구간 선택</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART: 지원되지 않음</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>드라이브 목록을 새로 고치는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>드라이브 새로 고침 중</translation>
    </message>
    <message>
        <source>Choose an evidence to create case.</source>
        <translation>케이스를 만들 증거를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>ForensicFormWdgt</name>
    <message>
        <source>Case Details</source>
        <translation>케이스 세부 정보</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>케이스 번호</translation>
    </message>
    <message>
        <source>Enter a case number.</source>
        <translation>케이스 번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>증거 번호</translation>
    </message>
    <message>
        <source>Enter an evidence number.</source>
        <translation>증거 번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>검사자 이름</translation>
    </message>
    <message>
        <source>Enter examiner name.</source>
        <translation>검사자 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>고유 설명</translation>
    </message>
    <message>
        <source>Enter unique description.</source>
        <translation>고유 설명을 입력하십시오.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Enter case notes.</source>
        <translation>케이스 메모를 입력하십시오.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>뒤로 가기</translation>
    </message>
</context>
<context>
    <name>ForensicImageOptionsWdgt</name>
    <message>
        <source>New Case Options</source>
        <translation>새 케이스 옵션</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>최상</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>위치 선택</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>케이스 이름</translation>
    </message>
    <message>
        <source>Enter case name to proceed.</source>
        <translation>계속하려면 케이스 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Destination Path</source>
        <translation>대상 경로</translation>
    </message>
    <message>
        <source>Enter destination path to save case.</source>
        <translation>케이스를 저장할 대상 경로를 입력하십시오.</translation>
    </message>
    <message>
        <source>Fragment Size</source>
        <translation>조각 크기</translation>
    </message>
    <message>
        <source>Fragment size needs to be entered.</source>
        <translation>조각 크기를 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Fragment size must be greater than 500 MB.</source>
        <translation>조각 크기는 500MB보다 커야 합니다.</translation>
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
        <source>Encase (E01)</source>
        <translation>Encase (E01)</translation>
    </message>
    <message>
        <source>DD (001)</source>
        <translation>DD (001)</translation>
    </message>
</context>
<context>
    <name>ForensicImagingWdgt</name>
    <message>
        <source>Physical Disk: </source>
        <translation>물리 디스크: </translation>
    </message>
    <message>
        <source>CD: </source>
        <translation>CD: </translation>
    </message>
    <message>
        <source>Removable Disk: </source>
        <translation>이동식 디스크: </translation>
    </message>
    <message>
        <source>Local Disk: </source>
        <translation>로컬 디스크: </translation>
    </message>
    <message>
        <source>Creating Case</source>
        <translation>케이스 생성 중</translation>
    </message>
    <message>
        <source>Case Summary</source>
        <translation>케이스 요약</translation>
    </message>
    <message>
        <source>No evidence or case details were chosen.</source>
        <translation>증거나 케이스 세부 정보를 선택하지 않았습니다.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>최상</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>단일 파일</translation>
    </message>
    <message>
        <source>Fragmented File</source>
        <translation>분할 파일</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Start Sector: </source>
        <translation>시작 섹터: </translation>
    </message>
    <message>
        <source>End Sector: </source>
        <translation>끝 섹터: </translation>
    </message>
    <message>
        <source>Case creation cannot be resumed from the current stage.</source>
        <translation>현재 단계에서는 케이스 생성을 재개할 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you wish to abort the process?</source>
        <translation>프로세스를 중단하시겠습니까?</translation>
    </message>
    <message>
        <source>Abort Case Creation</source>
        <translation>케이스 생성 중단</translation>
    </message>
    <message>
        <source>Case Creation Stopped</source>
        <translation>케이스 생성 중지됨</translation>
    </message>
    <message>
        <source>Case creation was stopped. The image holds the %1 sectors read before the stop.</source>
        <translation>케이스 생성이 중지되었습니다. 이미지에는 중지 전에 읽은 %1개 섹터가 들어 있습니다.</translation>
    </message>
    <message>
        <source>Case Creation Failed</source>
        <translation>케이스 생성 실패</translation>
    </message>
    <message>
        <source>The case could not be created.</source>
        <translation>케이스를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Veltran Data Recovery를 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Veltran Zudev Ororudod를 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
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
        <source>Encase (.E01)</source>
        <translation>Encase (.E01)</translation>
    </message>
    <message>
        <source>DD (.001)</source>
        <translation>DD (.001)</translation>
    </message>
</context>
<context>
    <name>ForensicImagingWidget</name>
    <message>
        <source>Case Details:</source>
        <translation>케이스 세부 정보:</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>케이스 번호:</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>증거 번호:</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>검사자 이름:</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>고유 설명:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>메모:</translation>
    </message>
    <message>
        <source>Image File Type:</source>
        <translation>이미지 파일 유형:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>압축:</translation>
    </message>
    <message>
        <source>Fragment Size:</source>
        <translation>조각 크기:</translation>
    </message>
    <message>
        <source>Image Hash:</source>
        <translation>이미지 해시:</translation>
    </message>
    <message>
        <source>Evidence Drive:</source>
        <translation>증거 드라이브:</translation>
    </message>
    <message>
        <source>Destination Path:</source>
        <translation>대상 경로:</translation>
    </message>
    <message>
        <source>Reading Sectors:</source>
        <translation>읽는 섹터:</translation>
    </message>
</context>
<context>
    <name>ImageCreatedMessageDlg</name>
    <message>
        <source>Case Created</source>
        <translation>케이스 생성됨</translation>
    </message>
    <message>
        <source>Case created successfully.</source>
        <translation>케이스를 만들었습니다.</translation>
    </message>
</context>
<context>
    <name>ForensicImageOptionsWidget</name>
    <message>
        <source>Image Type</source>
        <translation>이미지 유형</translation>
    </message>
    <message>
        <source>You can choose either Encase (E01) or DD (001) image type.</source>
        <translation>이미지 유형으로 Encase (E01) 또는 DD (001)를 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>Compression Type</source>
        <translation>압축 유형</translation>
    </message>
    <message>
        <source>Compression level to be used for the evidence aquisition.</source>
        <translation>증거 획득에 사용할 압축 수준입니다.</translation>
    </message>
    <message>
        <source>Fragmentation Type</source>
        <translation>분할 유형</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>단일</translation>
    </message>
    <message>
        <source>Fragmented</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>(Fragment Size)</source>
        <translation>(조각 크기)</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Hash Algorithm</source>
        <translation>해시 알고리즘</translation>
    </message>
    <message>
        <source>Generated hash will be saved in a log file.</source>
        <translation>생성된 해시는 로그 파일에 저장됩니다.</translation>
    </message>
    <message>
        <source>Verify after aquiring evidence</source>
        <translation>증거 획득 후 검증</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>케이스 이름</translation>
    </message>
    <message>
        <source>(No extension required)</source>
        <translation>(확장자 불필요)</translation>
    </message>
    <message>
        <source>Destination folder to save case</source>
        <translation>케이스를 저장할 대상 폴더</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
</context>
<context>
    <name>ForensicFormWidget</name>
    <message>
        <source>These details help you identify the case and will also be used in the case report.</source>
        <translation>이 정보는 케이스를 식별하며 케이스 보고서에도 사용됩니다.</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>케이스 번호:</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>증거 번호:</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>검사자 이름:</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>고유 설명:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>메모:</translation>
    </message>
</context>
</TS>
