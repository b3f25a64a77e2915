<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>ForensicCasePopUpDlg</name>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Forensic - Create New Case</source>
        <translation>フォレンジック - 新しいケースを作成</translation>
    </message>
    <message>
        <source>To create a new case, click 'Create New Case' or 'Load Case' to continue working with an existing case.</source>
        <translation>新しいケースを作成するには [新しいケースを作成] を、既存のケースを続けるには [ケースを読み込む] をクリックしてください。</translation>
    </message>
    <message>
        <source>Create New Case</source>
        <translation>新しいケースを作成</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>ケースを読み込む</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ForensicDriveListWdgt</name>
    <message>
        <source>Create New Case</source>
        <translation>新しいケースを作成</translation>
    </message>
    <message>
        <source>Select evidence drive to create a new case.</source>
        <translation>新しいケースを作成する証拠ドライブを選択してください。</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>接続されたドライブ</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>物理ディスク</translation>
    </message>
    <message>
        <source>Select Disk Segment</source>
        <translation>ディスク領域の選択</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART: 非対応</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>ドライブ一覧を更新中です。お待ちください...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>ドライブを更新中</translation>
    </message>
    <message>
        <source>Choose an evidence to create case.</source>
        <translation>ケースを作成する証拠を選択してください。</translation>
    </message>
</context>
<context>
    <name>ForensicFormWdgt</name>
    <message>
        <source>Case Details</source>
        <translation>ケースの詳細</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>ケース番号</translation>
    </message>
    <message>
        <source>Enter a case number.</source>
        <translation>ケース番号を入力してください。</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>証拠番号</translation>
    </message>
    <message>
        <source>Enter an evidence number.</source>
        <translation>証拠番号を入力してください。</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>調査担当者名</translation>
    </message>
    <message>
        <source>Enter examiner name.</source>
        <translation>調査担当者名を入力してください。</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>固有の説明</translation>
    </message>
    <message>
        <source>Enter unique description.</source>
        <translation>固有の説明を入力してください。</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Enter case notes.</source>
        <translation>ケースのメモを入力してください。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>前に戻る</translation>
    </message>
</context>
<context>
    <name>ForensicImageOptionsWdgt</name>
    <message>
        <source>New Case Options</source>
        <translation>新しいケースのオプション</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>場所を選択</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>ケース名</translation>
    </message>
    <message>
        <source>Enter case name to proceed.</source>
        <translation>続行するにはケース名を入力してください。</translation>
    </message>
    <message>
        <source>Destination Path</source>
        <translation>保存先パス</translation>
    </message>
    <message>
        <source>Enter destination path to save case.</source>
        <translation>ケースの保存先パスを入力してください。</translation>
    </message>
    <message>
        <source>Fragment Size</source>
        <translation>フラグメント サイズ</translation>
    </message>
    <message>
        <source>Fragment size needs to be entered.</source>
        <translation>フラグメント サイズを入力してください。</translation>
    </message>
    <message>
        <source>Fragment size must be greater than 500 MB.</source>
        <translation>フラグメント サイズは 500 MB より大きくしてください。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>前に戻る</translation>
    </message>
    <message>
        <source>Encase (E01)</source>
        <translation>Encase (E01)</translation>
    </message>
    <message>
        <source>DD (001)</source>
        <translation>DD (001)</translation>
    </message>
