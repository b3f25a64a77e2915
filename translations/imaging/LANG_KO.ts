<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>CreateImageWdgt</name>
    <message>
        <source>Create Image</source>
        <translation>이미지 만들기</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>물리 디스크</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>연결된 드라이브</translation>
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
        <source>Temperature: </source>
        <translation>온도: </translation>
    </message>
    <message>
        <source>Health: Good</source>
        <translation>상태: 양호</translation>
    </message>
    <message>
        <source>Health: Bad</source>
        <translation>상태: 나쁨</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>드라이브 목록을 새로 고치는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>드라이브 새로 고침</translation>
    </message>
    <message>
        <source>Choose a source to create an image.</source>
        <translation>이미지를 만들 원본을 선택하십시오.</translation>
    </message>
    <message>
        <source>Creating Media Image to Save</source>
        <translation>미디어 이미지 저장</translation>
    </message>
    <message>
        <source>Check File Path</source>
        <translation>파일 경로 확인</translation>
    </message>
    <message>
        <source>Exceeded limit of file name or file location.</source>
        <translation>파일 이름 또는 파일 위치가 제한을 초과했습니다.</translation>
    </message>
    <message>
        <source>Please use short file name or file location to create image.</source>
        <translation>더 짧은 파일 이름이나 위치를 사용하여 이미지를 만드십시오.</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>잘못된 대상</translation>
    </message>
    <message>
        <source>You are trying to save the image on the disk being imaged. Select a different disk to proceed.</source>
        <translation>이미지를 만드는 디스크에 이미지를 저장하려고 합니다. 계속하려면 다른 디스크를 선택하십시오.</translation>
    </message>
    <message>
        <source>You are trying to save the image on the same partition. Select a different partition to proceed.</source>
        <translation>같은 파티션에 이미지를 저장하려고 합니다. 계속하려면 다른 파티션을 선택하십시오.</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>공간 부족</translation>
    </message>
    <message>
        <source>Insufficient space at selected destination path.</source>
        <translation>선택한 대상 경로의 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Required Space: </source>
        <translation>필요한 공간: </translation>
    </message>
    <message>
        <source>Available Space: </source>
        <translation>사용 가능한 공간: </translation>
    </message>
    <message>
        <source>The selected folder cannot be written. Select a different folder.</source>
        <translation>선택한 폴더에 쓸 수 없습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>ImageCreationWdgt</name>
    <message>
        <source>Physical Disk:</source>
        <translation>물리 디스크:</translation>
    </message>
    <message>
        <source>CD:</source>
        <translation>CD:</translation>
    </message>
    <message>
        <source>Local Disk:</source>
        <translation>로컬 디스크:</translation>
    </message>
    <message>
        <source>Removable Disk:</source>
        <translation>이동식 디스크:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>이전으로 돌아가기</translation>
    </message>
    <message>
        <source>Creating Image</source>
        <translation>이미지 만드는 중</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>이미지에서 복구</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>스캔하여 파일을 복구할 이미지를 선택하십시오.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>파일 시스템</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Created image</source>
        <translation>만든 이미지</translation>
    </message>
    <message>
        <source>Source number</source>
        <translation>원본 번호</translation>
    </message>
    <message>
        <source>Disk:</source>
        <translation>디스크:</translation>
    </message>
    <message>
        <source>Start Sector:</source>
        <translation>시작 섹터:</translation>
    </message>
    <message>
        <source>End Sector:</source>
        <translation>끝 섹터:</translation>
    </message>
    <message>
        <source>Imaging in progress</source>
        <translation>이미지 생성 진행 중</translation>
    </message>
    <message>
        <source>Saving image at: </source>
        <translation>이미지 저장 위치: </translation>
    </message>
    <message>
        <source>Imaging process cannot be resumed from the current stage.</source>
        <translation>현재 단계에서는 이미지 생성을 다시 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you wish to abort the imaging process?</source>
        <translation>이미지 생성을 중단하시겠습니까?</translation>
    </message>
    <message>
        <source>Abort Imaging</source>
        <translation>이미지 생성 중단</translation>
    </message>
    <message>
        <source>Image saved at: </source>
        <translation>이미지 저장 위치: </translation>
    </message>
    <message>
        <source>Imaging Failed</source>
        <translation>이미지 생성 실패</translation>
    </message>
    <message>
        <source>The image could not be created.</source>
        <translation>이미지를 만들 수 없습니다.</translation>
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
        <source>Invalid Image</source>
        <translation>잘못된 이미지</translation>
    </message>
    <message>
        <source>Undefined Image Format</source>
        <translation>정의되지 않은 이미지 형식</translation>
    </message>
</context>
<context>
    <name>ImageDeepScanFrame</name>
    <message>
        <source>Deep Scan</source>
        <translation>정밀 검사</translation>
    </message>
    <message>
        <source>Enable in case of a severe corruption for a thorough scan</source>
        <translation>심각하게 손상된 경우 철저한 검사를 위해 사용하십시오</translation>
    </message>
</context>
<context>
    <name>RecoveryFromImage</name>
    <message>
        <source>Recover From Image</source>
        <translation>이미지에서 복구</translation>
    </message>
    <message>
        <source>Add image to the list</source>
        <translation>목록에 이미지 추가</translation>
    </message>
    <message>
        <source>Remove image from the list</source>
        <translation>목록에서 이미지 제거</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>스캔하여 파일을 복구할 이미지를 선택하십시오.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>날짜 및 시간</translation>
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
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Start sector</source>
        <translation>시작 섹터</translation>
    </message>
    <message>
        <source>Image kind</source>
        <translation>이미지 종류</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>이미지 파일</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>파일 시스템</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Please select a valid image (*.img) file that is created by Veltran Data Recovery.</source>
        <translation>Veltran Data Recovery로 만든 유효한 이미지(*.img) 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Please select a valid image (*.img) file that is created by Veltran Zudev Ororudod.</source>
        <translation>Veltran Zudev Ororudod로 만든 유효한 이미지(*.img) 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>잘못된 이미지</translation>
    </message>
    <message>
        <source>It is not a valid image file.</source>
        <translation>유효한 이미지 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Undefined Image Format</source>
        <translation>정의되지 않은 이미지 형식</translation>
    </message>
    <message>
        <source>There is no image to scan. Add an image to the list first.</source>
        <translation>스캔할 이미지가 없습니다. 먼저 목록에 이미지를 추가하십시오.</translation>
    </message>
</context>
<context>
    <name>SelectRegionDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Select Starting &amp;amp; Ending Sector OR Select Range on Scale below.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;시작 섹터와 끝 섹터를 선택하거나 아래 눈금에서 범위를 선택하십시오.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Starting Sector</source>
        <translation>시작 섹터</translation>
    </message>
    <message>
        <source>Ending Sector</source>
        <translation>끝 섹터</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SelectRegionDlg</name>
    <message>
        <source>Select Disk Segment</source>
        <translation>디스크 구간 선택</translation>
    </message>
    <message>
        <source>Invalid range selected.</source>
        <translation>잘못된 범위를 선택했습니다.</translation>
    </message>
    <message>
        <source>In case of invalid range, complete sectors will be selected by default.</source>
        <translation>범위가 잘못된 경우 기본적으로 전체 섹터가 선택됩니다.</translation>
    </message>
</context>
</TS>
