<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>Player</name>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Click here for full screen preview.</source>
        <translation>ここをクリックすると全画面でプレビューします。</translation>
    </message>
    <message>
        <source>Wait while preparing preview…</source>
        <translation>プレビューを準備しています。お待ちください…</translation>
    </message>
    <message>
        <source>Wait while preparing to preview file %1%</source>
        <translation>ファイルのプレビューを準備しています %1%</translation>
    </message>
    <message>
        <source>Stalled %1%</source>
        <translation>停止中 %1%</translation>
    </message>
    <message>
        <source>Buffering %1%</source>
        <translation>バッファリング中 %1%</translation>
    </message>
</context>
<context>
    <name>PlayerControls</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ボリューム</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Double-click to open or exit full screen preview.</source>
        <translation>ダブルクリックで全画面プレビューを開始/終了します。</translation>
    </message>
</context>
</TS>
