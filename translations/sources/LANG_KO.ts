<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>CCreateDiskDriveList</name>
    <message>
        <source>Local Disk</source>
        <translation>로컬 디스크</translation>
    </message>
    <message>
        <source>Lost Drive</source>
        <translation>손실된 드라이브</translation>
    </message>
    <message>
        <source>Linux Disk</source>
        <translation>Linux 디스크</translation>
    </message>
    <message>
        <source>Untitled FAT</source>
        <translation>이름 없는 FAT</translation>
    </message>
    <message>
        <source>Dynamic Volume</source>
        <translation>동적 볼륨</translation>
    </message>
    <message>
        <source>Synology Disk</source>
        <translation>Synology 디스크</translation>
    </message>
    <message>
        <source>QNAP Disk</source>
        <translation>QNAP 디스크</translation>
    </message>
    <message>
        <source>Asustor Disk</source>
        <translation>Asustor 디스크</translation>
    </message>
</context>
<context>
    <name>RecoverFromWdgt</name>
    <message>
        <source>Recover From</source>
        <translation>복구 위치</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>연결된 드라이브</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>물리 디스크</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>정밀 검사</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>이름 없는 디스크</translation>
    </message>
    <message>
        <source>000000000000</source>
        <translation>000000000000</translation>
    </message>
    <message>
        <source>Free space : </source>
        <translation>사용 가능한 공간: </translation>
    </message>
    <message>
        <source> of </source>
        <translation> 중 </translation>
    </message>
    <message>
        <source> available</source>
        <translation> 여유</translation>
    </message>
    <message>
        <source> free of </source>
        <translation> 사용 가능 / </translation>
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
        <source>SMART: Not Supported</source>
        <translation>SMART: 지원되지 않음</translation>
    </message>
    <message>
        <source>Choose a source to scan for data.</source>
        <translation>데이터를 검사할 원본을 선택하십시오.</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>드라이브 목록을 새로 고치는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>드라이브 새로 고침</translation>
    </message>
</context>
<context>
    <name>QRemovableRecovery</name>
    <message>
        <source>Click 'Scan Now' to recover photo, audio &amp; video files from removable media.</source>
        <translation>&apos;지금 검사&apos;를 클릭하면 이동식 미디어에서 사진, 오디오, 비디오 파일을 복구합니다.</translation>
    </message>
    <message>
        <source>Media Type : Removable</source>
        <translation>미디어 유형: 이동식</translation>
    </message>
    <message>
        <source>Scan Now</source>
        <translation>지금 검사</translation>
    </message>
    <message>
        <source>View all drive list</source>
        <translation>모든 드라이브 보기</translation>
    </message>
    <message>
        <source>Recover Photo, Audio &amp; Video</source>
        <translation>사진, 오디오, 비디오 복구</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
<context>
    <name>WhatToRecoverWdgt</name>
    <message>
        <source>What To Recover</source>
        <translation>복구할 항목</translation>
    </message>
    <message>
        <source>Recover Everything</source>
        <translation>모두 복구</translation>
    </message>
    <message>
        <source>Customize Your Scan</source>
        <translation>검사 사용자 지정</translation>
    </message>
    <message>
        <source>All Data</source>
        <translation>모든 데이터</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>드라이브 목록을 새로 고치는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>드라이브 새로 고침</translation>
    </message>
</context>
<context>
    <name>CreateRecoveryDriveWdgt</name>
    <message>
        <source>Recover Data From Non Booting PC</source>
        <translation>부팅되지 않는 PC에서 데이터 복구</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>The recovery drive tool is not available on this system. Create a bootable medium with your distribution's tools and run this program from it.</source>
        <translation>이 시스템에서는 복구 드라이브 도구를 사용할 수 없습니다. 배포판의 도구로 부팅 가능한 미디어를 만들고 거기에서 이 프로그램을 실행하십시오.</translation>
    </message>
</context>
<context>
    <name>CreateRecoveryDriveWidget</name>
    <message>
        <source>Create a recovery drive to recover data from a non booting computer.</source>
        <translation>부팅되지 않는 컴퓨터에서 데이터를 복구하려면 복구 드라이브를 만드십시오.</translation>
    </message>
    <message>
        <source>You need to connect an external USB storage to create the recovery drive.</source>
        <translation>복구 드라이브를 만들려면 외장 USB 저장 장치를 연결해야 합니다.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to Create Recovery Drive.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;복구 드라이브를 만듭니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>클릭</translation>
    </message>
</context>
    <context>
        <name>RecoverFromWdgt</name>
        <message>
            <source>Validating encrypted drive. Please wait...</source>
            <translation>암호화된 드라이브를 확인하는 중입니다. 잠시 기다려 주십시오...</translation>
        </message>
        <message>
            <source>Recover Data</source>
            <translation>데이터 복구</translation>
        </message>
        <message>
            <source>Failed Scan</source>
            <translation>검사 실패</translation>
        </message>
        <message>
            <source>Failed to scan encrypted drive.</source>
            <translation>암호화된 드라이브를 검사하지 못했습니다.</translation>
        </message>
        <message>
            <source>Failed to validate the structure of BitLocker encrypted drive. Either the drive structure is corrupted or the password is invalid.</source>
            <translation>BitLocker 암호화 드라이브의 구조를 확인하지 못했습니다. 드라이브 구조가 손상되었거나 암호가 잘못되었습니다.</translation>
        </message>
    </context>
</TS>
