<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>CreateImageWdgt</name>
    <message>
        <source>Create Image</source>
        <translation>イメージの作成</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>物理ディスク</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>接続されているドライブ</translation>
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
        <source>Temperature: </source>
        <translation>温度: </translation>
    </message>
    <message>
        <source>Health: Good</source>
        <translation>状態: 良好</translation>
    </message>
    <message>
        <source>Health: Bad</source>
        <translation>状態: 不良</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>ドライブの一覧を更新しています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>ドライブの更新</translation>
    </message>
    <message>
        <source>Choose a source to create an image.</source>
        <translation>イメージを作成するソースを選択してください。</translation>
    </message>
    <message>
        <source>Creating Media Image to Save</source>
        <translation>メディア イメージの保存先</translation>
    </message>
    <message>
        <source>Check File Path</source>
        <translation>ファイル パスの確認</translation>
    </message>
    <message>
        <source>Exceeded limit of file name or file location.</source>
        <translation>ファイル名またはファイルの場所が上限を超えています。</translation>
    </message>
    <message>
        <source>Please use short file name or file location to create image.</source>
        <translation>短いファイル名または場所を使用してイメージを作成してください。</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>無効な保存先</translation>
    </message>
    <message>
        <source>You are trying to save the image on the disk being imaged. Select a different disk to proceed.</source>
        <translation>イメージ作成中のディスクにイメージを保存しようとしています。別のディスクを選択してください。</translation>
    </message>
    <message>
        <source>You are trying to save the image on the same partition. Select a different partition to proceed.</source>
        <translation>同じパーティションにイメージを保存しようとしています。別のパーティションを選択してください。</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>空き容量不足</translation>
    </message>
    <message>
        <source>Insufficient space at selected destination path.</source>
        <translation>選択した保存先の空き容量が不足しています。</translation>
    </message>
    <message>
        <source>Required Space: </source>
        <translation>必要な容量: </translation>
    </message>
    <message>
        <source>Available Space: </source>
        <translation>空き容量: </translation>
    </message>
    <message>
        <source>The selected folder cannot be written. Select a different folder.</source>
        <translation>選択したフォルダーに書き込めません。別のフォルダーを選択してください。</translation>
    </message>
</context>
<context>
    <name>ImageCreationWdgt</name>
    <message>
        <source>Physical Disk:</source>
        <translation>物理ディスク:</translation>
    </message>
    <message>
        <source>CD:</source>
        <translation>CD:</translation>
    </message>
    <message>
        <source>Local Disk:</source>
        <translation>ローカル ディスク:</translation>
    </message>
    <message>
        <source>Removable Disk:</source>
        <translation>リムーバブル ディスク:</translation>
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
        <source>Creating Image</source>
        <translation>イメージを作成中</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>イメージから復元</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>スキャンしてファイルを復元するイメージを選択してください。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>ファイル システム</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Created image</source>
        <translation>作成されたイメージ</translation>
    </message>
    <message>
        <source>Source number</source>
        <translation>ソース番号</translation>
    </message>
    <message>
        <source>Disk:</source>
        <translation>ディスク:</translation>
    </message>
    <message>
        <source>Start Sector:</source>
        <translation>開始セクター:</translation>
    </message>
    <message>
        <source>End Sector:</source>
        <translation>終了セクター:</translation>
    </message>
    <message>
        <source>Imaging in progress</source>
        <translation>イメージの作成中</translation>
    </message>
    <message>
        <source>Saving image at: </source>
        <translation>イメージの保存先: </translation>
    </message>
    <message>
        <source>Imaging process cannot be resumed from the current stage.</source>
        <translation>現在の段階からイメージの作成を再開することはできません。</translation>
    </message>
    <message>
        <source>Do you wish to abort the imaging process?</source>
        <translation>イメージの作成を中止しますか?</translation>
    </message>
    <message>
        <source>Abort Imaging</source>
        <translation>イメージ作成の中止</translation>
    </message>
    <message>
        <source>Image saved at: </source>
        <translation>イメージの保存先: </translation>
    </message>
    <message>
        <source>Imaging Failed</source>
        <translation>イメージの作成に失敗しました</translation>
    </message>
    <message>
        <source>The image could not be created.</source>
        <translation>イメージを作成できませんでした。</translation>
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
        <source>Invalid Image</source>
        <translation>無効なイメージ</translation>
    </message>
    <message>
        <source>Undefined Image Format</source>
        <translation>不明なイメージ形式</translation>
    </message>
</context>
<context>
    <name>ImageDeepScanFrame</name>
    <message>
        <source>Deep Scan</source>
        <translation>ディープ スキャン</translation>
    </message>
    <message>
        <source>Enable in case of a severe corruption for a thorough scan</source>
        <translation>重度の破損がある場合に有効にすると、徹底的にスキャンします</translation>
    </message>
</context>
<context>
    <name>RecoveryFromImage</name>
    <message>
        <source>Recover From Image</source>
        <translation>イメージから復元</translation>
    </message>
    <message>
        <source>Add image to the list</source>
        <translation>イメージを一覧に追加</translation>
    </message>
    <message>
        <source>Remove image from the list</source>
        <translation>イメージを一覧から削除</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>スキャンしてファイルを復元するイメージを選択してください。</translation>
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
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>イメージ</translation>
    </message>
    <message>
        <source>Start sector</source>
        <translation>開始セクター</translation>
    </message>
    <message>
        <source>Image kind</source>
        <translation>イメージの種類</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>イメージ ファイル</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>ファイル システム</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Please select a valid image (*.img) file that is created by Veltran Data Recovery.</source>
        <translation>Veltran Data Recovery で作成された有効なイメージ (*.img) ファイルを選択してください。</translation>
    </message>
    <message>
        <source>Please select a valid image (*.img) file that is created by Veltran Zudev Ororudod.</source>
        <translation>Veltran Zudev Ororudod で作成された有効なイメージ (*.img) ファイルを選択してください。</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>無効なイメージ</translation>
    </message>
    <message>
        <source>It is not a valid image file.</source>
        <translation>有効なイメージ ファイルではありません。</translation>
    </message>
    <message>
        <source>Undefined Image Format</source>
        <translation>不明なイメージ形式</translation>
    </message>
    <message>
        <source>There is no image to scan. Add an image to the list first.</source>
        <translation>スキャンするイメージがありません。先にイメージを一覧に追加してください。</translation>
    </message>
</context>
<context>
    <name>SelectRegionDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Select Starting &amp;amp; Ending Sector OR Select Range on Scale below.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;開始セクターと終了セクターを選択するか、下のスケールで範囲を選択してください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Starting Sector</source>
        <translation>開始セクター</translation>
    </message>
    <message>
        <source>Ending Sector</source>
        <translation>終了セクター</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SelectRegionDlg</name>
    <message>
        <source>Select Disk Segment</source>
        <translation>ディスク領域の選択</translation>
    </message>
    <message>
        <source>Invalid range selected.</source>
        <translation>無効な範囲が選択されています。</translation>
    </message>
    <message>
        <source>In case of invalid range, complete sectors will be selected by default.</source>
        <translation>範囲が無効な場合は、既定ですべてのセクターが選択されます。</translation>
    </message>
</context>
</TS>