</context>
<context>
    <name>ForensicImagingWdgt</name>
    <message>
        <source>Physical Disk: </source>
        <translation>物理ディスク: </translation>
    </message>
    <message>
        <source>CD: </source>
        <translation>CD: </translation>
    </message>
    <message>
        <source>Removable Disk: </source>
        <translation>リムーバブル ディスク: </translation>
    </message>
    <message>
        <source>Local Disk: </source>
        <translation>ローカル ディスク: </translation>
    </message>
    <message>
        <source>Creating Case</source>
        <translation>ケースを作成中</translation>
    </message>
    <message>
        <source>Case Summary</source>
        <translation>ケースの概要</translation>
    </message>
    <message>
        <source>No evidence or case details were chosen.</source>
        <translation>証拠またはケースの詳細が選択されていません。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>単一ファイル</translation>
    </message>
    <message>
        <source>Fragmented File</source>
        <translation>分割ファイル</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Start Sector: </source>
        <translation>開始セクター: </translation>
    </message>
    <message>
        <source>End Sector: </source>
        <translation>終了セクター: </translation>
    </message>
    <message>
        <source>Case creation cannot be resumed from the current stage.</source>
        <translation>現在の段階からケースの作成を再開することはできません。</translation>
    </message>
    <message>
        <source>Do you wish to abort the process?</source>
        <translation>処理を中止しますか?</translation>
    </message>
    <message>
        <source>Abort Case Creation</source>
        <translation>ケース作成を中止</translation>
    </message>
    <message>
        <source>Case Creation Stopped</source>
        <translation>ケースの作成を停止しました</translation>
    </message>
    <message>
        <source>Case creation was stopped. The image holds the %1 sectors read before the stop.</source>
        <translation>ケースの作成を停止しました。イメージには停止前に読み取った %1 セクターが含まれます。</translation>
    </message>
    <message>
        <source>Case Creation Failed</source>
        <translation>ケースの作成に失敗しました</translation>
    </message>
    <message>
        <source>The case could not be created.</source>
        <translation>ケースを作成できませんでした。</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Veltran Data Recovery を終了しますか?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Veltran Zudev Ororudod を終了しますか?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>前に戻る</translation>
    </message>
    <message>
        <source>Encase (.E01)</source>
        <translation>Encase (.E01)</translation>
    </message>
    <message>
        <source>DD (.001)</source>
        <translation>DD (.001)</translation>
    </message>
</context>
<context>
    <name>ForensicImagingWidget</name>
    <message>
        <source>Case Details:</source>
        <translation>ケースの詳細:</translation>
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
        <source>Image File Type:</source>
        <translation>イメージ ファイルの種類:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>圧縮:</translation>
    </message>
    <message>
        <source>Fragment Size:</source>
        <translation>フラグメント サイズ:</translation>
    </message>
    <message>
        <source>Image Hash:</source>
        <translation>イメージのハッシュ:</translation>
    </message>
    <message>
        <source>Evidence Drive:</source>
        <translation>証拠ドライブ:</translation>
    </message>
    <message>
        <source>Destination Path:</source>
        <translation>保存先パス:</translation>
    </message>
    <message>
        <source>Reading Sectors:</source>
        <translation>読み取りセクター:</translation>
    </message>
</context>
<context>
    <name>ImageCreatedMessageDlg</name>
    <message>
        <source>Case Created</source>
        <translation>ケースを作成しました</translation>
    </message>
    <message>
        <source>Case created successfully.</source>
        <translation>ケースを正常に作成しました。</translation>
    </message>
</context>
<context>
    <name>ForensicImageOptionsWidget</name>
    <message>
        <source>Image Type</source>
        <translation>イメージの種類</translation>
    </message>
    <message>
        <source>You can choose either Encase (E01) or DD (001) image type.</source>
        <translation>イメージの種類は Encase (E01) または DD (001) を選択できます。</translation>
    </message>
    <message>
        <source>Compression Type</source>
        <translation>圧縮の種類</translation>
    </message>
    <message>
        <source>Compression level to be used for the evidence aquisition.</source>
        <translation>証拠の取得に使用する圧縮レベル。</translation>
    </message>
    <message>
        <source>Fragmentation Type</source>
        <translation>分割の種類</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>単一</translation>
    </message>
    <message>
        <source>Fragmented</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>(Fragment Size)</source>
        <translation>(フラグメント サイズ)</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Hash Algorithm</source>
        <translation>ハッシュ アルゴリズム</translation>
    </message>
    <message>
        <source>Generated hash will be saved in a log file.</source>
        <translation>生成したハッシュはログ ファイルに保存されます。</translation>
    </message>
    <message>
        <source>Verify after aquiring evidence</source>
        <translation>証拠の取得後に検証</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>ケース名</translation>
    </message>
    <message>
        <source>(No extension required)</source>
        <translation>(拡張子は不要)</translation>
    </message>
    <message>
        <source>Destination folder to save case</source>
        <translation>ケースの保存先フォルダー</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
</context>
<context>
    <name>ForensicFormWidget</name>
    <message>
        <source>These details help you identify the case and will also be used in the case report.</source>
        <translation>これらの詳細はケースの識別に役立ち、ケース レポートにも使用されます。</translation>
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
</context>
</TS>
