<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>ClearButton</name>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>CustomSearchWidget</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>次を検索</translation>
    </message>
</context>
<context>
    <name>CustomPreviewLabel</name>
    <message>
        <source>Loading Preview</source>
        <translation>プレビューを読み込み中</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation>プレビューなし</translation>
    </message>
    <message>
        <source>No preview as file is severely damaged</source>
        <translation>ファイルの破損がひどいためプレビューできません</translation>
    </message>
    <message>
        <source>Preview Not Supported</source>
        <translation>プレビュー非対応</translation>
    </message>
    <message>
        <source>Save the file to view its contents</source>
        <translation>内容を表示するにはファイルを保存してください</translation>
    </message>
    <message>
        <source>Player Not Available</source>
        <translation>プレーヤーを使用できません</translation>
    </message>
    <message>
        <source>The media player could not be opened: %1</source>
        <translation>メディア プレーヤーを開けませんでした: %1</translation>
    </message>
</context>
</TS>
