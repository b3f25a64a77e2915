<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>EvidenceOnSavingDlg</name>
    <message>
        <source>Evidence Details</source>
        <translation>증거 세부 정보</translation>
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
        <source>Enter a case number.</source>
        <translation>케이스 번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter an evidence number.</source>
        <translation>증거 번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter examiner name.</source>
        <translation>검사자 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter unique description.</source>
        <translation>고유 설명을 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter case notes.</source>
        <translation>케이스 메모를 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TaggingWdgt</name>
    <message>
        <source>Category 1</source>
        <translation>범주 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>범주 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>범주 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>범주 4</translation>
    </message>
    <message>
        <source>Category 5</source>
        <translation>범주 5</translation>
    </message>
    <message>
        <source>Category 6</source>
        <translation>범주 6</translation>
    </message>
    <message>
        <source>Category 7</source>
        <translation>범주 7</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>북마크</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Select Tags</source>
        <translation>태그 선택</translation>
    </message>
</context>
<context>
    <name>EvidenceOnSavingWdgt</name>
    <message>
        <source>Fill details for report &amp; click on 'Save &amp; Continue' to proceed.</source>
        <translation>보고서 정보를 입력하고 '저장 후 계속'을 클릭하십시오.</translation>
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
        <source>Don't show this message again</source>
        <translation>이 메시지를 다시 표시하지 않음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Skip &amp;&amp; Continue</source>
        <translation>건너뛰고 계속</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Continue</source>
        <translation>저장 후 계속</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Creating fresh list...</source>
        <translation>새 목록 만드는 중...</translation>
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
        <source>No tagged items found...</source>
        <translation>태그된 항목이 없습니다...</translation>
    </message>
    <message>
        <source>Export File List</source>
        <translation>파일 목록 내보내기</translation>
    </message>
    <message>
        <source>File list exported successfully.</source>
        <translation>파일 목록을 내보냈습니다.</translation>
    </message>
    <message>
        <source>The file list could not be written: %1</source>
        <translation>파일 목록을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Save File List</source>
        <translation>파일 목록 저장</translation>
    </message>
    <message>
        <source>Category 1</source>
        <translation>범주 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>범주 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>범주 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>범주 4</translation>
    </message>
    <message>
        <source>Category 5</source>
        <translation>범주 5</translation>
    </message>
    <message>
        <source>Category 6</source>
        <translation>범주 6</translation>
    </message>
    <message>
        <source>Category 7</source>
        <translation>범주 7</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>북마크</translation>
    </message>
</context>
</TS>
