<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>QCheckUpdate</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:12pt; font-weight:600;"&gt;Checking For Update ...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:12pt; font-weight:600;"&gt;업데이트 확인 중...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>QShowUpdate</name>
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
        <translation>을(를) 사용할 수 있습니다. 계속하려면 [업데이트]를 클릭하십시오.</translation>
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
        <source>Message</source>
        <translation>메시지</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <source>Time Elapsed: </source>
        <translation>경과 시간: </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB 복사됨) </translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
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
        <source>Downloading Files</source>
        <translation>파일 다운로드 중</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>다운로드 진행 중...</translation>
    </message>
    <message>
        <source>No download address is set for this language.</source>
        <translation>이 언어에 대한 다운로드 주소가 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The downloaded update could not be started.</source>
        <translation>다운로드한 업데이트를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>업데이트 서버가 제때 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>다운로드가 완료되지 않아 업데이트에 실패했습니다.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>업데이트 실패</translation>
    </message>
</context>
</TS>
