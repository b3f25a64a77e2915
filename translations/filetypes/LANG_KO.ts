<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>RawFileFormatsWdgt</name>
    <message>
        <source>Select File Type</source>
        <translation>파일 형식 선택</translation>
    </message>
    <message>
        <source>Add File Type</source>
        <translation>파일 형식 추가</translation>
    </message>
    <message>
        <source>Add Raw File Formats</source>
        <translation>RAW 파일 형식 추가</translation>
    </message>
</context>
<context>
    <name>SelectFileTypeWdgt</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For better recovery results, select the required file types only. You may edit the size, if needed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;복구 결과를 높이려면 필요한 파일 형식만 선택하십시오. 필요하면 크기를 편집할 수 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SelectFileTypeWidget</name>
    <message>
        <source>Show or hide %1</source>
        <translation>%1 표시 또는 숨기기</translation>
    </message>
    <message>
        <source>Select all %1</source>
        <translation>%1 모두 선택</translation>
    </message>
    <message>
        <source>Type number</source>
        <translation>형식 번호</translation>
    </message>
    <message>
        <source>Photo formats</source>
        <translation>사진 형식</translation>
    </message>
    <message>
        <source>Audio formats</source>
        <translation>오디오 형식</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>비디오 형식</translation>
    </message>
    <message>
        <source>Photo, Audio &amp; Video formats</source>
        <translation>사진, 오디오 및 비디오 형식</translation>
    </message>
    <message>
        <source>Document formats</source>
        <translation>문서 형식</translation>
    </message>
    <message>
        <source>Application formats</source>
        <translation>응용 프로그램 형식</translation>
    </message>
    <message>
        <source>Text &amp; other formats</source>
        <translation>텍스트 및 기타 형식</translation>
    </message>
    <message>
        <source>Archive formats</source>
        <translation>압축 파일 형식</translation>
    </message>
    <message>
        <source>Exact Size</source>
        <translation>정확한 크기</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>확장자</translation>
    </message>
    <message>
        <source>Size(KB)</source>
        <translation>크기(KB)</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Edit Size</source>
        <translation>크기 편집</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Click here for remove file type</source>
        <translation>파일 형식을 제거하려면 여기를 클릭하십시오</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>No such file type</source>
        <translation>해당 파일 형식이 없습니다</translation>
    </message>
    <message>
        <source>Remove File Type</source>
        <translation>파일 형식 제거</translation>
    </message>
</context>
<context>
    <name>RemoveWidget</name>
    <message>
        <source>Remove file type</source>
        <translation>파일 형식 제거</translation>
    </message>
</context>
<context>
    <name>AddFileTypeWdgt</name>
    <message>
        <source>Add file type using sample files</source>
        <translation>샘플 파일로 파일 형식 추가</translation>
    </message>
    <message>
        <source>Add file type manually</source>
        <translation>파일 형식 수동 추가</translation>
    </message>
</context>
<context>
    <name>AddFileTypeWidget</name>
    <message>
        <source>Add File Type</source>
        <translation>파일 형식 추가</translation>
    </message>
    <message>
        <source>New Header Added Successfully.</source>
        <translation>새 헤더를 추가했습니다.</translation>
    </message>
    <message>
        <source>Newly added file type will be listed in the 'Selected File Format' group.</source>
        <translation>새로 추가한 파일 형식은 '선택한 파일 형식' 그룹에 표시됩니다.</translation>
    </message>
    <message>
        <source>File extension already exists in the list.</source>
        <translation>파일 확장자가 이미 목록에 있습니다.</translation>
    </message>
    <message>
        <source>If file signature is different from the one that already exists in the list, you can append the extension with new signature by clicking 'Add File Type'.</source>
        <translation>파일 서명이 목록에 있는 것과 다르면 '파일 형식 추가'를 클릭하여 새 서명으로 확장자를 추가할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ManuallyAddHeaderNew</name>
    <message>
        <source>Size unit</source>
        <translation>크기 단위</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Specify signature by entering header (maximum of 8 bytes - Ex: 01 ff 0c d1 f4 00 03 05) in hexadecimal format. Also specify its corresponding offset (between 0 and 511) in decimal format.</source>
        <translation>헤더를 16진수로 입력하여 서명을 지정하십시오(최대 8바이트, 예: 01 ff 0c d1 f4 00 03 05). 해당 오프셋(0~511)도 10진수로 지정하십시오.</translation>
    </message>
    <message>
        <source>Software Name</source>
        <translation>소프트웨어 이름</translation>
    </message>
    <message>
        <source>File Extension</source>
        <translation>파일 확장자</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Maximum File Size</source>
        <translation>최대 파일 크기</translation>
    </message>
    <message>
        <source>Header (in hexadecimal)</source>
        <translation>헤더(16진수)</translation>
    </message>
    <message>
        <source>At offset (in decimal)</source>
        <translation>오프셋(10진수)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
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
        <source>Application Files</source>
        <translation>응용 프로그램 파일</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>압축 파일</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
