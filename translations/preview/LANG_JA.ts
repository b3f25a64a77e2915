<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>QPreviewWindow</name>
    <message>
        <source>List of files you can preview</source>
        <translation>プレビュー対応ファイル</translation>
    </message>
    <message>
        <source>Know More</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>復元</translation>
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
        <source>Previous Page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Archive Name</source>
        <translation>アーカイブ名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Packed Size</source>
        <translation>圧縮後のサイズ</translation>
    </message>
    <message>
        <source>Modification Date</source>
        <translation>更新日</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>No preview available for files having size greater than 100 MB.</source>
        <translation>100 MB を超えるファイルはプレビューできません。</translation>
    </message>
    <message>
        <source>Fragmented Video Preview</source>
        <translation>断片化したビデオのプレビュー</translation>
    </message>
    <message>
        <source>Incomplete video fragments.</source>
        <translation>ビデオの断片が不完全です。</translation>
    </message>
    <message>
        <source>You can preview this video after the scan is complete.</source>
        <translation>スキャンが完了すると、このビデオをプレビューできます。</translation>
    </message>
</context>
</TS>
