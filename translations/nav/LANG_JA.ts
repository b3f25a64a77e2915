<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>CustomRecoveryOptionWidget</name>
    <message>
        <source>What To Recover</source>
        <translation>復元する対象</translation>
    </message>
    <message>
        <source>Recover From</source>
        <translation>復元元</translation>
    </message>
    <message>
        <source>Recover Non Boot PC</source>
        <translation>起動しない PC の復元</translation>
    </message>
    <message>
        <source>Resume Recovery</source>
        <translation>復元の再開</translation>
    </message>
    <message>
        <source>Recover NAS Online</source>
        <translation>NAS のオンライン復元</translation>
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
        <source>Create New Case</source>
        <translation>新しいケースを作成</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>ケースを読み込む</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Forensic Settings</source>
        <translation>フォレンジック設定</translation>
    </message>
    <message>
        <source>Add Raw File Formats</source>
        <translation>RAW ファイル形式の追加</translation>
    </message>
    <message>
        <source>Virtual Machine Recovery</source>
        <translation>仮想マシンの復元</translation>
    </message>
    <message>
        <source>RAID Recovery</source>
        <translation>RAID の復元</translation>
    </message>
    <message>
        <source>More ...</source>
        <translation>その他...</translation>
    </message>
    <message>
        <source>Data Recovery</source>
        <translation>データ復元</translation>
    </message>
    <message>
        <source>Disk Image</source>
        <translation>ディスク イメージ</translation>
    </message>
    <message>
        <source>Forensic Case</source>
        <translation>フォレンジック ケース</translation>
    </message>
    <message>
        <source>Other Recovery Options</source>
        <translation>その他の復元オプション</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Forensic Options</source>
        <translation>フォレンジック オプション</translation>
    </message>
    <message>
        <source>Create Hash</source>
        <translation>ハッシュの作成</translation>
    </message>
    <message>
        <source>Verify Case by Hash</source>
        <translation>ハッシュでケースを検証</translation>
    </message>
    <message>
        <source>Find File by Hash</source>
        <translation>ハッシュでファイルを検索</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
<context>
    <name>CustomScanWidget</name>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>マウント</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>一時停止/再開</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
</TS>
