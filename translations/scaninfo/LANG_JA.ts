<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>MsgInfoDlg</name>
    <message>
        <source>Scanning Completed Successfully!</source>
        <translation>スキャンが正常に完了しました。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>スキャン完了</translation>
    </message>
    <message>
        <source>files found in</source>
        <translation>個のファイルが見つかりました:</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>of Data Recoverable.</source>
        <translation>のデータを復元できます。</translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; to view all the data found in the Deep Scan.</source>
        <translation>[OK] をクリックすると、ディープ スキャンで見つかったすべてのデータを表示します。</translation>
    </message>
    <message>
        <source>In case you do not find what you are looking for, please click on &apos;Deep Scan&apos; at the bottom of the results window for better results.</source>
        <translation>目的のものが見つからない場合は、結果ウィンドウの下部にある [ディープ スキャン] をクリックしてください。</translation>
    </message>
</context>
<context>
    <name>ScanDetailsWdgt</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ScanInfoText</name>
    <message>
        <source>Untitled Disk</source>
        <translation>名前のないディスク</translation>
    </message>
    <message>
        <source>Saving the scan of this file system is not supported yet.</source>
        <translation>このファイル システムのスキャンの保存にはまだ対応していません。</translation>
    </message>
    <message>
        <source>There is no scan to save.</source>
        <translation>保存するスキャンがありません。</translation>
    </message>
    <message>
        <source>Invalid Handle</source>
        <translation>無効なハンドル</translation>
    </message>
    <message>
        <source>The scan information could not be written: %1</source>
        <translation>スキャン情報を書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>The scan file is damaged: %1</source>
        <translation>スキャン ファイルが破損しています: %1</translation>
    </message>
    <message>
        <source>the FAT copy is cut short.</source>
        <translation>FAT のコピーが途中で切れています。</translation>
    </message>
    <message>
        <source>the cluster map is cut short.</source>
        <translation>クラスター マップが途中で切れています。</translation>
    </message>
    <message>
        <source>the folder records are cut short.</source>
        <translation>フォルダー レコードが途中で切れています。</translation>
    </message>
    <message>
        <source>the $MFT run list is cut short.</source>
        <translation>$MFT のランリストが途中で切れています。</translation>
    </message>
    <message>
        <source>the journal records are cut short.</source>
        <translation>ジャーナル レコードが途中で切れています。</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>the drive records are cut short.</source>
        <translation>ドライブ レコードが途中で切れています。</translation>
    </message>
    <message>
        <source>the selected source is cut short.</source>
        <translation>選択したソースが途中で切れています。</translation>
    </message>
    <message>
        <source>it ends inside a found record.</source>
        <translation>見つかったレコードの途中で終わっています。</translation>
    </message>
    <message>
        <source>the sector size is not possible.</source>
        <translation>セクター サイズがあり得ない値です。</translation>
    </message>
    <message>
        <source>the volume position is not possible.</source>
        <translation>ボリュームの位置があり得ない値です。</translation>
    </message>
    <message>
        <source>The file is not a scan information file.</source>
        <translation>このファイルはスキャン情報ファイルではありません。</translation>
    </message>
    <message>
        <source>Loading a saved scan of this file system is not supported yet.</source>
        <translation>このファイル システムの保存済みスキャンの読み込みにはまだ対応していません。</translation>
    </message>
    <message>
        <source>The source of the saved scan was not found.</source>
        <translation>保存済みスキャンのソースが見つかりません。</translation>
    </message>
    <message>
        <source>The source of the saved scan was not found. Please attach %1.</source>
        <translation>保存済みスキャンのソースが見つかりません。%1 を接続してください。</translation>
    </message>
    <message>
        <source>The source of the saved scan could not be opened: %1</source>
        <translation>保存済みスキャンのソースを開けませんでした: %1</translation>
    </message>
    <message>
        <source>The BitLocker volume of the saved scan could not be unlocked.</source>
        <translation>保存済みスキャンの BitLocker ボリュームのロックを解除できませんでした。</translation>
    </message>
    <message>
        <source>Error in Scan File</source>
        <translation>スキャン ファイルのエラー</translation>
    </message>
    <message>
        <source>Entries Found</source>
        <translation>見つかった項目</translation>
    </message>
</context>
<context>
    <name>ScanInfoText</name>
    <message>
        <source>the file-system part is cut short.</source>
        <translation>ファイル システム部分が途中で切れています。</translation>
    </message>
    <message>
        <source>The saved scan could not be taken back.</source>
        <translation>保存済みスキャンを読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>LinuxFileSys</name>
    <message>
        <source>The saved ext scan is incomplete.</source>
        <translation>保存済みの ext スキャンが不完全です。</translation>
    </message>
    <message>
        <source>The ext volume of the saved scan is not found on its source any more.</source>
        <translation>保存済みスキャンの ext ボリュームがソース上に見つかりません。</translation>
    </message>
    <message>
        <source>The source now holds another ext volume than the saved scan.</source>
        <translation>ソースには保存済みスキャンとは別の ext ボリュームがあります。</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>名前のないディスク</translation>
    </message>
</context>
<context>
    <name>MacFileSys</name>
    <message>
        <source>The saved HFS volume geometry is not possible.</source>
        <translation>保存済みの HFS ボリュームのジオメトリがあり得ない値です。</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>名前のないディスク</translation>
    </message>
</context>
<context>
    <name>BTRFS</name>
    <message>
        <source>The saved Btrfs scan is damaged.</source>
        <translation>保存済みの Btrfs スキャンが破損しています。</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>名前のないディスク</translation>
    </message>
</context>
<context>
    <name>QAPFS</name>
    <message>
        <source>The saved APFS scan is damaged.</source>
        <translation>保存済みの APFS スキャンが破損しています。</translation>
    </message>
    <message>
        <source>The APFS container of the saved scan was not found on its source.</source>
        <translation>保存済みスキャンの APFS コンテナーがソース上に見つかりません。</translation>
    </message>
    <message>
        <source>The source now holds another APFS container than the saved scan.</source>
        <translation>ソースには保存済みスキャンとは別の APFS コンテナーがあります。</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>名前のないディスク</translation>
    </message>
</context>
</TS>
