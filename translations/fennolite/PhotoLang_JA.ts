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
        <source>Extracted</source>
        <translation>抽出済み</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>修復済み</translation>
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
    <name>fennolite::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>ファイルを読み取れません</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>no private work folder can be made</source>
        <translation>専用の作業フォルダーを作成できません</translation>
    </message>
    <message>
        <source>the suffix &quot;%1&quot; is none of JPG, JPEG, jpg and jpeg</source>
        <translation>拡張子「%1」は JPG、JPEG、jpg、jpeg のいずれでもありません</translation>
    </message>
    <message>
        <source>no embedded JPEG preview found</source>
        <translation>埋め込みの JPEG プレビューが見つかりません</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>出力がありません</translation>
    </message>
    <message>
        <source>this file type is not repaired</source>
        <translation>この種類のファイルは修復に対応していません</translation>
    </message>
    <message>
        <source>the photo itself cannot be repaired</source>
        <translation>写真そのものは修復できません</translation>
    </message>
    <message>
        <source>the file holds no JPEG data</source>
        <translation>ファイルに JPEG データがありません</translation>
    </message>
    <message>
        <source>the file cannot be repaired</source>
        <translation>ファイルを修復できません</translation>
    </message>
    <message>
        <source>no output decodes as an image</source>
        <translation>画像としてデコードできる出力がありません</translation>
    </message>
    <message>
        <source>no embedded preview is a whole photo: %1</source>
        <translation>埋め込みプレビューに完全な写真はありません: %1</translation>
    </message>
    <message>
        <source>the sample repair gave no photo that decodes</source>
        <translation>サンプルによる修復では、デコードできる写真が得られませんでした</translation>
    </message>
    <message>
        <source>the rebuilt photo does not decode: %1</source>
        <translation>再構築した写真をデコードできません: %1</translation>
    </message>
    <message>
        <source>the sample repair failed</source>
        <translation>サンプルによる修復に失敗しました</translation>
    </message>
    <message>
        <source>the boxes are in neither known layout</source>
        <translation>ボックスがどちらの既知のレイアウトにも当てはまりません</translation>
    </message>
    <message>
        <source>no item boxes to copy</source>
        <translation>コピーするアイテム ボックスがありません</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>破損したファイルを読み取れません</translation>
    </message>
    <message>
        <source>fewer slices (%1) than the layout&apos;s tiles (%2)</source>
        <translation>スライス数 (%1) がレイアウトのタイル数 (%2) より少ないです</translation>
    </message>
    <message>
        <source>slice %1 runs past the end of the file</source>
        <translation>スライス %1 がファイルの末尾を越えています</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB</source>
        <translation>修復したファイルが 4 GiB を超えてしまいます</translation>
    </message>
    <message>
        <source>the output cannot be created: %1</source>
        <translation>出力を作成できません: %1</translation>
    </message>
    <message>
        <source>the output cannot be written</source>
        <translation>出力を書き込めません</translation>
    </message>
    <message>
        <source>the file was not checked</source>
        <translation>ファイルは確認されていません</translation>
    </message>
    <message>
        <source>the sample cannot be read</source>
        <translation>サンプルを読み取れません</translation>
    </message>
    <message>
        <source>the sample cannot be read: %1</source>
        <translation>サンプルを読み取れません: %1</translation>
    </message>
    <message>
        <source>no HEVC slices in the damaged file</source>
        <translation>破損したファイルに HEVC スライスがありません</translation>
    </message>
    <message>
        <source>decode failed</source>
        <translation>デコードに失敗しました</translation>
    </message>
    <message>
        <source>no file-type box</source>
        <translation>ファイル タイプ ボックスがありません</translation>
    </message>
    <message>
        <source>the file-type box is not at the start or its size is wrong</source>
        <translation>ファイル タイプ ボックスが先頭にないか、サイズが正しくありません</translation>
    </message>
    <message>
        <source>the meta box runs past the end of the file</source>
        <translation>メタ ボックスがファイルの末尾を越えています</translation>
    </message>
    <message>
        <source>no item-information box inside the meta box</source>
        <translation>メタ ボックス内にアイテム情報ボックスがありません</translation>
    </message>
    <message>
        <source>the item boxes of the meta box are not in the known order</source>
        <translation>メタ ボックスのアイテム ボックスが既知の順序で並んでいません</translation>
    </message>
    <message>
        <source>no item-data box where the known layout has it</source>
        <translation>既知のレイアウトでアイテム データ ボックスがある位置に、それがありません</translation>
    </message>
    <message>
        <source>no item-location box where the known layout has it</source>
        <translation>既知のレイアウトでアイテム位置ボックスがある位置に、それがありません</translation>
    </message>
    <message>
        <source>the media-data box runs past the end of the file</source>
        <translation>メディア データ ボックスがファイルの末尾を越えています</translation>
    </message>
    <message>
        <source>no meta box after the media data</source>
        <translation>メディア データの後にメタ ボックスがありません</translation>
    </message>
    <message>
        <source>no item-information box where the known layout has it</source>
        <translation>既知のレイアウトでアイテム情報ボックスがある位置に、それがありません</translation>
    </message>
    <message>
        <source>no item-data or item-reference box where the known layout has it</source>
        <translation>既知のレイアウトでアイテム データ ボックスまたはアイテム参照ボックスがある位置に、どちらもありません</translation>
    </message>
    <message>
        <source>neither a meta box nor a media-data box follows the file-type box</source>
        <translation>ファイル タイプ ボックスの後にメタ ボックスもメディア データ ボックスもありません</translation>
    </message>
    <message>
        <source>no HEVC slices of a known camera layout</source>
        <translation>既知のカメラ レイアウトの HEVC スライスがありません</translation>
    </message>
    <message>
        <source>%1 slices: no known capture layout</source>
        <translation>スライス %1 個: 既知の撮影レイアウトに該当しません</translation>
    </message>
    <message>
        <source>%1 slices: no capture layout of this box layout</source>
        <translation>スライス %1 個: このボックス レイアウトに合う撮影レイアウトがありません</translation>
    </message>
    <message>
        <source>%1 items do not fit the capture layout</source>
        <translation>%1 個のアイテムが撮影レイアウトに合いません</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>the photo&apos;s own tables or frame header are lost (only its thumbnail&apos;s are left)</source>
        <translation>写真自体のテーブルまたはフレーム ヘッダーが失われています (残っているのはサムネイルのものだけです)</translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost: nothing of it is left but its thumbnail</source>
        <translation>写真の画像が失われています: 残っているのはサムネイルだけです</translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost, and its thumbnail is damaged: nothing of it is left whole</source>
        <translation>写真の画像が失われ、サムネイルも破損しています: 完全な形で残っているものはありません</translation>
    </message>
    <message>
        <source>the photo is arithmetic-coded, and arithmetic coding is not repaired</source>
        <translation>写真は算術符号化されており、算術符号化は修復に対応していません</translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost</source>
        <translation>写真のヘッダーが失われています</translation>
    </message>
    <message>
        <source>the picture behind it is another photo&apos;s</source>
        <translation>その後ろにある画像は別の写真のものです</translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost: no tables, frame header and scan header that lead to its data are left</source>
        <translation>写真のヘッダーが失われています: データにつながるテーブル、フレーム ヘッダー、スキャン ヘッダーが残っていません</translation>
    </message>
    <message>
        <source>the start of its scan data is lost with its header: the picture is shifted</source>
        <translation>ヘッダーとともにスキャン データの先頭が失われています: 画像がずれています</translation>
    </message>
    <message>
        <source>a picture behind the photo is saved on its own (no multi-picture index is left to say whose it is)</source>
        <translation>写真の後ろにある画像を単独で保存します (どの写真のものかを示すマルチピクチャ インデックスが残っていません)</translation>
    </message>
    <message>
        <source>the pictures behind the photo cannot be written</source>
        <translation>写真の後ろにある画像を書き込めません</translation>
    </message>
    <message>
        <source>the repaired photo cannot be read</source>
        <translation>修復した写真を読み取れません</translation>
    </message>
    <message>
        <source>the repaired photo has no start marker</source>
        <translation>修復した写真に開始マーカーがありません</translation>
    </message>
    <message>
        <source>the repaired photo has no frame header</source>
        <translation>修復した写真にフレーム ヘッダーがありません</translation>
    </message>
    <message>
        <source>a quantization table that the photo&apos;s frame uses is lost</source>
        <translation>写真のフレームが使用する量子化テーブルが失われています</translation>
    </message>
    <message>
        <source>a quantization table of the photo is lost (it holds zero values) and no known table matches the surviving one</source>
        <translation>写真の量子化テーブルが失われており (値がゼロです)、残っているテーブルに合う既知のテーブルがありません</translation>
    </message>
    <message>
        <source>the repaired photo does not decode</source>
        <translation>修復した写真をデコードできません</translation>
    </message>
    <message>
        <source>the frame header gives %1x%2 pixels, more than the photo&apos;s data can fill (%3 rows at most): the frame header is damaged</source>
        <translation>フレーム ヘッダーは %1x%2 ピクセルを示していますが、写真のデータで埋められる大きさ (最大 %3 行) を超えています: フレーム ヘッダーが破損しています</translation>
    </message>
    <message>
        <source>the repaired photo decodes to flat grey or noise over %1 % of it: its picture data is lost or does not fit its header</source>
        <translation>修復した写真はデコードすると %1 % が一様な灰色またはノイズになります: 画像データが失われているか、ヘッダーと合っていません</translation>
    </message>
    <message>
        <source>the repaired photo decodes at %1x%2, its frame header gives %3x%4</source>
        <translation>修復した写真は %1x%2 でデコードされますが、フレーム ヘッダーは %3x%4 を示しています</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: with its header (%1x%2 pixels) the photo&apos;s rows come out scrambled</source>
        <translation>サンプルはこの写真に合いません: サンプルのヘッダー (%1x%2 ピクセル) では写真の行が入り乱れて出てきます</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are of another quality (the photo&apos;s colours come out beyond what a picture can hold)</source>
        <translation>サンプルはこの写真に合いません: サンプルの量子化テーブルは別の画質のものです (写真の色が画像の表せる範囲を超えてしまいます)</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are not the photo&apos;s (the steps between the photo&apos;s blocks do not follow their detail)</source>
        <translation>サンプルはこの写真に合いません: サンプルの量子化テーブルは写真のものではありません (写真のブロック間の段差がブロック内の細部に沿っていません)</translation>
    </message>
    <message>
        <source>a Huffman table of the photo is damaged (it lists a symbol twice): %1</source>
        <translation>写真の Huffman テーブルが破損しています (同じシンボルが 2 回記載されています): %1</translation>
    </message>
    <message>
        <source>the Huffman tables are lost or damaged and the standard ones do not fit: %1</source>
        <translation>Huffman テーブルが失われているか破損しており、標準のテーブルも合いません: %1</translation>
    </message>
    <message>
        <source>the photo&apos;s header is broken</source>
        <translation>写真のヘッダーが壊れています</translation>
    </message>
    <message>
        <source>a Huffman table of the photo is broken</source>
        <translation>写真の Huffman テーブルが壊れています</translation>
    </message>
    <message>
        <source>the photo&apos;s frame or scan header is broken</source>
        <translation>写真のフレーム ヘッダーまたはスキャン ヘッダーが壊れています</translation>
    </message>
    <message>
        <source>the photo&apos;s scan header names no component of its frame</source>
        <translation>写真のスキャン ヘッダーがフレームのどのコンポーネントも指定していません</translation>
    </message>
    <message>
        <source>a Huffman table the photo uses is missing</source>
        <translation>写真が使用する Huffman テーブルがありません</translation>
    </message>
    <message>
        <source>the photo has no scan</source>
        <translation>写真にスキャンがありません</translation>
    </message>
    <message>
        <source>the photo cannot be read</source>
        <translation>写真を読み取れません</translation>
    </message>
    <message>
        <source>a restart marker of the photo&apos;s data is missing</source>
        <translation>写真のデータのリスタート マーカーが欠けています</translation>
    </message>
    <message>
        <source>the photo&apos;s data does not decode with its Huffman tables</source>
        <translation>写真のデータをその Huffman テーブルでデコードできません</translation>
    </message>
    <message>
        <source>the photo&apos;s data ends before its last block</source>
        <translation>写真のデータが最後のブロックの前で終わっています</translation>
    </message>
    <message>
        <source>the lower %1 % is lost</source>
        <translation>下部 %1 % が失われています</translation>
    </message>
    <message>
        <source>no damage was found in the photo&apos;s structure or data</source>
        <translation>写真の構造にもデータにも損傷は見つかりませんでした</translation>
    </message>
    <message>
        <source>only part of its first scan survives, the photo is blurred</source>
        <translation>最初のスキャンの一部しか残っていないため、写真がぼやけています</translation>
    </message>
    <message>
        <source>only part of the first of its %1 scans survives, the photo is blurred</source>
        <translation>%1 個のスキャンのうち最初のスキャンの一部しか残っていないため、写真がぼやけています</translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive, the photo is blurred</source>
        <translation>%2 個のスキャンのうち最初の %1 個しか残っていないため、写真がぼやけています</translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive whole, the photo is blurred</source>
        <translation>%2 個のスキャンのうち完全に残っているのは最初の %1 個だけのため、写真がぼやけています</translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive, the photo is blurred</source>
        <translation>%2 個のスキャンのうち %1 個しか残っていないため、写真がぼやけています</translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive whole, the photo is blurred</source>
        <translation>%2 個のスキャンのうち完全に残っているのは %1 個だけのため、写真がぼやけています</translation>
    </message>
    <message>
        <source>only %1 scans survive, the photo&apos;s finer detail is lost (blurred)</source>
        <translation>スキャンが %1 個しか残っていないため、写真の細部が失われています (ぼやけています)</translation>
    </message>
    <message>
        <source>only %1 scans survive whole, the photo&apos;s finer detail is lost (blurred)</source>
        <translation>完全に残っているスキャンが %1 個しかないため、写真の細部が失われています (ぼやけています)</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo (the lower 100 %)</source>
        <translation>写真全体で大まかな細部が失われています (下部 100 %)</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo</source>
        <translation>写真全体で大まかな細部が失われています</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo, which is off from row %1 (the lower %2 %)</source>
        <translation>写真全体で大まかな細部が失われ、%1 行目からずれています (下部 %2 %)</translation>
    </message>
    <message>
        <source>%1 of its scans survive only above row %2, the photo is blurred below it (the lower %3 %)</source>
        <translation>%1 個のスキャンは %2 行目より上だけが残り、その下の写真はぼやけています (下部 %3 %)</translation>
    </message>
    <message>
        <source>%1 of its scans do not decode with their tables, noise lies over the photo</source>
        <translation>%1 個のスキャンがそのテーブルでデコードできず、写真にノイズがかかっています</translation>
    </message>
    <message>
        <source>the lower %1 % is in wrong colours</source>
        <translation>下部 %1 % の色が正しくありません</translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are in wrong colours</source>
        <translation>%3 行中 %1-%2 行目の色が正しくありません</translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are lost</source>
        <translation>%3 行中 %1-%2 行目が失われています</translation>
    </message>
    <message>
        <source>the other picture of its stereo pair</source>
        <translation>ステレオ ペアのもう一方の画像</translation>
    </message>
    <message>
        <source>picture %1 of its multi-picture index (an HDR gain map or another view)</source>
        <translation>マルチピクチャ インデックスの画像 %1 (HDR ゲイン マップまたは別の視点)</translation>
    </message>
    <message>
        <source>its picture</source>
        <translation>主画像</translation>
    </message>
    <message>
        <source>its HDR gain map</source>
        <translation>HDR ゲイン マップ</translation>
    </message>
    <message>
        <source>an auxiliary picture</source>
        <translation>補助画像</translation>
    </message>
    <message>
        <source>its thumbnail</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <source>its EXIF data</source>
        <translation>EXIF データ</translation>
    </message>
    <message>
        <source>its XMP data</source>
        <translation>XMP データ</translation>
    </message>
    <message>
        <source>its ICC profile</source>
        <translation>ICC プロファイル</translation>
    </message>
    <message>
        <source>its Photoshop data</source>
        <translation>Photoshop データ (IPTC)</translation>
    </message>
    <message>
        <source>its comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>its rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>taken from the sample: %1</source>
        <translation>サンプルから取得: %1</translation>
    </message>
    <message>
        <source>its quantization tables</source>
        <translation>量子化テーブル</translation>
    </message>
    <message>
        <source>its frame header</source>
        <translation>フレーム ヘッダー</translation>
    </message>
    <message>
        <source>its Huffman tables</source>
        <translation>ハフマン テーブル</translation>
    </message>
    <message>
        <source>its restart interval</source>
        <translation>リスタート間隔</translation>
    </message>
    <message>
        <source>its scan header</source>
        <translation>スキャン ヘッダー</translation>
    </message>
    <message>
        <source>its picture may be decoded with the sample&apos;s settings, not its own</source>
        <translation>画像は自身の設定ではなくサンプルの設定でデコードされている可能性があります</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its picture settings are not the photo&apos;s (no tile of the picture decodes whole with them)</source>
        <translation>サンプルはこの写真に合いません: サンプルの画像設定は写真のものではありません (その設定では画像のどのタイルも完全にはデコードされません)</translation>
    </message>
    <message>
        <source>item %1 (%2)</source>
        <translation>アイテム %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is damaged (tile %2 of %3)</source>
        <translation>%1が破損しています (全 %3 タイル中のタイル %2)</translation>
    </message>
    <message>
        <source>%1 is damaged (tiles %2 of %3)</source>
        <translation>%1が破損しています (全 %3 タイル中のタイル %2)</translation>
    </message>
    <message>
        <source>%1 is damaged or lost</source>
        <translation>%1が破損しているか、失われています</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1が破損しています</translation>
    </message>
    <message>
        <source>%1 is saved on its own</source>
        <translation>%1は単独で保存されます</translation>
    </message>
    <message>
        <source>not found in the file: %1</source>
        <translation>ファイルに見つかりません: %1</translation>
    </message>
    <message>
        <source>sample: %1</source>
        <translation>サンプル: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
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
        <source>Not changed: %1</source>
        <translation>変更なし: %1</translation>
    </message>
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
