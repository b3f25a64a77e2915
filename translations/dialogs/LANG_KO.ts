<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
    <context>
        <name>FullVersionDlg</name>
        <message>
            <source>Preview</source>
            <translation>미리 보기</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>계속</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>이 메시지를 다시 표시하지 않음</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Generating preview of files with size more than 25 MB will take some time.&lt;/p&gt;&lt;p&gt;Click 'Proceed' to preview file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;25MB보다 큰 파일은 미리 보기를 만드는 데 시간이 걸립니다.&lt;/p&gt;&lt;p&gt;&apos;계속&apos;을 클릭하면 미리 보기를 표시합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>ImageCreatedMessageDlg</name>
        <message>
            <source>Image Created</source>
            <translation>이미지 생성됨</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Imaging Successful</source>
            <translation>이미징 성공</translation>
        </message>
        <message>
            <source>Image created successfully.</source>
            <translation>이미지를 만들었습니다.</translation>
        </message>
        <message>
            <source>Imaging Aborted</source>
            <translation>이미징 중단됨</translation>
        </message>
        <message>
            <source>Image Aborted.</source>
            <translation>이미지 만들기가 중단되었습니다.</translation>
        </message>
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
        <name>LowMemoryDlgBase</name>
        <message>
            <source>Low Memory</source>
            <translation>메모리 부족</translation>
        </message>
    </context>
    <context>
        <name>MemoryWarnConfirm</name>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The software will continue to scan but may terminate abruptly due to low memory.&lt;/p&gt;&lt;p&gt;In case program terminates, run the scan on a different computer with more memory (RAM).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;검사는 계속되지만 메모리가 부족하여 갑자기 종료될 수 있습니다.&lt;/p&gt;&lt;p&gt;프로그램이 종료되면 메모리(RAM)가 더 많은 다른 컴퓨터에서 검사하십시오.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>MemoryWarning</name>
        <message>
            <source>Continue</source>
            <translation>계속</translation>
        </message>
        <message>
            <source>Abort Scan</source>
            <translation>검사 중단</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Computer is low on memory.&lt;/p&gt;&lt;p&gt;To restore enough memory for program to work correctly, you may close all open applications. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;컴퓨터의 메모리가 부족합니다.&lt;/p&gt;&lt;p&gt;프로그램이 올바르게 작동할 메모리를 확보하려면 열려 있는 모든 응용 프로그램을 닫으십시오. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>RawRecoveryMessage</name>
        <message>
            <source>Confirm Physical Disk Scan</source>
            <translation>물리 디스크 검사 확인</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>계속</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In this case, selected physical disk will be scanned using the file signatures.&lt;/p&gt;&lt;p&gt;Scan results will show file names as a combination of alphanumeric characters in place of original names.&lt;/p&gt;&lt;p&gt;This option is useful when no other recovery option is successful. It is highly recommended to scan ‘Connected Drives’ before scanning a physical disk.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;선택한 물리 디스크를 파일 서명으로 검사합니다.&lt;/p&gt;&lt;p&gt;검사 결과에는 원래 이름 대신 영문자와 숫자를 조합한 파일 이름이 표시됩니다.&lt;/p&gt;&lt;p&gt;이 옵션은 다른 복구 방법이 모두 실패할 때 유용합니다. 물리 디스크를 검사하기 전에 &apos;연결된 드라이브&apos;를 먼저 검사하는 것이 좋습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>SaveMessageWdgt</name>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data saved successfully at the selected destination.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;선택한 대상에 데이터를 저장했습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>View Data</source>
            <translation>데이터 보기</translation>
        </message>
        <message>
            <source>View Hash</source>
            <translation>해시 보기</translation>
        </message>
    </context>
    <context>
        <name>SwitchToDeepScanDialog</name>
        <message>
            <source>Deep Scan</source>
            <translation>정밀 검사</translation>
        </message>
        <message>
            <source>Switching to deep scan...</source>
            <translation>정밀 검사로 전환하는 중...</translation>
        </message>
        <message>
            <source>No data found in quick scan!</source>
            <translation>빠른 검사에서 데이터를 찾지 못했습니다!</translation>
        </message>
        <message>
            <source>Switching to deep scan to find data in selected drive.</source>
            <translation>선택한 드라이브에서 데이터를 찾기 위해 정밀 검사로 전환합니다.</translation>
        </message>
    </context>
<context>
    <name>QObject</name>
    <message>
        <source>Total </source>
        <translation>합계 </translation>
    </message>
    <message>
        <source> in </source>
        <translation> / </translation>
    </message>
    <message>
        <source> Files</source>
        <translation> 파일</translation>
    </message>
    <message>
        <source> Folders</source>
        <translation> 폴더</translation>
    </message>
</context>
    <context>
        <name>LabConsultDlgForBadSectorData</name>
        <message>
            <source>Bad Sectors Found</source>
            <translation>불량 섹터 발견</translation>
        </message>
        <message>
            <source>Go to Lab Services</source>
            <translation>랩 서비스로 이동</translation>
        </message>
        <message>
            <source>Continue Scan</source>
            <translation>검사 계속</translation>
        </message>
        <message>
            <source>Abort Scan</source>
            <translation>검사 중단</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Many sectors of the drive could not be read.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The drive may be physically damaged, and scanning it further can make the damage worse. Our data recovery lab can recover data from damaged drives.&lt;/p&gt;&lt;p&gt;Do you wish to continue the scan?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;드라이브의 많은 섹터를 읽을 수 없습니다.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;드라이브가 물리적으로 손상되었을 수 있으며 계속 검사하면 손상이 심해질 수 있습니다. 당사 데이터 복구 연구소에서 손상된 드라이브의 데이터를 복구할 수 있습니다.&lt;/p&gt;&lt;p&gt;검사를 계속하시겠습니까?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>BitlockerDlg</name>
        <message>
            <source>Enter Bitlocker Password/Recovery Key</source>
            <translation>암호/복구 키</translation>
        </message>
        <message>
            <source>Select Bitlocker Startup Key (.BEK)</source>
            <translation>시동 키(.BEK)</translation>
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
            <source>Recover Data</source>
            <translation>데이터 복구</translation>
        </message>
        <message>
            <source>Show Password</source>
            <translation>암호 표시</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>찾아보기</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>파일 열기</translation>
        </message>
    </context>
    <context>
        <name>ExtendedMessageDlg</name>
        <message>
            <source>Yes</source>
            <translation>예</translation>
        </message>
        <message>
            <source>No</source>
            <translation>아니요</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
</TS>
