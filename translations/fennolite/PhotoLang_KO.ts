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
        <source>Repaired</source>
        <translation>복구됨</translation>
    </message>
    <message>
        <source>Extracted</source>
        <translation>추출됨</translation>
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