</context>
<context>
    <name>AdvancedAddHeaderNew</name>
    <message>
        <source>Sample files</source>
        <translation>샘플 파일</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Add 10 files of same type to include the file format in the list.</source>
        <translation>같은 형식의 파일 10개를 추가하면 해당 파일 형식이 목록에 포함됩니다.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>열 파일을 하나 이상 선택하십시오</translation>
    </message>
</context>
<context>
    <name>AdvancedAddHeaderNextNew</name>
    <message>
        <source>Size unit</source>
        <translation>크기 단위</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Choose appropriate file group and maximum file size.</source>
        <translation>적절한 파일 그룹과 최대 파일 크기를 선택하십시오.</translation>
    </message>
    <message>
        <source>Select Group:</source>
        <translation>그룹 선택:</translation>
    </message>
    <message>
        <source>Maximum File Size:</source>
        <translation>최대 파일 크기:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>more sample files required.</source>
        <translation>개의 샘플 파일이 더 필요합니다.</translation>
    </message>
    <message>
        <source>You need to provide at least 10 sample files to add a new file header.</source>
        <translation>새 파일 헤더를 추가하려면 샘플 파일을 10개 이상 제공해야 합니다.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Please fill all the fields</source>
        <translation>모든 필드를 입력하십시오</translation>
    </message>
    <message>
        <source>Please enter file size between 1 KB and 2048 MB</source>
        <translation>1 KB에서 2048 MB 사이의 파일 크기를 입력하십시오</translation>
    </message>
    <message>
        <source>Invalid format of header.
Enter file header in hexadecimal (max 8 bytes e.g. 01 ff 0c d1 f4 00 03 05).</source>
        <translation>헤더 형식이 잘못되었습니다.
파일 헤더를 16진수로 입력하십시오(최대 8바이트, 예: 01 ff 0c d1 f4 00 03 05).</translation>
    </message>
    <message>
        <source>Please enter an offset between 0 and 511</source>
        <translation>0에서 511 사이의 오프셋을 입력하십시오</translation>
    </message>
    <message>
        <source>The header must end within the first 512 bytes of the file</source>
        <translation>헤더는 파일의 처음 512바이트 안에서 끝나야 합니다</translation>
    </message>
    <message>
        <source>No Signature Found</source>
        <translation>서명을 찾을 수 없음</translation>
    </message>
    <message>
        <source>Please fill the file size</source>
        <translation>파일 크기를 입력하십시오</translation>
    </message>
    <message>
        <source>No such file type</source>
        <translation>해당 파일 형식이 없습니다</translation>
    </message>
</context>
    <context>
        <name>FileTypeKinds</name>
        <message>
            <source>%1 Raw Image</source>
            <translation>%1 RAW 이미지</translation>
        </message>
        <message>
            <source>%1 Data File</source>
            <translation>%1 데이터 파일</translation>
        </message>
        <message>
            <source>%1 Image</source>
            <translation>%1 이미지</translation>
        </message>
        <message>
            <source>%1 Document</source>
            <translation>%1 문서</translation>
        </message>
        <message>
            <source>%1 Video</source>
            <translation>%1 비디오</translation>
        </message>
        <message>
            <source>%1 Audio</source>
            <translation>%1 오디오</translation>
        </message>
        <message>
            <source>%1 Archive</source>
            <translation>%1 압축 파일</translation>
        </message>
        <message>
            <source>%1 Drawing</source>
            <translation>%1 도면</translation>
        </message>
        <message>
            <source>%1 Database</source>
            <translation>%1 데이터베이스</translation>
        </message>
        <message>
            <source>%1 Message</source>
            <translation>%1 메시지</translation>
        </message>
        <message>
            <source>%1 Multimedia</source>
            <translation>%1 멀티미디어</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>%1 파일</translation>
        </message>
        <message>
            <source>%1 Movie</source>
            <translation>%1 동영상</translation>
        </message>
        <message>
            <source>%1 Module</source>
            <translation>%1 모듈</translation>
        </message>
        <message>
            <source>%1 Worksheet</source>
            <translation>%1 워크시트</translation>
        </message>
        <message>
            <source>%1 Template</source>
            <translation>%1 템플릿</translation>
        </message>
        <message>
            <source>%1 Stream</source>
            <translation>%1 스트림</translation>
        </message>
        <message>
            <source>%1 Package</source>
            <translation>%1 패키지</translation>
        </message>
        <message>
            <source>%1 Presentation</source>
            <translation>%1 프레젠테이션</translation>
        </message>
        <message>
            <source>%1 Spreadsheet</source>
            <translation>%1 스프레드시트</translation>
        </message>
        <message>
            <source>%1 Project</source>
            <translation>%1 프로젝트</translation>
        </message>
        <message>
            <source>%1 Sequence</source>
            <translation>%1 시퀀스</translation>
        </message>
    </context>
</TS>
