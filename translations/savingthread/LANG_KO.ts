<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>QSavingFilesThread</name>
    <message>
        <source>Saving Files...</source>
        <translation>파일 저장 중...</translation>
    </message>
    <message>
        <source>Creating hash of selected files...</source>
        <translation>선택한 파일의 해시 생성 중...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>#Root</source>
        <translation>#루트</translation>
    </message>
    <message>
        <source>Some sectors of %1 cannot be read. Save the file with the unreadable parts left empty?</source>
        <translation>%1의 일부 섹터를 읽을 수 없습니다. 읽을 수 없는 부분을 비운 채로 파일을 저장할까요?</translation>
    </message>
    <message>
        <source>No destination folder was chosen.</source>
        <translation>대상 폴더를 선택하지 않았습니다.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; cannot be created.</source>
        <translation>대상 폴더 &quot;%1&quot;을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created: %2</source>
        <translation>압축 파일 &quot;%1&quot;을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created.</source>
        <translation>압축 파일 &quot;%1&quot;을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be completed.</source>
        <translation>압축 파일 &quot;%1&quot;을(를) 완료할 수 없습니다.</translation>
    </message>
    <message>
        <source>No folder for the recovered files can be made in &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;에 복구한 파일용 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>#Forensic Report</source>
        <translation>#포렌식 보고서</translation>
    </message>
    <message>
        <source>Forensic Case Recovery Report</source>
        <translation>포렌식 케이스 복구 보고서</translation>
    </message>
    <message>
        <source>Evidence Overview</source>
        <translation>증거 개요</translation>
    </message>
    <message>
        <source>Case Image Overview</source>
        <translation>케이스 이미지 개요</translation>
    </message>
    <message>
        <source>Report Information</source>
        <translation>보고서 정보</translation>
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
        <source>NA</source>
        <translation>해당 없음</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>증거</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>이동식</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>물리 디스크</translation>
    </message>
    <message>
        <source>Removable Disk</source>
        <translation>이동식 디스크</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>모델 번호</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>용량</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>파티션</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>총 섹터 수</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>드라이브 문자</translation>
    </message>
    <message>
        <source>Partition Label</source>
        <translation>파티션 레이블</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>파일 시스템</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>사용 가능한 공간</translation>
    </message>
    <message>
        <source>Partition Of</source>
        <translation>파티션 소속</translation>
    </message>
    <message>
        <source>Disk Model Number</source>
        <translation>디스크 모델 번호</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>이름 없는 디스크</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>로컬 디스크</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>레코드</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>파일 미리 보기</translation>
    </message>
    <message>
        <source>Binary Data</source>
        <translation>이진 데이터</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Creation Date/Time</source>
        <translation>만든 날짜/시간</translation>
    </message>
    <message>
        <source>Modification Date/Time</source>
        <translation>수정한 날짜/시간</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>확장자</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Evidence Name</source>
        <translation>증거 이름</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>파일 위치</translation>
    </message>
    <message>
        <source>File Offset</source>
        <translation>파일 오프셋</translation>
    </message>
    <message>
        <source>File Status</source>
        <translation>파일 상태</translation>
    </message>
    <message>
        <source>%1 is an innovation of Veltran.</source>
        <translation>%1은(는) Veltran의 혁신 제품입니다.</translation>
    </message>
</context>
</TS>
