<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>AccessibleControls</name>
    <message>
        <source>Select %1</source>
        <translation>%1を選択</translation>
    </message>
</context>
<context>
    <name>MessageBoxBase</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>QPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>プレビュー: %1</translation>
    </message>
    <message>
        <source>Document preview</source>
        <translation>ドキュメントのプレビュー</translation>
    </message>
    <message>
        <source>Text preview</source>
        <translation>テキストのプレビュー</translation>
    </message>
</context>
<context>
    <name>CustomScanWidget</name>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Scan Results</source>
        <translation>スキャン結果</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Record number</source>
        <translation>レコード番号</translation>
    </message>
    <message>
        <source>Folder record number</source>
        <translation>フォルダーのレコード番号</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Check state</source>
        <translation>チェック状態</translation>
    </message>
    <message>
        <source>Creation time value</source>
        <translation>作成日時の値</translation>
    </message>
    <message>
        <source>Modification time value</source>
        <translation>更新日時の値</translation>
    </message>
    <message>
        <source>Size in bytes</source>
        <translation>サイズ (バイト)</translation>
    </message>
    <message>
        <source>File system code</source>
        <translation>ファイル システム コード</translation>
    </message>
    <message>
        <source>Item kind</source>
        <translation>項目の種類</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>Partitions</source>
        <translation>パーティション</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>ドライブ番号</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>項目の種類</translation>
    </message>
</context>
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source>Scan information</source>
        <translation>スキャン情報</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>ソースの種類</translation>
    </message>
    <message>
        <source>Scan information file</source>
        <translation>スキャン情報ファイル</translation>
    </message>
</context>
<context>
    <name>QSavingProgress</name>
    <message>
        <source>Task</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
</context>
<context>
    <name>RL_HelpDialog</name>
    <message>
        <source>Previous Page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>ヘルプページ</translation>
    </message>
</context>
<context>
    <name>CloseTitleButton</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>MaximizeButton</name>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
</context>
<context>
    <name>MinimizeButton</name>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
</context>
<context>
    <name>MyZipTreeWidget</name>
    <message>
        <source>Archive contents</source>
        <translation>アーカイブの内容</translation>
    </message>
</context>
<context>
    <name>DeepScanSwitch</name>
    <message>
        <source>Deep Scan</source>
        <translation>ディープ スキャン</translation>
    </message>
</context>
<context>
    <name>CustomAddFileListWidget</name>
    <message>
        <source>Sample files</source>
        <translation>サンプル ファイル</translation>
    </message>
</context>
<context>
    <name>ScanDetailsWdgt</name>
    <message>
        <source>Scanning details</source>
        <translation>スキャンの詳細</translation>
    </message>
</context>
<context>
    <name>CustomRecoveryOptionWidget</name>
    <message>
        <source>Navigation</source>
        <translation>ナビゲーション</translation>
    </message>
</context>
</TS>
