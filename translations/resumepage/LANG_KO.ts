<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source>Resume Recovery</source>
        <translation>복구 재개</translation>
    </message>
    <message>
        <source>Enter APFS Volume Password</source>
        <translation>APFS 볼륨 암호 입력</translation>
    </message>
    <message>
        <source>Select the scan information and click on 'Resume' to resume recovery.</source>
        <translation>검사 정보를 선택하고 &apos;재개&apos;를 클릭하여 복구를 재개하십시오.</translation>
    </message>
    <message>
        <source>Add scan information to the list</source>
        <translation>목록에 검사 정보 추가</translation>
    </message>
    <message>
        <source>Remove scan information from the list</source>
        <translation>목록에서 검사 정보 제거</translation>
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
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Checking connected drives...</source>
        <translation>연결된 드라이브 확인 중...</translation>
    </message>
    <message>
        <source>Refreshing list...</source>
        <translation>목록 새로 고치는 중...</translation>
    </message>
    <message>
        <source>Refreshing Drive List, Please wait...</source>
        <translation>드라이브 목록을 새로 고치는 중입니다. 잠시 기다려 주십시오...</translation>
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
        <source>Invalid Saved Scan</source>
        <translation>잘못된 저장 검사</translation>
    </message>
    <message>
        <source>It is not a valid scan file.</source>
        <translation>올바른 검사 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Data Forensic.</source>
        <translation>Veltran Data Forensic으로 만든 올바른 검사 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Forensic ToolKit.</source>
        <translation>Veltran Forensic ToolKit으로 만든 올바른 검사 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Data Recovery.</source>
        <translation>Veltran Data Recovery로 만든 올바른 검사 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Zudev Ororudod.</source>
        <translation>Veltran Zudev Ororudod로 만든 올바른 검사 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Incompatible Saved Scan</source>
        <translation>호환되지 않는 저장 검사</translation>
    </message>
    <message>
        <source>Selected scan information is incompatible as it was saved using an older version of the software. You need to rescan the drive to recover data.</source>
        <translation>선택한 검사 정보는 이전 버전의 소프트웨어로 저장되어 호환되지 않습니다. 데이터를 복구하려면 드라이브를 다시 검사해야 합니다.</translation>
    </message>
    <message>
        <source>Source Not Found</source>
        <translation>원본을 찾을 수 없음</translation>
    </message>
    <message>
        <source>Please make sure to connect the media whose scan information is being used for recovery.</source>
        <translation>복구에 사용할 검사 정보의 미디어를 연결하십시오.</translation>
    </message>
    <message>
        <source>If scan information is of an image file please verify that it is present at the same location.</source>
        <translation>검사 정보가 이미지 파일의 것이면 같은 위치에 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Drive/Media or Image Name : </source>
        <translation>드라이브/미디어 또는 이미지 이름 : </translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>QVN Scan</source>
        <translation>QVN Scan</translation>
    </message>
    <message>
        <source>QVM Scan</source>
        <translation>QVM Scan</translation>
    </message>
    <message>
        <source>SaveScanInformation</source>
        <translation>검사 정보 저장</translation>
    </message>
    <message>
        <source>Save Scan Information</source>
        <translation>검사 정보 저장</translation>
    </message>
    <message>
        <source>The scan information of this source cannot be saved.</source>
        <translation>이 원본의 검사 정보를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>잘못된 대상</translation>
    </message>
    <message>
        <source>You can't save on the partition from which you are recovering data. Select a different partition to proceed.</source>
        <translation>데이터를 복구하는 파티션에는 저장할 수 없습니다. 다른 파티션을 선택하십시오.</translation>
    </message>
    <message>
        <source>Saving scan information, Please wait...</source>
        <translation>검사 정보를 저장하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Save Scan Aborted</source>
        <translation>검사 저장 중단됨</translation>
    </message>
    <message>
        <source>Scan information saving aborted.</source>
        <translation>검사 정보 저장이 중단되었습니다.</translation>
    </message>
    <message>
        <source>Scan Saved</source>
        <translation>검사 저장됨</translation>
    </message>
    <message>
        <source>Scan information is saved successfully.</source>
        <translation>검사 정보를 저장했습니다.</translation>
    </message>
    <message>
        <source>Scan information could not be saved.</source>
        <translation>검사 정보를 저장할 수 없습니다.</translation>
    </message>
</context>
</TS>
