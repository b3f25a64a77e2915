<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>QCheckUpdate</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:12pt; font-weight:600;"&gt;Checking For Update ...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:12pt; font-weight:600;"&gt;更新を確認しています...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>QShowUpdate</name>
    <message>
        <source>A new minor update </source>
        <translation>新しいマイナー アップデート </translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation>新しいメジャー リリース </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> が利用可能です。続行するには [更新] をクリックしてください。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <source>Time Elapsed: </source>
        <translation>経過時間: </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB コピー済み) </translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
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
        <source>Downloading Files</source>
        <translation>ファイルをダウンロード中</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message>
        <source>No download address is set for this language.</source>
        <translation>この言語のダウンロード先が設定されていません。</translation>
    </message>
    <message>
        <source>The downloaded update could not be started.</source>
        <translation>ダウンロードした更新を開始できませんでした。</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>更新サーバーから時間内に応答がありませんでした。</translation>
    </message>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>ダウンロードが不完全なため、更新に失敗しました。</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新に失敗しました</translation>
    </message>
</context>
</TS>
