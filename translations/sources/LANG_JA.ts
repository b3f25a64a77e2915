<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>CCreateDiskDriveList</name>
    <message>
        <source>Local Disk</source>
        <translation>ローカル ディスク</translation>
    </message>
    <message>
        <source>Lost Drive</source>
        <translation>失われたドライブ</translation>
    </message>
    <message>
        <source>Linux Disk</source>
        <translation>Linux ディスク</translation>
    </message>
    <message>
        <source>Untitled FAT</source>
        <translation>名前なし FAT</translation>
    </message>
    <message>
        <source>Dynamic Volume</source>
        <translation>ダイナミック ボリューム</translation>
    </message>
    <message>
        <source>Synology Disk</source>
        <translation>Synology ディスク</translation>
    </message>
    <message>
        <source>QNAP Disk</source>
        <translation>QNAP ディスク</translation>
    </message>
    <message>
        <source>Asustor Disk</source>
        <translation>Asustor ディスク</translation>
    </message>
</context>
<context>
    <name>RecoverFromWdgt</name>
    <message>
        <source>Recover From</source>
        <translation>復元元</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>接続されているドライブ</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>物理ディスク</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>ディープ スキャン</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>名前のないディスク</translation>
    </message>
    <message>
        <source>000000000000</source>
        <translation>000000000000</translation>
    </message>
    <message>
        <source>Free space : </source>
        <translation>空き領域: </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source> available</source>
        <translation> 利用可能</translation>
    </message>
    <message>
        <source> free of </source>
        <translation> 空き / </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>温度: </translation>
    </message>
    <message>
        <source>Health: Good</source>
        <translation>状態: 良好</translation>
    </message>
    <message>
        <source>Health: Bad</source>
        <translation>状態: 不良</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART: 非対応</translation>
    </message>
    <message>
        <source>Choose a source to scan for data.</source>
        <translation>データをスキャンするソースを選択してください。</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>ドライブ一覧を更新しています。お待ちください...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>ドライブを更新中</translation>
    </message>
</context>
<context>
    <name>QRemovableRecovery</name>
    <message>
        <source>Click 'Scan Now' to recover photo, audio &amp; video files from removable media.</source>
        <translation>[今すぐスキャン] をクリックすると、リムーバブル メディアから写真、オーディオ、ビデオを復元します。</translation>
    </message>
    <message>
        <source>Media Type : Removable</source>
        <translation>メディアの種類: リムーバブル</translation>
    </message>
    <message>
        <source>Scan Now</source>
        <translation>今すぐスキャン</translation>
    </message>
    <message>
        <source>View all drive list</source>
        <translation>すべてのドライブを表示</translation>
    </message>
    <message>
        <source>Recover Photo, Audio &amp; Video</source>
        <translation>写真、オーディオ、ビデオ</translation>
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
        <translation>復元する対象</translation>
    </message>
    <message>
        <source>Recover Everything</source>
        <translation>すべてを復元</translation>
    </message>
    <message>
        <source>Customize Your Scan</source>
        <translation>スキャンのカスタマイズ</translation>
    </message>
    <message>
        <source>All Data</source>
        <translation>すべてのデータ</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>ドライブ一覧を更新しています。お待ちください...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>ドライブを更新中</translation>
    </message>
</context>
<context>
    <name>CreateRecoveryDriveWdgt</name>
    <message>
        <source>Recover Data From Non Booting PC</source>
        <translation>起動しない PC からデータを復元</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>The recovery drive tool is not available on this system. Create a bootable medium with your distribution's tools and run this program from it.</source>
        <translation>このシステムでは回復ドライブ ツールを使用できません。ディストリビューションのツールで起動可能なメディアを作成し、そこからこのプログラムを実行してください。</translation>
    </message>
</context>
<context>
    <name>CreateRecoveryDriveWidget</name>
    <message>
        <source>Create a recovery drive to recover data from a non booting computer.</source>
        <translation>起動しないコンピューターからデータを復元するには、回復ドライブを作成します。</translation>
    </message>
    <message>
        <source>You need to connect an external USB storage to create the recovery drive.</source>
        <translation>回復ドライブを作成するには、外付け USB ストレージを接続する必要があります。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to Create Recovery Drive.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;回復ドライブを作成します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>クリック</translation>
    </message>
</context>
    <context>
        <name>RecoverFromWdgt</name>
        <message>
            <source>Validating encrypted drive. Please wait...</source>
            <translation>暗号化されたドライブを検証しています。お待ちください...</translation>
        </message>
        <message>
            <source>Recover Data</source>
            <translation>データの復元</translation>
        </message>
        <message>
            <source>Failed Scan</source>
            <translation>スキャン失敗</translation>
        </message>
        <message>
            <source>Failed to scan encrypted drive.</source>
            <translation>暗号化されたドライブをスキャンできませんでした。</translation>
        </message>
        <message>
            <source>Failed to validate the structure of BitLocker encrypted drive. Either the drive structure is corrupted or the password is invalid.</source>
            <translation>BitLocker で暗号化されたドライブの構造を検証できませんでした。ドライブの構造が破損しているか、パスワードが正しくありません。</translation>
        </message>
    </context>
</TS>
