<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>repair::AboutDlg</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>システム情報</translation>
    </message>
    <message>
        <source>O. S.</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>View User License</source>
        <translation>使用許諾を表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Copyright © Veltran. All rights reserved.</source>
        <translation>Copyright © Veltran. 無断転載を禁じます。</translation>
    </message>
</context>
<context>
    <name>repair::OpenForUser</name>
    <message>
        <source>The licence agreement is not in the program&apos;s folder:
%1</source>
        <translation>使用許諾契約書がプログラムのフォルダーにありません:
%1</translation>
    </message>
    <message>
        <source>No program on this computer could open it. Open it by hand:
%1</source>
        <translation>このコンピューターのプログラムでは開けませんでした。手動で開いてください:
%1</translation>
    </message>
</context>
<context>
    <name>repair::QDownloadApp</name>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>ファイルをダウンロード中</translation>
    </message>
    <message>
        <source>The update is checked for its signature before it is installed.</source>
        <translation>更新はインストール前に署名が確認されます。</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>ダウンロードの進行状況</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>経過時間: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> 秒 </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB コピー済み) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>転送速度: </translation>
    </message>
    <message>
        <source> KB/sec</source>
        <translation> KB/秒</translation>
    </message>
</context>
<context>
    <name>repair::QShowUpdate</name>
    <message>
        <source>A new minor update </source>
        <translation>新しいマイナーアップデート </translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation>新しいメジャーリリース </translation>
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
        <source>Update details</source>
        <translation>更新の詳細</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>repair::UpdateFlow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>利用可能な更新はありません。</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>更新の確認に失敗しました。</translation>
    </message>
    <message>
        <source>Update failed 

 The downloaded update could not be started.</source>
        <translation>更新に失敗しました 

 ダウンロードした更新を開始できませんでした。</translation>
    </message>
    <message>
        <source>Update failed 

 </source>
        <translation>更新に失敗しました 

 </translation>
    </message>
</context>
<context>
    <name>update::TransferWorker</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>サーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not allowed.</source>
        <translation>サーバーが許可されていないアドレスにリダイレクトしました。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルされました。</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>サーバーから予想以上のデータが送られました。</translation>
    </message>
    <message>
        <source>The download could not be written: %1</source>
        <translation>ダウンロードを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>サーバーがステータス %1 で応答しました。</translation>
    </message>
    <message>
        <source>The download is incomplete.</source>
        <translation>ダウンロードが不完全です。</translation>
    </message>
</context>
<context>
    <name>update::UpdateEngine</name>
    <message>
        <source>No update address is configured.</source>
        <translation>更新先のアドレスが設定されていません。</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address.</source>
        <translation>更新先のアドレスが安全な (https) アドレスではありません。</translation>
    </message>
    <message>
        <source>The installed version is not known.</source>
        <translation>インストールされているバージョンが不明です。</translation>
    </message>
    <message>
        <source>The installation holds no key to check the update with.</source>
        <translation>インストールに更新を確認するための鍵がありません。</translation>
    </message>
    <message>
        <source>The download folder %1 could not be prepared.</source>
        <translation>ダウンロード フォルダー %1 を準備できませんでした。</translation>
    </message>
    <message>
        <source>The version information on the server is empty.</source>
        <translation>サーバーのバージョン情報が空です。</translation>
    </message>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>ダウンロードが不完全なため更新に失敗しました。</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by the publisher.</source>
        <translation>ダウンロードした更新は発行元の署名がありません。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルされました。</translation>
    </message>
</context>
</TS>
