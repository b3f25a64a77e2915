<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>EvidenceOnSavingDlg</name>
    <message>
        <source>Evidence Details</source>
        <translation>証拠の詳細</translation>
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
        <source>Enter a case number.</source>
        <translation>ケース番号を入力してください。</translation>
    </message>
    <message>
        <source>Enter an evidence number.</source>
        <translation>証拠番号を入力してください。</translation>
    </message>
    <message>
        <source>Enter examiner name.</source>
        <translation>調査担当者名を入力してください。</translation>
    </message>
    <message>
        <source>Enter unique description.</source>
        <translation>固有の説明を入力してください。</translation>
    </message>
    <message>
        <source>Enter case notes.</source>
        <translation>ケースのメモを入力してください。</translation>
    </message>
</context>
<context>
    <name>TaggingWdgt</name>
    <message>
        <source>Category 1</source>
        <translation>カテゴリ 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>カテゴリ 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>カテゴリ 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>カテゴリ 4</translation>
    </message>
    <message>
        <source>Category 5</source>
        <translation>カテゴリ 5</translation>
    </message>
    <message>
        <source>Category 6</source>
        <translation>カテゴリ 6</translation>
    </message>
    <message>
        <source>Category 7</source>
        <translation>カテゴリ 7</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>ブックマーク</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Select Tags</source>
        <translation>タグを選択</translation>
    </message>
</context>
<context>
    <name>EvidenceOnSavingWdgt</name>
    <message>
        <source>Fill details for report &amp; click on 'Save &amp; Continue' to proceed.</source>
        <translation>レポートの詳細を入力し、[保存して続行] をクリックしてください。</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>ケース番号:</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>証拠番号:</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>調査担当者名:</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>固有の説明:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>メモ:</translation>
    </message>
    <message>
        <source>Don't show this message again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Skip &amp;&amp; Continue</source>
        <translation>スキップして続行</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Continue</source>
        <translation>保存して続行</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Creating fresh list...</source>
        <translation>新しい一覧を作成中...</translation>
    </message>
    <message>
        <source>Removing duplicate entries...</source>
        <translation>重複する項目を削除中...</translation>
    </message>
    <message>
        <source>Filtering files...</source>
        <translation>ファイルを絞り込み中...</translation>
    </message>
    <message>
        <source>Marking items...</source>
        <translation>項目をマーク中...</translation>
    </message>
    <message>
        <source>Updating list...</source>
        <translation>一覧を更新中...</translation>
    </message>
    <message>
        <source>No tagged items found...</source>
        <translation>タグ付きの項目はありません...</translation>
    </message>
    <message>
        <source>Export File List</source>
        <translation>ファイル一覧をエクスポート</translation>
    </message>
    <message>
        <source>File list exported successfully.</source>
        <translation>ファイル一覧をエクスポートしました。</translation>
    </message>
    <message>
        <source>The file list could not be written: %1</source>
        <translation>ファイル一覧を書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Save File List</source>
        <translation>ファイル一覧を保存</translation>
    </message>
    <message>
        <source>Category 1</source>
        <translation>カテゴリ 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>カテゴリ 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>カテゴリ 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>カテゴリ 4</translation>
    </message>
    <message>
        <source>Category 5</source>
        <translation>カテゴリ 5</translation>
    </message>
    <message>
        <source>Category 6</source>
        <translation>カテゴリ 6</translation>
    </message>
    <message>
        <source>Category 7</source>
        <translation>カテゴリ 7</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>ブックマーク</translation>
    </message>
</context>
</TS>
