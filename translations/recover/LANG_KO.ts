<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>QSavingProgress</name>
    <message>
        <source>Current file</source>
        <translation>현재 파일</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>모든 파일</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Generate the hash</source>
        <translation>해시 생성</translation>
    </message>
    <message>
        <source>Saving Data</source>
        <translation>데이터 저장</translation>
    </message>
    <message>
        <source>Abort Saving</source>
        <translation>저장 중단</translation>
    </message>
    <message>
        <source>Abort hash generation</source>
        <translation>해시 생성 중단</translation>
    </message>
    <message>
        <source>Saving cannot be resumed from the current stage.</source>
        <translation>현재 단계에서는 저장을 재개할 수 없습니다.</translation>
    </message>
    <message>
        <source>Hash generation cannot be resumed from the current stage.</source>
        <translation>현재 단계에서는 해시 생성을 재개할 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you wish to abort the recovery?</source>
        <translation>복구를 중단하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you wish to abort the hash generation?</source>
        <translation>해시 생성을 중단하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>QFileExistDlg</name>
    <message>
        <source>File Exists</source>
        <translation>파일이 있습니다</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>Rename To:</source>
        <translation>새 이름:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>모두 이름 바꾸기</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>모두 덮어쓰기</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>모두 건너뛰기</translation>
    </message>
</context>
<context>
    <name>QAbortSaving</name>
    <message>
        <source>Continue Saving</source>
        <translation>저장 계속</translation>
    </message>
    <message>
        <source>Save File &amp;&amp; Abort</source>
        <translation>저장 후 중단</translation>
    </message>
    <message>
        <source>Abort Immediately</source>
        <translation>즉시 중단</translation>
    </message>
    <message>
        <source>  is not saved completely. Click appropriate button to proceed.</source>
        <translation>  이(가) 완전히 저장되지 않았습니다. 계속할 방법을 선택하십시오.</translation>
    </message>
    <message>
        <source>Abort Saving</source>
        <translation>저장 중단</translation>
    </message>
</context>
<context>
    <name>QInfoDlg</name>
    <message>
        <source>Reading Error</source>
        <translation>읽기 오류</translation>
    </message>
    <message>
        <source>Do this for all files</source>
        <translation>모든 파일에 적용</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
</context>
<context>
    <name>QSavingMainWindow</name>
    <message>
        <source>Invalid Destination</source>
        <translation>잘못된 대상</translation>
    </message>
    <message>
        <source>No destination folder is chosen. Choose a folder or type its path.</source>
        <translation>대상 폴더가 선택되지 않았습니다. 폴더를 선택하거나 경로를 입력하십시오.</translation>
    </message>
    <message>
        <source>The destination is not a folder that can be written to. Choose a different folder.</source>
        <translation>대상이 쓰기 가능한 폴더가 아닙니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>대상</translation>
    </message>
    <message>
        <source>Select Destination path and click &apos;Save&apos;.</source>
        <translation>대상 경로를 선택하고 &apos;저장&apos;을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>폴더 열기</translation>
    </message>
</context>
<context>
    <name>SavingSettingsWindow</name>
    <message>
        <source>Filter entries</source>
        <translation>필터 항목</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>Compression </source>
        <translation>압축 </translation>
    </message>
    <message>
        <source>Recovery </source>
        <translation>복구 범위 </translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Create Zip File</source>
        <translation>ZIP 만들기</translation>
    </message>
    <message>
        <source>Zip each file individually</source>
        <translation>파일마다 개별 ZIP</translation>
    </message>
    <message>
        <source>Zip to a single file</source>
        <translation>하나의 ZIP으로</translation>
    </message>
    <message>
        <source>All files and  folders (Exclude deleted)</source>
        <translation>모든 파일 및 폴더(삭제된 항목 제외)</translation>
    </message>
    <message>
        <source>All files and folders (Include Deleted)</source>
        <translation>모든 파일 및 폴더(삭제된 항목 포함)</translation>
    </message>
    <message>
        <source>Only deleted files and folders</source>
        <translation>삭제된 파일 및 폴더만</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify file filter while saving selected data. If not present in the list, put your file extensions delimited by comma in below editbox (e.g. *.jpg, *.bmp, *.tiff)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;선택한 데이터를 저장할 때 사용할 파일 필터를 지정합니다. 목록에 없으면 아래 입력란에 확장자를 쉼표로 구분하여 입력하십시오(예: *.jpg, *.bmp, *.tiff)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Include these files only</source>
        <translation>이 파일만 포함</translation>
    </message>
    <message>
        <source>Exclude these files only</source>
        <translation>이 파일만 제외</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>필터 제거</translation>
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
        <source>More Saving Options</source>
        <translation>추가 저장 옵션</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Graphics Files(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)</source>
        <translation>그래픽 파일(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)</translation>
    </message>
    <message>
        <source>Video Files(*.avi,*.mp4,*.wmv,*.mov)</source>
        <translation>비디오 파일(*.avi,*.mp4,*.wmv,*.mov)</translation>
    </message>
    <message>
        <source>Audio Files(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)</source>
        <translation>오디오 파일(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)</translation>
    </message>
    <message>
        <source>Document Files(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</source>
        <translation>문서 파일(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</translation>
    </message>
    <message>
        <source>Web Documents(*.html,*.htm,*.stm,*.shtml)</source>
        <translation>웹 문서(*.html,*.htm,*.stm,*.shtml)</translation>
    </message>
    <message>
        <source>Compressed Files(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)</source>
        <translation>압축 파일(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)</translation>
    </message>
    <message>
        <source>Programming Files(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)</source>
        <translation>프로그래밍 파일(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)</translation>
    </message>
    <message>
        <source>Application Files(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)</source>
        <translation>응용 프로그램 파일(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)</translation>
    </message>
</context>
</TS>
