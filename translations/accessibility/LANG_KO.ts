<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>AccessibleControls</name>
    <message>
        <source>Select %1</source>
        <translation>%1 선택</translation>
    </message>
</context>
<context>
    <name>MessageBoxBase</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
</context>
<context>
    <name>QPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>미리 보기: %1</translation>
    </message>
    <message>
        <source>Document preview</source>
        <translation>문서 미리 보기</translation>
    </message>
    <message>
        <source>Text preview</source>
        <translation>텍스트 미리 보기</translation>
    </message>
</context>
<context>
    <name>CustomScanWidget</name>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>작업</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Scan Results</source>
        <translation>검사 결과</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>Record number</source>
        <translation>레코드 번호</translation>
    </message>
    <message>
        <source>Folder record number</source>
        <translation>폴더 레코드 번호</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Check state</source>
        <translation>선택 상태</translation>
    </message>
    <message>
        <source>Creation time value</source>
        <translation>만든 시간 값</translation>
    </message>
    <message>
        <source>Modification time value</source>
        <translation>수정한 시간 값</translation>
    </message>
    <message>
        <source>Size in bytes</source>
        <translation>크기(바이트)</translation>
    </message>
    <message>
        <source>File system code</source>
        <translation>파일 시스템 코드</translation>
    </message>
    <message>
        <source>Item kind</source>
        <translation>항목 종류</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>태그</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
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
</context>
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source>Scan information</source>
        <translation>검사 정보</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>원본 종류</translation>
    </message>
    <message>
        <source>Scan information file</source>
        <translation>검사 정보 파일</translation>
    </message>
</context>
<context>
    <name>QSavingProgress</name>
    <message>
        <source>Task</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
</context>
<context>
    <name>RL_HelpDialog</name>
    <message>
        <source>Previous Page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>도움말 페이지</translation>
    </message>
</context>
<context>
    <name>CloseTitleButton</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>MaximizeButton</name>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
</context>
<context>
    <name>MinimizeButton</name>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
</context>
<context>
    <name>MyZipTreeWidget</name>
    <message>
        <source>Archive contents</source>
        <translation>압축 파일 내용</translation>
    </message>
</context>
<context>
    <name>DeepScanSwitch</name>
    <message>
        <source>Deep Scan</source>
        <translation>정밀 검사</translation>
    </message>
</context>
<context>
    <name>CustomAddFileListWidget</name>
    <message>
        <source>Sample files</source>
        <translation>샘플 파일</translation>
    </message>
</context>
<context>
    <name>ScanDetailsWdgt</name>
    <message>
        <source>Scanning details</source>
        <translation>검사 세부 정보</translation>
    </message>
</context>
<context>
    <name>CustomRecoveryOptionWidget</name>
    <message>
        <source>Navigation</source>
        <translation>탐색</translation>
    </message>
</context>
</TS>
