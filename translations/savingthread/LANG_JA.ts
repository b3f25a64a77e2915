<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>QSavingFilesThread</name>
    <message>
        <source>Saving Files...</source>
        <translation>ファイルを保存しています...</translation>
    </message>
    <message>
        <source>Creating hash of selected files...</source>
        <translation>選択したファイルのハッシュを作成しています...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>#Root</source>
        <translation>#ルート</translation>
    </message>
    <message>
        <source>Some sectors of %1 cannot be read. Save the file with the unreadable parts left empty?</source>
        <translation>%1 の一部のセクターを読み取れません。読み取れない部分を空にしてファイルを保存しますか?</translation>
    </message>
    <message>
        <source>No destination folder was chosen.</source>
        <translation>保存先フォルダーが選択されていません。</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; cannot be created.</source>
        <translation>保存先フォルダー「%1」を作成できません。</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created: %2</source>
        <translation>アーカイブ「%1」を作成できません: %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created.</source>
        <translation>アーカイブ「%1」を作成できません。</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be completed.</source>
        <translation>アーカイブ「%1」を完成できません。</translation>
    </message>
    <message>
        <source>No folder for the recovered files can be made in &quot;%1&quot;.</source>
        <translation>「%1」に復元したファイル用のフォルダーを作成できません。</translation>
    </message>
    <message>
        <source>#Forensic Report</source>
        <translation>#フォレンジック レポート</translation>
    </message>
    <message>
        <source>Forensic Case Recovery Report</source>
        <translation>フォレンジック ケース復元レポート</translation>
    </message>
    <message>
        <source>Evidence Overview</source>
        <translation>証拠の概要</translation>
    </message>
    <message>
        <source>Case Image Overview</source>
        <translation>ケース イメージの概要</translation>
    </message>
    <message>
        <source>Report Information</source>
        <translation>レポート情報</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>ケース番号</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>証拠番号</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>調査担当者名</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>固有の説明</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>証拠</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定サイズ</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>リムーバブル</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>物理ディスク</translation>
    </message>
    <message>
        <source>Removable Disk</source>
        <translation>リムーバブル ディスク</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>モデル番号</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>パーティション</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>総セクター数</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>ドライブ文字</translation>
    </message>
    <message>
        <source>Partition Label</source>
        <translation>パーティション ラベル</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>ファイル システム</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>空き領域</translation>
    </message>
    <message>
        <source>Partition Of</source>
        <translation>パーティションの親</translation>
    </message>
    <message>
        <source>Disk Model Number</source>
        <translation>ディスクのモデル番号</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>名前のないディスク</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>ローカル ディスク</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>レコード</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>ファイルのプレビュー</translation>
    </message>
    <message>
        <source>Binary Data</source>
        <translation>バイナリ データ</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Creation Date/Time</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Modification Date/Time</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>拡張子</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>ファイル サイズ</translation>
    </message>
    <message>
        <source>Evidence Name</source>
        <translation>証拠の名前</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>ファイルの場所</translation>
    </message>
    <message>
        <source>File Offset</source>
        <translation>ファイル オフセット</translation>
    </message>
    <message>
        <source>File Status</source>
        <translation>ファイルの状態</translation>
    </message>
    <message>
        <source>%1 is an innovation of Veltran.</source>
        <translation>%1 は Veltran の製品です。</translation>
    </message>
</context>
</TS>
