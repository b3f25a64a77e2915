<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>QObject</name>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
</context>
<context>
    <name>QRepairThread</name>
    <message>
        <source>Repairing file </source>
        <translation>修復中のファイル </translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>修復済み</translation>
    </message>
    <message>
        <source>Extracted</source>
        <translation>抽出済み</translation>
    </message>
</context>
<context>
    <name>fennolite::AboutDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::AdvancedRepair</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>fennolite::AdvancedRepairDlg</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>fennolite::AlreadyExistFileDlg</name>
    <message>
        <source>File Exists</source>
        <translation>ファイルが存在します</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>ファイル名 :</translation>
    </message>
    <message>
        <source>Rename to :</source>
        <translation>新しい名前 :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>すべてスキップ</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>すべて名前変更</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>すべて上書き</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
</context>
<context>
    <name>fennolite::BackApplicationDlg</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>この操作で修復結果は消去されます。
前の画面に戻りますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>fennolite::BackDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::BrowseRepairDlg</name>
    <message>
        <source>Select Images</source>
        <translation>画像の選択</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> ファイル名</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> パス</translation>
    </message>
    <message>
        <source> Size (KB)</source>
        <translation> サイズ (KB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> 更新日時</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> 作成日時</translation>
    </message>
    <message>
        <source>Already added files</source>
        <translation>追加済みのファイル</translation>
    </message>
    <message>
        <source>File name already added to list.</source>
        <translation>このファイルは既に一覧にあります。</translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>終了しますか?</translation>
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
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Repair damaged photos</source>
        <translation>破損した写真を修復</translation>
    </message>
    <message>
        <source>Add the photos you want to repair.</source>
        <translation>修復する写真を追加してください。</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>その他のツール</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Photos to repair</source>
        <translation>修復する写真</translation>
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
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image. 
Click Next to add a &apos; sample HEIC image</source>
        <translation>高度な修復

ひどく破損した HEIC 画像を修復するにはこのオプションを使用します。
[次へ] をクリックして、同じ形式の ' サンプル HEIC 画像</translation>
    </message>
    <message>
        <source> of the same format.The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation> を追加します。修復中、サンプルと破損した HEIC は変更されません。</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged JPEG. 
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device.The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>高度な修復

ひどく破損した JPEG を修復するにはこのオプションを使用します。
[次へ] をクリックして、同じ機器で撮影した
同じ形式の「サンプル JPEG」を追加します。修復中、サンプルと破損した JPEG は変更されません。</translation>
    </message>
</context>
<context>
    <name>fennolite::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>終了しますか?</translation>
    </message>
</context>
<context>
    <name>fennolite::CloseDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::FolderExist</name>
    <message>
        <source>Folder Exists</source>
        <translation>フォルダーが存在します</translation>
    </message>
    <message>
        <source>Folder Name : </source>
        <translation>フォルダー名 : </translation>
    </message>
    <message>
        <source>Rename to : </source>
        <translation>新しい名前 : </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <source>Folder Name</source>
        <translation>フォルダー名</translation>
    </message>
    <message>
        <source>Rename to</source>
        <translation>新しい名前</translation>
    </message>
</context>
<context>
    <name>fennolite::MenusToolbar</name>
    <message>
        <source>Recover Data</source>
        <translation>データの復元</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>写真の復元</translation>
    </message>
    <message>
        <source>Repair Video</source>
        <translation>動画の修復</translation>
    </message>
    <message>
        <source>Monitor Drive</source>
        <translation>ドライブの監視</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>%1 is not installed in %2.</source>
        <translation>%1 は %2 にインストールされていません。</translation>
    </message>
    <message>
        <source>The repaired photos are not saved yet. Do you want to leave them and start %1?</source>
        <translation>修復した写真はまだ保存されていません。保存せずに %1 を起動しますか?</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 を起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>fennolite::QDownloadApp</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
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
        <source>The update is checked for its signature before it is installed.</source>
        <translation>更新はインストール前に署名が確認されます。</translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Update successfully installed</source>
        <translation>更新をインストールしました</translation>
    </message>
    <message>
        <source>Update of Veltran Fennolite  downloaded and installed successfully.</source>
        <translation>Veltran Fennolite の更新をダウンロードしてインストールしました。</translation>
    </message>
    <message>
        <source>Click on OK and restart </source>
        <translation>[OK] をクリックして </translation>
    </message>
    <message>
        <source> to run updated </source>
        <translation> を再起動すると、更新後の </translation>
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
        <source>Download progress</source>
        <translation>ダウンロードの進行状況</translation>
    </message>
</context>
<context>
    <name>fennolite::QShowUpdate</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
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
        <source>Update details</source>
        <translation>更新の詳細</translation>
    </message>
</context>
<context>
    <name>fennolite::ReferenceFileDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample JPEG:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;サンプル JPEG を追加:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>Apply to all JPEG of same format.</source>
        <translation>同じ形式のすべての JPEG に適用する。</translation>
    </message>
    <message>
        <source>Add a sample HEIC :</source>
        <translation>サンプル HEIC を追加 :</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>サンプル JPEG を追加:</translation>
    </message>
    <message>
        <source>Sample file</source>
        <translation>サンプルファイル</translation>
    </message>
</context>
<context>
    <name>fennolite::RepairPage</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Show Thumbnail</source>
        <translation>サムネイルを表示</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>修復したファイルを保存</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> ファイル名</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> 種類</translation>
    </message>
    <message>
        <source> Resolution</source>
        <translation> 解像度</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Repaired photos</source>
        <translation>修復した写真</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
</context>
<context>
    <name>fennolite::RepairRun</name>
    <message>
        <source>Repaired</source>
        <translation>修復済み</translation>
    </message>
    <message>
        <source>Repaired: the lower %1 % is lost</source>
        <translation>修復済み: 下部 %1 % が失われています</translation>
    </message>
    <message>
        <source>Repaired: %1</source>
        <translation>修復済み: %1</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>空のファイル</translation>
    </message>
    <message>
        <source>Not a photo</source>
        <translation>写真ではありません</translation>
    </message>
    <message>
        <source>Not repaired</source>
        <translation>修復されていません</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>修復されていません: %1</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>「修復したファイルを保存」をクリックすると、修復したすべての写真を保存します。ファイルをクリックするとプレビューします。 </translation>
    </message>
    <message>
        <source>Repairing selected photos</source>
        <translation>選択した写真を修復中</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>写真の数とファイルサイズによっては時間がかかります。処理が完了するまでお待ちください。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Repair process stopped.</source>
        <translation>修復を停止しました。</translation>
    </message>
    <message>
        <source>Repair with the sample failed.</source>
        <translation>サンプルによる修復に失敗しました。</translation>
    </message>
    <message>
        <source>Repair with the sample failed for %1 of %2 photos.</source>
        <translation>サンプルによる修復は %2 枚中 %1 枚で失敗しました。</translation>
    </message>
    <message>
        <source>Repair process completed.</source>
        <translation>修復が完了しました。</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>高度な修復</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>The preview of this HEIC file is not supported.</source>
        <translation>この HEIC ファイルのプレビューには対応していません。</translation>
    </message>
    <message>
        <source>Click a repaired file to preview it.</source>
        <translation>修復したファイルをクリックすると表示されます。</translation>
    </message>
    <message>
        <source>Row action of %1</source>
        <translation>%1 の行の操作</translation>
    </message>
    <message>
        <source>Repair Stopped</source>
        <translation>修復の停止</translation>
    </message>
    <message>
        <source>Repair process stopped.

The photos repaired before the stop are listed and can be saved.</source>
        <translation>修復を停止しました。

停止前に修復した写真は一覧に表示され、保存できます。</translation>
    </message>
    <message>
        <source>Repair Failed</source>
        <translation>修復の失敗</translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation>修復完了</translation>
    </message>
    <message>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>修復が完了しました。

サムネイルがある場合は「ファイル名_Tx」として表示されます。
サムネイルは大きな JPEG の縮小画像です。</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>%1 of %2 image(s) could not be saved:</source>
        <translation>%2 枚中 %1 枚の画像を保存できませんでした:</translation>
    </message>
</context>
<context>
    <name>fennolite::SavingFinishDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>ここをクリック</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to open containing folder.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;フォルダーを開く&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Saving Complete</source>
        <translation>保存完了</translation>
    </message>
    <message>
        <source>Image(s) saved successfully.</source>
        <translation>画像を保存しました。</translation>
    </message>
    <message>
        <source>to open containing folder.</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open the saved folder</source>
        <translation>保存先フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>fennolite::StopDlg</name>
    <message>
        <source>Stop Repair</source>
        <translation>修復の停止</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. Photos already repaired are kept.</source>
        <translation>この時点から処理を再開することはできません。修復済みの写真は残ります。</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>現在の処理を停止しますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>fennolite::repairFinishDialog</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation>修復完了</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
