<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source>Resume Recovery</source>
        <translation>復元の再開</translation>
    </message>
    <message>
        <source>Enter APFS Volume Password</source>
        <translation>APFS ボリュームのパスワードを入力</translation>
    </message>
    <message>
        <source>Select the scan information and click on 'Resume' to resume recovery.</source>
        <translation>スキャン情報を選択し、[再開] をクリックすると復元を再開します。</translation>
    </message>
    <message>
        <source>Add scan information to the list</source>
        <translation>スキャン情報を一覧に追加</translation>
    </message>
    <message>
        <source>Remove scan information from the list</source>
        <translation>スキャン情報を一覧から削除</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ボリューム</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Checking connected drives...</source>
        <translation>接続されているドライブを確認しています...</translation>
    </message>
    <message>
        <source>Refreshing list...</source>
        <translation>一覧を更新しています...</translation>
    </message>
    <message>
        <source>Refreshing Drive List, Please wait...</source>
        <translation>ドライブ一覧を更新しています。お待ちください...</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>ドライブ一覧を更新しています。お待ちください...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>ドライブを更新中</translation>
    </message>
    <message>
        <source>Invalid Saved Scan</source>
        <translation>無効な保存済みスキャン</translation>
    </message>
    <message>
        <source>It is not a valid scan file.</source>
        <translation>有効なスキャン ファイルではありません。</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Data Forensic.</source>
        <translation>Veltran Data Forensic で作成された有効なスキャン ファイルを選択してください。</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Forensic ToolKit.</source>
        <translation>Veltran Forensic ToolKit で作成された有効なスキャン ファイルを選択してください。</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Data Recovery.</source>
        <translation>Veltran Data Recovery で作成された有効なスキャン ファイルを選択してください。</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Zudev Ororudod.</source>
        <translation>Veltran Zudev Ororudod で作成された有効なスキャン ファイルを選択してください。</translation>
    </message>
    <message>
        <source>Incompatible Saved Scan</source>
        <translation>互換性のない保存済みスキャン</translation>
    </message>
    <message>
        <source>Selected scan information is incompatible as it was saved using an older version of the software. You need to rescan the drive to recover data.</source>
        <translation>選択したスキャン情報は以前のバージョンのソフトウェアで保存されたため、互換性がありません。データを復元するにはドライブを再スキャンしてください。</translation>
    </message>
    <message>
        <source>Source Not Found</source>
        <translation>ソースが見つかりません</translation>
    </message>
    <message>
        <source>Please make sure to connect the media whose scan information is being used for recovery.</source>
        <translation>復元に使用するスキャン情報のメディアを接続してください。</translation>
    </message>
    <message>
        <source>If scan information is of an image file please verify that it is present at the same location.</source>
        <translation>スキャン情報がイメージ ファイルのものである場合は、同じ場所にあることを確認してください。</translation>
    </message>
    <message>
        <source>Drive/Media or Image Name : </source>
        <translation>ドライブ/メディアまたはイメージ名 : </translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>QVN Scan</source>
        <translation>QVN Scan</translation>
    </message>
    <message>
        <source>QVM Scan</source>
        <translation>QVM Scan</translation>
    </message>
    <message>
        <source>SaveScanInformation</source>
        <translation>スキャン情報の保存</translation>
    </message>
    <message>
        <source>Save Scan Information</source>
        <translation>スキャン情報の保存</translation>
    </message>
    <message>
        <source>The scan information of this source cannot be saved.</source>
        <translation>このソースのスキャン情報は保存できません。</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>無効な保存先</translation>
    </message>
    <message>
        <source>You can't save on the partition from which you are recovering data. Select a different partition to proceed.</source>
        <translation>データを復元しているパーティションには保存できません。別のパーティションを選択してください。</translation>
    </message>
    <message>
        <source>Saving scan information, Please wait...</source>
        <translation>スキャン情報を保存しています。お待ちください...</translation>
    </message>
    <message>
        <source>Save Scan Aborted</source>
        <translation>スキャンの保存を中止しました</translation>
    </message>
    <message>
        <source>Scan information saving aborted.</source>
        <translation>スキャン情報の保存を中止しました。</translation>
    </message>
    <message>
        <source>Scan Saved</source>
        <translation>スキャンを保存しました</translation>
    </message>
    <message>
        <source>Scan information is saved successfully.</source>
        <translation>スキャン情報を保存しました。</translation>
    </message>
    <message>
        <source>Scan information could not be saved.</source>
        <translation>スキャン情報を保存できませんでした。</translation>
    </message>
</context>
</TS>
