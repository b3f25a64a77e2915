<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>QObject</name>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
</context>
<context>
    <name>QRepairThread</name>
    <message>
        <source>Repairing file </source>
        <translation>복구 중인 파일 </translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>축소판</translation>
    </message>
    <message>
        <source>Extracted</source>
        <translation>추출됨</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>복구됨</translation>
    </message>
</context>
<context>
    <name>fennolite::AboutDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::AdvancedRepair</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>fennolite::AdvancedRepairDlg</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>fennolite::AlreadyExistFileDlg</name>
    <message>
        <source>File Exists</source>
        <translation>파일이 있습니다</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>파일 이름 :</translation>
    </message>
    <message>
        <source>Rename to :</source>
        <translation>새 이름 :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>모두 건너뛰기</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>모두 이름 바꾸기</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>모두 덮어쓰기</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
</context>
<context>
    <name>fennolite::BackApplicationDlg</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>이 작업을 하면 복구 결과가 지워집니다.
이전 화면으로 돌아가시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>fennolite::BackDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::BrowseRepairDlg</name>
    <message>
        <source>Select Images</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> 파일 이름</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> 경로</translation>
    </message>
    <message>
        <source> Size (KB)</source>
        <translation> 크기(KB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> 수정한 날짜</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> 만든 날짜</translation>
    </message>
    <message>
        <source>Already added files</source>
        <translation>이미 추가된 파일</translation>
    </message>
    <message>
        <source>File name already added to list.</source>
        <translation>이 파일은 이미 목록에 있습니다.</translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>종료하시겠습니까?</translation>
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
        <source>Repair</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Repair damaged photos</source>
        <translation>손상된 사진 복구</translation>
    </message>
    <message>
        <source>Add the photos you want to repair.</source>
        <translation>복구할 사진을 추가하세요.</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>추가 도구</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Photos to repair</source>
        <translation>복구할 사진</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>네덜란드어</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>포르투갈어(브라질)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>힌디어</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image. 
Click Next to add a &apos; sample HEIC image</source>
        <translation>고급 복구

심하게 손상된 HEIC 이미지를 복구하려면 이 옵션을 사용하세요.
[다음]을 클릭하여 같은 형식의 ' 샘플 HEIC 이미지</translation>
    </message>
    <message>
        <source> of the same format.The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation>를 추가하세요. 복구하는 동안 샘플과 손상된 HEIC는 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged JPEG. 
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device.The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>고급 복구

심하게 손상된 JPEG를 복구하려면 이 옵션을 사용하세요.
[다음]을 클릭하여 같은 기기로 촬영한
같은 형식의 '샘플 JPEG'를 추가하세요. 복구하는 동안 샘플과 손상된 JPEG는 바뀌지 않습니다.</translation>
    </message>
</context>
<context>
    <name>fennolite::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>종료하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>fennolite::CloseDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::FolderExist</name>
    <message>
        <source>Folder Exists</source>
        <translation>폴더가 있습니다</translation>
    </message>
    <message>
        <source>Folder Name : </source>
        <translation>폴더 이름 : </translation>
    </message>
    <message>
        <source>Rename to : </source>
        <translation>새 이름 : </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <source>Folder Name</source>
        <translation>폴더 이름</translation>
    </message>
    <message>
        <source>Rename to</source>
        <translation>새 이름</translation>
    </message>
</context>
<context>
    <name>fennolite::MenusToolbar</name>
    <message>
        <source>Recover Data</source>
        <translation>데이터 복구</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>사진 복구</translation>
    </message>
    <message>
        <source>Repair Video</source>
        <translation>동영상 복구</translation>
    </message>
    <message>
        <source>Monitor Drive</source>
        <translation>드라이브 모니터링</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>%1 is not installed in %2.</source>
        <translation>%1이(가) %2에 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The repaired photos are not saved yet. Do you want to leave them and start %1?</source>
        <translation>복구된 사진이 아직 저장되지 않았습니다. 저장하지 않고 %1을(를) 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1을(를) 시작할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>fennolite::QDownloadApp</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>파일 다운로드 중</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>다운로드 중...</translation>
    </message>
    <message>
        <source>The update is checked for its signature before it is installed.</source>
        <translation>업데이트는 설치 전에 서명을 확인합니다.</translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Update successfully installed</source>
        <translation>업데이트를 설치했습니다</translation>
    </message>
    <message>
        <source>Update of Veltran Fennolite  downloaded and installed successfully.</source>
        <translation>Veltran Fennolite 업데이트를 다운로드하여 설치했습니다.</translation>
    </message>
    <message>
        <source>Click on OK and restart </source>
        <translation>[확인]을 클릭하고 </translation>
    </message>
    <message>
        <source> to run updated </source>
        <translation>을(를) 다시 시작하여 업데이트된 </translation>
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
        <source>Download progress</source>
        <translation>다운로드 진행률</translation>
    </message>
</context>
<context>
    <name>fennolite::QShowUpdate</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Update details</source>
        <translation>업데이트 세부 정보</translation>
    </message>
</context>
<context>
    <name>fennolite::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>파일이 비어 있습니다</translation>
    </message>
    <message>
        <source>no private work folder can be made</source>
        <translation>전용 작업 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>the suffix &quot;%1&quot; is none of JPG, JPEG, jpg and jpeg</source>
        <translation>확장자 "%1"은(는) JPG, JPEG, jpg, jpeg 중 어느 것도 아닙니다</translation>
    </message>
    <message>
        <source>no embedded JPEG preview found</source>
        <translation>포함된 JPEG 미리 보기를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>출력이 없습니다</translation>
    </message>
    <message>
        <source>this file type is not repaired</source>
        <translation>이 파일 형식은 복구를 지원하지 않습니다</translation>
    </message>
    <message>
        <source>the photo itself cannot be repaired</source>
        <translation>사진 자체는 복구할 수 없습니다</translation>
    </message>
    <message>
        <source>the file holds no JPEG data</source>
        <translation>파일에 JPEG 데이터가 없습니다</translation>
    </message>
    <message>
        <source>the file cannot be repaired</source>
        <translation>파일을 복구할 수 없습니다</translation>
    </message>
    <message>
        <source>no output decodes as an image</source>
        <translation>이미지로 디코딩되는 출력이 없습니다</translation>
    </message>
    <message>
        <source>no embedded preview is a whole photo: %1</source>
        <translation>포함된 미리 보기 중 완전한 사진이 없습니다: %1</translation>
    </message>
    <message>
        <source>the sample repair gave no photo that decodes</source>
        <translation>샘플 복구로 디코딩되는 사진을 얻지 못했습니다</translation>
    </message>
    <message>
        <source>the rebuilt photo does not decode: %1</source>
        <translation>재구성한 사진을 디코딩할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the sample repair failed</source>
        <translation>샘플 복구에 실패했습니다</translation>
    </message>
    <message>
        <source>the boxes are in neither known layout</source>
        <translation>박스가 알려진 두 레이아웃 중 어디에도 맞지 않습니다</translation>
    </message>
    <message>
        <source>no item boxes to copy</source>
        <translation>복사할 항목 박스가 없습니다</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>손상된 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>fewer slices (%1) than the layout&apos;s tiles (%2)</source>
        <translation>슬라이스 수(%1)가 레이아웃의 타일 수(%2)보다 적습니다</translation>
    </message>
    <message>
        <source>slice %1 runs past the end of the file</source>
        <translation>슬라이스 %1이(가) 파일 끝을 넘어갑니다</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB</source>
        <translation>복구한 파일이 4GiB를 넘게 됩니다</translation>
    </message>
    <message>
        <source>the output cannot be created: %1</source>
        <translation>출력을 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the output cannot be written</source>
        <translation>출력을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>the file was not checked</source>
        <translation>파일을 확인하지 않았습니다</translation>
    </message>
    <message>
        <source>the sample cannot be read</source>
        <translation>샘플을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the sample cannot be read: %1</source>
        <translation>샘플을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>no HEVC slices in the damaged file</source>
        <translation>손상된 파일에 HEVC 슬라이스가 없습니다</translation>
    </message>
    <message>
        <source>decode failed</source>
        <translation>디코딩에 실패했습니다</translation>
    </message>
    <message>
        <source>no file-type box</source>
        <translation>파일 형식 박스가 없습니다</translation>
    </message>
    <message>
        <source>the file-type box is not at the start or its size is wrong</source>
        <translation>파일 형식 박스가 맨 앞에 없거나 크기가 잘못되었습니다</translation>
    </message>
    <message>
        <source>the meta box runs past the end of the file</source>
        <translation>메타 박스가 파일 끝을 넘어갑니다</translation>
    </message>
    <message>
        <source>no item-information box inside the meta box</source>
        <translation>메타 박스 안에 항목 정보 박스가 없습니다</translation>
    </message>
    <message>
        <source>the item boxes of the meta box are not in the known order</source>
        <translation>메타 박스의 항목 박스가 알려진 순서로 되어 있지 않습니다</translation>
    </message>
    <message>
        <source>no item-data box where the known layout has it</source>
        <translation>알려진 레이아웃에서 항목 데이터 박스가 있어야 할 위치에 그 박스가 없습니다</translation>
    </message>
    <message>
        <source>no item-location box where the known layout has it</source>
        <translation>알려진 레이아웃에서 항목 위치 박스가 있어야 할 위치에 그 박스가 없습니다</translation>
    </message>
    <message>
        <source>the media-data box runs past the end of the file</source>
        <translation>미디어 데이터 박스가 파일 끝을 넘어갑니다</translation>
    </message>
    <message>
        <source>no meta box after the media data</source>
        <translation>미디어 데이터 뒤에 메타 박스가 없습니다</translation>
    </message>
    <message>
        <source>no item-information box where the known layout has it</source>
        <translation>알려진 레이아웃에서 항목 정보 박스가 있어야 할 위치에 그 박스가 없습니다</translation>
    </message>
    <message>
        <source>no item-data or item-reference box where the known layout has it</source>
        <translation>알려진 레이아웃에서 항목 데이터 박스나 항목 참조 박스가 있어야 할 위치에 둘 다 없습니다</translation>
    </message>
    <message>
        <source>neither a meta box nor a media-data box follows the file-type box</source>
        <translation>파일 형식 박스 뒤에 메타 박스도 미디어 데이터 박스도 없습니다</translation>
    </message>
    <message>
        <source>no HEVC slices of a known camera layout</source>
        <translation>알려진 카메라 레이아웃의 HEVC 슬라이스가 없습니다</translation>
    </message>
    <message>
        <source>%1 slices: no known capture layout</source>
        <translation>슬라이스 %1개: 알려진 촬영 레이아웃이 없습니다</translation>
    </message>
    <message>
        <source>%1 slices: no capture layout of this box layout</source>
        <translation>슬라이스 %1개: 이 박스 레이아웃에 맞는 촬영 레이아웃이 없습니다</translation>
    </message>
    <message>
        <source>%1 items do not fit the capture layout</source>
        <translation>항목 %1개가 촬영 레이아웃과 맞지 않습니다</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the photo&apos;s own tables or frame header are lost (only its thumbnail&apos;s are left)</source>
        <translation>사진 자체의 테이블이나 프레임 헤더가 손실되었습니다(축소판의 것만 남아 있습니다)</translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost: nothing of it is left but its thumbnail</source>
        <translation>사진의 이미지가 손실되었습니다: 축소판만 남아 있습니다</translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost, and its thumbnail is damaged: nothing of it is left whole</source>
        <translation>사진의 이미지가 손실되었고 축소판도 손상되었습니다: 온전하게 남은 것이 없습니다</translation>
    </message>
    <message>
        <source>the photo is arithmetic-coded, and arithmetic coding is not repaired</source>
        <translation>사진이 산술 부호화되어 있으며, 산술 부호화는 복구를 지원하지 않습니다</translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost</source>
        <translation>사진의 헤더가 손실되었습니다</translation>
    </message>
    <message>
        <source>the picture behind it is another photo&apos;s</source>
        <translation>그 뒤에 있는 이미지는 다른 사진의 것입니다</translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost: no tables, frame header and scan header that lead to its data are left</source>
        <translation>사진의 헤더가 손실되었습니다: 데이터로 이어지는 테이블, 프레임 헤더, 스캔 헤더가 남아 있지 않습니다</translation>
    </message>
    <message>
        <source>the start of its scan data is lost with its header: the picture is shifted</source>
        <translation>헤더와 함께 스캔 데이터의 시작 부분이 손실되었습니다: 이미지가 밀려 있습니다</translation>
    </message>
    <message>
        <source>a picture behind the photo is saved on its own (no multi-picture index is left to say whose it is)</source>
        <translation>사진 뒤에 있는 이미지를 따로 저장합니다(어느 사진의 것인지 알려 줄 다중 이미지 색인이 남아 있지 않습니다)</translation>
    </message>
    <message>
        <source>the pictures behind the photo cannot be written</source>
        <translation>사진 뒤에 있는 이미지를 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>the repaired photo cannot be read</source>
        <translation>복구한 사진을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the repaired photo has no start marker</source>
        <translation>복구한 사진에 시작 마커가 없습니다</translation>
    </message>
    <message>
        <source>the repaired photo has no frame header</source>
        <translation>복구한 사진에 프레임 헤더가 없습니다</translation>
    </message>
    <message>
        <source>a quantization table that the photo&apos;s frame uses is lost</source>
        <translation>사진의 프레임이 사용하는 양자화 테이블이 손실되었습니다</translation>
    </message>
    <message>
        <source>a quantization table of the photo is lost (it holds zero values) and no known table matches the surviving one</source>
        <translation>사진의 양자화 테이블이 손실되었고(값이 0입니다) 남아 있는 테이블과 맞는 알려진 테이블이 없습니다</translation>
    </message>
    <message>
        <source>the repaired photo does not decode</source>
        <translation>복구한 사진을 디코딩할 수 없습니다</translation>
    </message>
    <message>
        <source>the frame header gives %1x%2 pixels, more than the photo&apos;s data can fill (%3 rows at most): the frame header is damaged</source>
        <translation>프레임 헤더에는 %1x%2픽셀로 되어 있지만 사진의 데이터로 채울 수 있는 크기(최대 %3행)를 넘습니다: 프레임 헤더가 손상되었습니다</translation>
    </message>
    <message>
        <source>the repaired photo decodes to flat grey or noise over %1 % of it: its picture data is lost or does not fit its header</source>
        <translation>복구한 사진을 디코딩하면 %1 %가 단색 회색이나 노이즈로 나옵니다: 이미지 데이터가 손실되었거나 헤더와 맞지 않습니다</translation>
    </message>
    <message>
        <source>the repaired photo decodes at %1x%2, its frame header gives %3x%4</source>
        <translation>복구한 사진은 %1x%2로 디코딩되지만 프레임 헤더에는 %3x%4로 되어 있습니다</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: with its header (%1x%2 pixels) the photo&apos;s rows come out scrambled</source>
        <translation>샘플이 이 사진에 맞지 않습니다: 샘플의 헤더(%1x%2픽셀)로는 사진의 행이 뒤섞여 나옵니다</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are of another quality (the photo&apos;s colours come out beyond what a picture can hold)</source>
        <translation>샘플이 이 사진에 맞지 않습니다: 샘플의 양자화 테이블은 다른 화질의 것입니다(사진의 색이 이미지가 담을 수 있는 범위를 넘어섭니다)</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are not the photo&apos;s (the steps between the photo&apos;s blocks do not follow their detail)</source>
        <translation>샘플이 이 사진에 맞지 않습니다: 샘플의 양자화 테이블은 사진의 것이 아닙니다(사진 블록 사이의 단차가 블록 안의 세부와 맞지 않습니다)</translation>
    </message>
    <message>
        <source>a Huffman table of the photo is damaged (it lists a symbol twice): %1</source>
        <translation>사진의 Huffman 테이블이 손상되었습니다(같은 기호가 두 번 나열되어 있습니다): %1</translation>
    </message>
    <message>
        <source>the Huffman tables are lost or damaged and the standard ones do not fit: %1</source>
        <translation>Huffman 테이블이 손실되었거나 손상되었고 표준 테이블도 맞지 않습니다: %1</translation>
    </message>
    <message>
        <source>the photo&apos;s header is broken</source>
        <translation>사진의 헤더가 깨져 있습니다</translation>
    </message>
    <message>
        <source>a Huffman table of the photo is broken</source>
        <translation>사진의 Huffman 테이블이 깨져 있습니다</translation>
    </message>
    <message>
        <source>the photo&apos;s frame or scan header is broken</source>
        <translation>사진의 프레임 헤더나 스캔 헤더가 깨져 있습니다</translation>
    </message>
    <message>
        <source>the photo&apos;s scan header names no component of its frame</source>
        <translation>사진의 스캔 헤더에 프레임의 구성 요소가 하나도 지정되어 있지 않습니다</translation>
    </message>
    <message>
        <source>a Huffman table the photo uses is missing</source>
        <translation>사진이 사용하는 Huffman 테이블이 없습니다</translation>
    </message>
    <message>
        <source>the photo has no scan</source>
        <translation>사진에 스캔이 없습니다</translation>
    </message>
    <message>
        <source>the photo cannot be read</source>
        <translation>사진을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>a restart marker of the photo&apos;s data is missing</source>
        <translation>사진 데이터의 재시작 마커가 하나 빠져 있습니다</translation>
    </message>
    <message>
        <source>the photo&apos;s data does not decode with its Huffman tables</source>
        <translation>사진의 데이터를 그 Huffman 테이블로 디코딩할 수 없습니다</translation>
    </message>
    <message>
        <source>the photo&apos;s data ends before its last block</source>
        <translation>사진의 데이터가 마지막 블록 전에 끝납니다</translation>
    </message>
    <message>
        <source>the lower %1 % is lost</source>
        <translation>아래쪽 %1 %가 손실되었습니다</translation>
    </message>
    <message>
        <source>no damage was found in the photo&apos;s structure or data</source>
        <translation>사진의 구조나 데이터에서 손상이 발견되지 않았습니다</translation>
    </message>
    <message>
        <source>only part of its first scan survives, the photo is blurred</source>
        <translation>첫 번째 스캔의 일부만 남아 있어 사진이 흐릿합니다</translation>
    </message>
    <message>
        <source>only part of the first of its %1 scans survives, the photo is blurred</source>
        <translation>스캔 %1개 중 첫 번째 스캔의 일부만 남아 있어 사진이 흐릿합니다</translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive, the photo is blurred</source>
        <translation>스캔 %2개 중 처음 %1개만 남아 있어 사진이 흐릿합니다</translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive whole, the photo is blurred</source>
        <translation>스캔 %2개 중 처음 %1개만 온전히 남아 있어 사진이 흐릿합니다</translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive, the photo is blurred</source>
        <translation>스캔 %2개 중 %1개만 남아 있어 사진이 흐릿합니다</translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive whole, the photo is blurred</source>
        <translation>스캔 %2개 중 %1개만 온전히 남아 있어 사진이 흐릿합니다</translation>
    </message>
    <message>
        <source>only %1 scans survive, the photo&apos;s finer detail is lost (blurred)</source>
        <translation>스캔이 %1개만 남아 있어 사진의 세부 묘사가 손실되었습니다(흐릿함)</translation>
    </message>
    <message>
        <source>only %1 scans survive whole, the photo&apos;s finer detail is lost (blurred)</source>
        <translation>온전히 남아 있는 스캔이 %1개뿐이라 사진의 세부 묘사가 손실되었습니다(흐릿함)</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo (the lower 100 %)</source>
        <translation>사진 전체에서 굵은 세부 묘사가 손실되었습니다(아래쪽 100 %)</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo</source>
        <translation>사진 전체에서 굵은 세부 묘사가 손실되었습니다</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo, which is off from row %1 (the lower %2 %)</source>
        <translation>사진 전체에서 굵은 세부 묘사가 손실되어 %1행부터 어긋납니다(아래쪽 %2 %)</translation>
    </message>
    <message>
        <source>%1 of its scans survive only above row %2, the photo is blurred below it (the lower %3 %)</source>
        <translation>스캔 %1개는 %2행 위쪽만 남아 있어 그 아래의 사진이 흐릿합니다(아래쪽 %3 %)</translation>
    </message>
    <message>
        <source>%1 of its scans do not decode with their tables, noise lies over the photo</source>
        <translation>스캔 %1개가 해당 테이블로 디코딩되지 않아 사진에 노이즈가 덮여 있습니다</translation>
    </message>
    <message>
        <source>the lower %1 % is in wrong colours</source>
        <translation>아래쪽 %1 %의 색이 잘못되었습니다</translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are in wrong colours</source>
        <translation>%3행 중 %1-%2행의 색이 잘못되었습니다</translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are lost</source>
        <translation>%3행 중 %1-%2행이 손실되었습니다</translation>
    </message>
    <message>
        <source>the other picture of its stereo pair</source>
        <translation>스테레오 쌍의 다른 쪽 이미지</translation>
    </message>
    <message>
        <source>picture %1 of its multi-picture index (an HDR gain map or another view)</source>
        <translation>다중 이미지 색인의 이미지 %1(HDR 게인 맵 또는 다른 시점)</translation>
    </message>
    <message>
        <source>its picture</source>
        <translation>기본 이미지</translation>
    </message>
    <message>
        <source>its HDR gain map</source>
        <translation>HDR 게인 맵</translation>
    </message>
    <message>
        <source>an auxiliary picture</source>
        <translation>보조 이미지</translation>
    </message>
    <message>
        <source>its thumbnail</source>
        <translation>축소판</translation>
    </message>
    <message>
        <source>its EXIF data</source>
        <translation>EXIF 데이터</translation>
    </message>
    <message>
        <source>its XMP data</source>
        <translation>XMP 데이터</translation>
    </message>
    <message>
        <source>its ICC profile</source>
        <translation>ICC 프로필</translation>
    </message>
    <message>
        <source>its Photoshop data</source>
        <translation>Photoshop 데이터(IPTC)</translation>
    </message>
    <message>
        <source>its comment</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>its rotation</source>
        <translation>회전 방향</translation>
    </message>
    <message>
        <source>taken from the sample: %1</source>
        <translation>샘플에서 가져옴: %1</translation>
    </message>
    <message>
        <source>its quantization tables</source>
        <translation>양자화 테이블</translation>
    </message>
    <message>
        <source>its frame header</source>
        <translation>프레임 헤더</translation>
    </message>
    <message>
        <source>its Huffman tables</source>
        <translation>허프만 테이블</translation>
    </message>
    <message>
        <source>its restart interval</source>
        <translation>재시작 간격</translation>
    </message>
    <message>
        <source>its scan header</source>
        <translation>스캔 헤더</translation>
    </message>
    <message>
        <source>its picture may be decoded with the sample&apos;s settings, not its own</source>
        <translation>이미지가 자체 설정이 아닌 샘플의 설정으로 디코딩되었을 수 있습니다</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its picture settings are not the photo&apos;s (no tile of the picture decodes whole with them)</source>
        <translation>샘플이 이 사진에 맞지 않습니다: 샘플의 이미지 설정은 사진의 설정이 아닙니다(그 설정으로는 이미지의 어떤 타일도 온전히 디코딩되지 않습니다)</translation>
    </message>
    <message>
        <source>item %1 (%2)</source>
        <translation>항목 %1(%2)</translation>
    </message>
    <message>
        <source>%1 is damaged (tile %2 of %3)</source>
        <translation>%1이(가) 손상되었습니다(타일 %3개 중 %2번 타일)</translation>
    </message>
    <message>
        <source>%1 is damaged (tiles %2 of %3)</source>
        <translation>%1이(가) 손상되었습니다(타일 %3개 중 %2번 타일)</translation>
    </message>
    <message>
        <source>%1 is damaged or lost</source>
        <translation>%1이(가) 손상되었거나 손실되었습니다</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1이(가) 손상되었습니다</translation>
    </message>
    <message>
        <source>%1 is saved on its own</source>
        <translation>%1은(는) 따로 저장됩니다</translation>
    </message>
    <message>
        <source>not found in the file: %1</source>
        <translation>파일에서 찾지 못했습니다: %1</translation>
    </message>
    <message>
        <source>sample: %1</source>
        <translation>샘플: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>fennolite::ReferenceFileDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample JPEG:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;샘플 JPEG 추가:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>Apply to all JPEG of same format.</source>
        <translation>같은 형식의 모든 JPEG에 적용합니다.</translation>
    </message>
    <message>
        <source>Add a sample HEIC :</source>
        <translation>샘플 HEIC 추가 :</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>샘플 JPEG 추가:</translation>
    </message>
    <message>
        <source>Sample file</source>
        <translation>샘플 파일</translation>
    </message>
</context>
<context>
    <name>fennolite::RepairPage</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Show Thumbnail</source>
        <translation>축소판 표시</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>복구된 파일 저장</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> 파일 이름</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> 유형</translation>
    </message>
    <message>
        <source> Resolution</source>
        <translation> 해상도</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Repaired photos</source>
        <translation>복구된 사진</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
</context>
<context>
    <name>fennolite::RepairRun</name>
    <message>
        <source>Not changed: %1</source>
        <translation>변경 없음: %1</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>복구됨</translation>
    </message>
    <message>
        <source>Repaired: the lower %1 % is lost</source>
        <translation>복구됨: 아래쪽 %1 %가 손실됨</translation>
    </message>
    <message>
        <source>Repaired: %1</source>
        <translation>복구됨: %1</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>빈 파일</translation>
    </message>
    <message>
        <source>Not a photo</source>
        <translation>사진이 아님</translation>
    </message>
    <message>
        <source>Not repaired</source>
        <translation>복구되지 않음</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>복구되지 않음: %1</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>'복구된 파일 저장'을 클릭하면 복구된 사진을 모두 저장합니다. 파일을 클릭하면 미리 볼 수 있습니다. </translation>
    </message>
    <message>
        <source>Repairing selected photos</source>
        <translation>선택한 사진 복구 중</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>사진 수와 파일 크기에 따라 시간이 걸릴 수 있습니다. 작업이 끝날 때까지 기다려 주세요.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Repair process stopped.</source>
        <translation>복구가 중지되었습니다.</translation>
    </message>
    <message>
        <source>Repair with the sample failed.</source>
        <translation>샘플로 복구하지 못했습니다.</translation>
    </message>
    <message>
        <source>Repair with the sample failed for %1 of %2 photos.</source>
        <translation>샘플로 복구하지 못한 사진: %2장 중 %1장</translation>
    </message>
    <message>
        <source>Repair process completed.</source>
        <translation>복구가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>고급 복구</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>중단됨</translation>
    </message>
    <message>
        <source>The preview of this HEIC file is not supported.</source>
        <translation>이 HEIC 파일은 미리 볼 수 없습니다.</translation>
    </message>
    <message>
        <source>Click a repaired file to preview it.</source>
        <translation>복구된 파일을 클릭하면 미리 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Row action of %1</source>
        <translation>%1 행 작업</translation>
    </message>
    <message>
        <source>Repair Stopped</source>
        <translation>복구 중지됨</translation>
    </message>
    <message>
        <source>Repair process stopped.

The photos repaired before the stop are listed and can be saved.</source>
        <translation>복구가 중지되었습니다.

중지 전에 복구된 사진이 목록에 있으며 저장할 수 있습니다.</translation>
    </message>
    <message>
        <source>Repair Failed</source>
        <translation>복구 실패</translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation>복구 완료</translation>
    </message>
    <message>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>복구가 완료되었습니다.

축소판이 있으면 '파일이름_Tx'로 표시됩니다.
축소판은 큰 JPEG의 작은 이미지입니다.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>%1 of %2 image(s) could not be saved:</source>
        <translation>이미지 %2개 중 %1개를 저장할 수 없습니다:</translation>
    </message>
</context>
<context>
    <name>fennolite::SavingFinishDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>여기를 클릭</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to open containing folder.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;폴더 열기&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Saving Complete</source>
        <translation>저장 완료</translation>
    </message>
    <message>
        <source>Image(s) saved successfully.</source>
        <translation>이미지를 저장했습니다.</translation>
    </message>
    <message>
        <source>to open containing folder.</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Open the saved folder</source>
        <translation>저장된 폴더 열기</translation>
    </message>
</context>
<context>
    <name>fennolite::StopDlg</name>
    <message>
        <source>Stop Repair</source>
        <translation>복구 중지</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. Photos already repaired are kept.</source>
        <translation>이 시점부터 작업을 다시 시작할 수 없습니다. 이미 복구된 사진은 유지됩니다.</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>현재 작업을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>fennolite::repairFinishDialog</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation>복구 완료</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
</TS>
