<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>repair::AboutDlg</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>제품 정보</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>시스템 정보</translation>
    </message>
    <message>
        <source>O. S.</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>View User License</source>
        <translation>사용권 계약 보기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Copyright © Veltran. All rights reserved.</source>
        <translation>Copyright © Veltran. 모든 권리 보유.</translation>
    </message>
</context>
<context>
    <name>repair::OpenForUser</name>
    <message>
        <source>The licence agreement is not in the program&apos;s folder:
%1</source>
        <translation>사용권 계약서가 프로그램 폴더에 없습니다:
%1</translation>
    </message>
    <message>
        <source>No program on this computer could open it. Open it by hand:
%1</source>
        <translation>이 컴퓨터의 어떤 프로그램도 열 수 없습니다. 직접 여십시오:
%1</translation>
    </message>
</context>
<context>
    <name>repair::QDownloadApp</name>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>파일 다운로드 중</translation>
    </message>
    <message>
        <source>The update is checked for its signature before it is installed.</source>
        <translation>업데이트는 설치 전에 서명이 확인됩니다.</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>다운로드 진행률</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>다운로드 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>경과 시간: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> 초 </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB 복사됨) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>전송 속도: </translation>
    </message>
    <message>
        <source> KB/sec</source>
        <translation> KB/초</translation>
    </message>
</context>
<context>
    <name>repair::QShowUpdate</name>
    <message>
        <source>A new minor update </source>
        <translation>새 마이너 업데이트 </translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation>새 메이저 릴리스 </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> 을(를) 사용할 수 있습니다. 계속하려면 업데이트를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update details</source>
        <translation>업데이트 세부 정보</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>repair::UpdateFlow</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>사용 가능한 업데이트가 없습니다.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>업데이트 확인에 실패했습니다.</translation>
    </message>
    <message>
        <source>Update failed 

 The downloaded update could not be started.</source>
        <translation>업데이트 실패 

 다운로드한 업데이트를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Update failed 

 </source>
        <translation>업데이트 실패 

 </translation>
    </message>
</context>
<context>
    <name>update::TransferWorker</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>서버가 제때 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not allowed.</source>
        <translation>서버가 허용되지 않은 주소로 리디렉션했습니다.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>취소되었습니다.</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>서버가 예상보다 많은 데이터를 보냈습니다.</translation>
    </message>
    <message>
        <source>The download could not be written: %1</source>
        <translation>다운로드를 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>서버가 상태 %1(으)로 응답했습니다.</translation>
    </message>
    <message>
        <source>The download is incomplete.</source>
        <translation>다운로드가 완료되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>update::UpdateEngine</name>
    <message>
        <source>No update address is configured.</source>
        <translation>업데이트 주소가 구성되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address.</source>
        <translation>업데이트 주소가 안전한 (https) 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>The installed version is not known.</source>
        <translation>설치된 버전을 알 수 없습니다.</translation>
    </message>
    <message>
        <source>The installation holds no key to check the update with.</source>
        <translation>설치에 업데이트를 확인할 키가 없습니다.</translation>
    </message>
    <message>
        <source>The download folder %1 could not be prepared.</source>
        <translation>다운로드 폴더 %1을(를) 준비할 수 없습니다.</translation>
    </message>
    <message>
        <source>The version information on the server is empty.</source>
        <translation>서버의 버전 정보가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>다운로드가 불완전하여 업데이트에 실패했습니다.</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by the publisher.</source>
        <translation>다운로드한 업데이트에 게시자의 서명이 없습니다.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>취소되었습니다.</translation>
    </message>
</context>
</TS>
