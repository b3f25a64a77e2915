<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>GeneralWidget</name>
    <message>
        <source>Set application scaling as per system DPI</source>
        <translation>システムの DPI に合わせて拡大縮小</translation>
    </message>
    <message>
        <source>The application will be scaled as per the DPI chosen in your system. Recommended while using bigger monitors.</source>
        <translation>システムで選択した DPI に合わせてアプリケーションを拡大縮小します。大きなモニターを使用する場合にお勧めします。</translation>
    </message>
    <message>
        <source>Show file preview instead of file icon</source>
        <translation>ファイル アイコンの代わりにプレビューを表示</translation>
    </message>
    <message>
        <source>This will show preview of files in thumbnail view instead of associated file icon. This may result in slower performance.</source>
        <translation>縮小表示で、関連付けられたアイコンの代わりにファイルのプレビューを表示します。動作が遅くなることがあります。</translation>
    </message>
    <message>
        <source>Preview raw formats/corrupt files in safe mode</source>
        <translation>RAW 形式/破損ファイルをセーフ モードでプレビュー</translation>
    </message>
    <message>
        <source>This option shows preview of raw formats/corrupt files in safe mode. It takes some additional time in processing.</source>
        <translation>RAW 形式や破損したファイルをセーフ モードでプレビューします。処理に少し時間がかかります。</translation>
    </message>
    <message>
        <source>Show message before displaying preview of large files</source>
        <translation>大きなファイルのプレビュー前にメッセージを表示</translation>
    </message>
    <message>
        <source>Skip bad blocks while creating drive image</source>
        <translation>ドライブ イメージの作成時に不良ブロックをスキップ</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>更新を自動的に確認</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>言語の選択</translation>
    </message>
    <message>
        <source>Change theme</source>
        <translation>テーマの変更</translation>
    </message>
    <message>
        <source>Hide partitions with size less than or equals to</source>
        <translation>次のサイズ以下のパーティションを非表示</translation>
    </message>
    <message>
        <source>While searching for lost/deleted partitions, a number of small size lost/deleted partitions are listed.</source>
        <translation>失われた/削除されたパーティションを検索すると、小さなパーティションが多数表示されます。</translation>
    </message>
    <message>
        <source>Vibrant</source>
        <translation>ビビッド</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>ポルトガル語 (ブラジル)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>ヒンディー語</translation>
    </message>
</context>
<context>
    <name>GeneralWdgt</name>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>アプリを再起動</translation>
    </message>
    <message>
        <source>Restart app to let the changes take effect.</source>
        <translation>変更を有効にするには、アプリを再起動してください。</translation>
    </message>
</context>
</TS>
