<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>AboutDlg</name>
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
        <source>O.S.</source>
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
        <source>© Veltran Data Recovery. All rights reserved.</source>
        <translation>© Veltran Data Recovery. 모든 권리 보유.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>The licence agreement could not be found in the program&apos;s folder.</source>
        <translation>프로그램 폴더에서 사용권 계약을 찾을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MoreToolsWdgt</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>추가 도구</translation>
    </message>
    <message>
        <source>Drive Monitor</source>
        <translation>드라이브 모니터</translation>
    </message>
    <message>
        <source>Photo Repair</source>
        <translation>사진 복구</translation>
    </message>
    <message>
        <source>Video Repair</source>
        <translation>비디오 복구</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Check the health of your disk.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;디스크 상태를 확인합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Repair corrupt photos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;손상된 사진을 복구합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Repair corrupt videos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;손상된 비디오를 복구합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>지금 시작</translation>
    </message>
    <message>
        <source>%1 could not be started. It is not installed in the folder of this program.</source>
        <translation>%1을(를) 시작할 수 없습니다. 이 프로그램 폴더에 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The document of %1 could not be found in the folder of this program.</source>
        <translation>이 프로그램 폴더에서 %1 문서를 찾을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DeepScanInfoDlg</name>
    <message>
        <source>Deep Scan</source>
        <translation>정밀 검사</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&apos;Deep Scan&apos; needs to be run to list deleted data. This step will clear the already displayed scan results.&lt;/p&gt;&lt;p&gt;Do you want to run &apos;Deep Scan&apos; to list deleted data?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;삭제된 데이터를 나열하려면 &apos;정밀 검사&apos;를 실행해야 합니다. 이 단계에서 이미 표시된 검사 결과가 지워집니다.&lt;/p&gt;&lt;p&gt;&apos;정밀 검사&apos;를 실행하여 삭제된 데이터를 나열하시겠습니까?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FileMask</name>
    <message>
        <source>Deleted List</source>
        <translation>삭제됨</translation>
    </message>
</context>
</TS>
