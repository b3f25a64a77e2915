<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>ShellPage</name>
    <message>
        <source>What To Recover</source>
        <translation>復元する対象</translation>
    </message>
    <message>
        <source>Recover From</source>
        <translation>復元元</translation>
    </message>
    <message>
        <source>Create Recovery Drive</source>
        <translation>回復ドライブの作成</translation>
    </message>
    <message>
        <source>Resume Recovery</source>
        <translation>復元の再開</translation>
    </message>
    <message>
        <source>Create Image</source>
        <translation>イメージの作成</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>イメージから復元</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>全般設定</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>Scan Results</source>
        <translation>スキャン結果</translation>
    </message>
    <message>
        <source>Search Lost Partitions</source>
        <translation>消失したパーティションの検索</translation>
    </message>
    <message>
        <source>Partitions Found</source>
        <translation>見つかったパーティション</translation>
    </message>
    <message>
        <source>Creating Image</source>
        <translation>イメージを作成中</translation>
    </message>
    <message>
        <source>Virtual Machine Disks</source>
        <translation>仮想マシン ディスク</translation>
    </message>
    <message>
        <source>Virtual Disk Drives</source>
        <translation>仮想ディスク ドライブ</translation>
    </message>
    <message>
        <source>RAID Reconstruction</source>
        <translation>RAID の再構築</translation>
    </message>
    <message>
        <source>RAID Recovery</source>
        <translation>RAID の復元</translation>
    </message>
    <message>
        <source>Hash Settings</source>
        <translation>ハッシュ設定</translation>
    </message>
    <message>
        <source>Calculate Hash</source>
        <translation>ハッシュの計算</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>ケースを読み込む</translation>
    </message>
    <message>
        <source>NAS Recovery</source>
        <translation>NAS の復元</translation>
    </message>
    <message>
        <source>Hash Results</source>
        <translation>ハッシュ結果</translation>
    </message>
    <message>
        <source>Case Disk Image</source>
        <translation>ケースのディスク イメージ</translation>
    </message>
    <message>
        <source>Case Drives</source>
        <translation>ケースのドライブ</translation>
    </message>
    <message>
        <source>Case Details</source>
        <translation>ケースの詳細</translation>
    </message>
    <message>
        <source>Imaging Options</source>
        <translation>イメージ作成オプション</translation>
    </message>
    <message>
        <source>Case Imaging</source>
        <translation>ケースのイメージ作成</translation>
    </message>
    <message>
        <source>Find File By Hash</source>
        <translation>ハッシュでファイルを検索</translation>
    </message>
    <message>
        <source>Verify Image By Hash</source>
        <translation>ハッシュでイメージを検証</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>その他のツール</translation>
    </message>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Veltran ラボ サービス</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Recover Non Boot PC</source>
        <translation>起動しない PC の復元</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Submit Support Ticket</source>
        <translation>サポート チケットの送信</translation>
    </message>
    <message>
        <source>Include the name of the scanned drive in the ticket?</source>
        <translation>スキャンしたドライブの名前をチケットに含めますか?</translation>
    </message>
    <message>
        <source>It can contain a disk serial number or a folder path. Without your Yes it is not sent.</source>
        <translation>ディスクのシリアル番号やフォルダーのパスが含まれることがあります。「はい」を選ばない限り送信されません。</translation>
    </message>
</context>
<context>
    <name>ShellActionBar</name>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
</TS>
