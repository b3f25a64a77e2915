<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>QSavingProgress</name>
    <message>
        <source>Current file</source>
        <translation>現在のファイル</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Generate the hash</source>
        <translation>ハッシュを生成</translation>
    </message>
    <message>
        <source>Saving Data</source>
        <translation>データの保存</translation>
    </message>
    <message>
        <source>Abort Saving</source>
        <translation>保存の中止</translation>
    </message>
    <message>
        <source>Abort hash generation</source>
        <translation>ハッシュ生成の中止</translation>
    </message>
    <message>
        <source>Saving cannot be resumed from the current stage.</source>
        <translation>保存はこの段階から再開できません。</translation>
    </message>
    <message>
        <source>Hash generation cannot be resumed from the current stage.</source>
        <translation>ハッシュの生成はこの段階から再開できません。</translation>
    </message>
    <message>
        <source>Do you wish to abort the recovery?</source>
        <translation>復元を中止しますか?</translation>
    </message>
    <message>
        <source>Do you wish to abort the hash generation?</source>
        <translation>ハッシュの生成を中止しますか?</translation>
    </message>
</context>
<context>
    <name>QFileExistDlg</name>
    <message>
        <source>File Exists</source>
        <translation>ファイルが存在します</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Rename To:</source>
        <translation>新しい名前:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>すべて名前変更</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>すべて上書き</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>すべてスキップ</translation>
    </message>
</context>
<context>
    <name>QAbortSaving</name>
    <message>
        <source>Continue Saving</source>
        <translation>保存を続行</translation>
    </message>
    <message>
        <source>Save File &amp;&amp; Abort</source>
        <translation>保存して中止</translation>
    </message>
    <message>
        <source>Abort Immediately</source>
        <translation>すぐに中止</translation>
    </message>
    <message>
        <source>  is not saved completely. Click appropriate button to proceed.</source>
        <translation>  は完全には保存されていません。続行方法を選んでください。</translation>
    </message>
    <message>
        <source>Abort Saving</source>
        <translation>保存の中止</translation>
    </message>
</context>
<context>
    <name>QInfoDlg</name>
    <message>
        <source>Reading Error</source>
        <translation>読み取りエラー</translation>
    </message>
    <message>
        <source>Do this for all files</source>
        <translation>すべてのファイルに適用</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
</context>
<context>
    <name>QSavingMainWindow</name>
    <message>
        <source>Invalid Destination</source>
        <translation>無効な保存先</translation>
    </message>
    <message>
        <source>No destination folder is chosen. Choose a folder or type its path.</source>
        <translation>保存先フォルダーが選択されていません。フォルダーを選択するか、パスを入力してください。</translation>
    </message>
    <message>
        <source>The destination is not a folder that can be written to. Choose a different folder.</source>
        <translation>保存先は書き込み可能なフォルダーではありません。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Select Destination path and click &apos;Save&apos;.</source>
        <translation>保存先のパスを選択して [保存] をクリックしてください。</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>SavingSettingsWindow</name>
    <message>
        <source>Filter entries</source>
        <translation>フィルター項目</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>Compression </source>
        <translation>圧縮 </translation>
    </message>
    <message>
        <source>Recovery </source>
        <translation>復元範囲 </translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Create Zip File</source>
        <translation>ZIP の作成</translation>
    </message>
    <message>
        <source>Zip each file individually</source>
        <translation>ファイルごとに ZIP 圧縮</translation>
    </message>
    <message>
        <source>Zip to a single file</source>
        <translation>1 つの ZIP にまとめる</translation>
    </message>
    <message>
        <source>All files and  folders (Exclude deleted)</source>
        <translation>すべてのファイルとフォルダー (削除済みを除く)</translation>
    </message>
    <message>
        <source>All files and folders (Include Deleted)</source>
        <translation>すべてのファイルとフォルダー (削除済みを含む)</translation>
    </message>
    <message>
        <source>Only deleted files and folders</source>
        <translation>削除されたファイルとフォルダーのみ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify file filter while saving selected data. If not present in the list, put your file extensions delimited by comma in below editbox (e.g. *.jpg, *.bmp, *.tiff)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;選択したデータを保存するときのファイル フィルターを指定します。一覧にない場合は、下のボックスに拡張子をコンマ区切りで入力してください (例: *.jpg, *.bmp, *.tiff)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Include these files only</source>
        <translation>これらのファイルのみ</translation>
    </message>
    <message>
        <source>Exclude these files only</source>
        <translation>これらのファイルを除外</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>フィルター削除</translation>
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
        <source>More Saving Options</source>
        <translation>その他の保存オプション</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Graphics Files(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)</source>
        <translation>画像ファイル(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)</translation>
    </message>
    <message>
        <source>Video Files(*.avi,*.mp4,*.wmv,*.mov)</source>
        <translation>ビデオ ファイル(*.avi,*.mp4,*.wmv,*.mov)</translation>
    </message>
    <message>
        <source>Audio Files(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)</source>
        <translation>オーディオ ファイル(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)</translation>
    </message>
    <message>
        <source>Document Files(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</source>
        <translation>ドキュメント ファイル(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</translation>
    </message>
    <message>
        <source>Web Documents(*.html,*.htm,*.stm,*.shtml)</source>
        <translation>Web ドキュメント(*.html,*.htm,*.stm,*.shtml)</translation>
    </message>
    <message>
        <source>Compressed Files(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)</source>
        <translation>圧縮ファイル(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)</translation>
    </message>
    <message>
        <source>Programming Files(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)</source>
        <translation>プログラミング ファイル(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)</translation>
    </message>
    <message>
        <source>Application Files(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)</source>
        <translation>アプリケーション ファイル(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)</translation>
    </message>
</context>
</TS>
