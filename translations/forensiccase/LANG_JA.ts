<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>FindFileByHashWdgt</name>
    <message>
        <source>Search stopped.</source>
        <translation>検索を停止しました。</translation>
    </message>
    <message>
        <source>%1 files hashed, %2 found.</source>
        <translation>%1 個のファイルをハッシュ、%2 個が一致。</translation>
    </message>
    <message>
        <source>%1 files could not be read.</source>
        <translation>%1 個のファイルを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Find File By Hash</source>
        <translation>ハッシュでファイルを検索</translation>
    </message>
    <message>
        <source>Find Files if we give hash values as input.</source>
        <translation>入力したハッシュ値からファイルを検索します。</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>検索場所</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>アルゴリズム</translation>
    </message>
    <message>
        <source>Hash values</source>
        <translation>ハッシュ値</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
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
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Files found</source>
        <translation>見つかったファイル</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Enter one %1 value in hexadecimal per line.</source>
        <translation>%1 の値を 1 行に 1 つずつ 16 進数で入力してください。</translation>
    </message>
    <message>
        <source>Choose a folder to search in.</source>
        <translation>検索するフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Searching. Please wait...</source>
        <translation>検索中です。お待ちください...</translation>
    </message>
</context>
<context>
    <name>ForensicDiskImageWdgt</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>前に戻る</translation>
    </message>
    <message>
        <source>Select Source</source>
        <translation>ソースを選択</translation>
    </message>
    <message>
        <source>Select a disk or volume from the list below to recover data.</source>
        <translation>データを復元するディスクまたはボリュームを下の一覧から選択してください。</translation>
    </message>
    <message>
        <source>Scan for lost partitions</source>
        <translation>失われたパーティションをスキャン</translation>
    </message>
    <message>
        <source>Raw Recovery on disk image</source>
        <translation>ディスク イメージの RAW 復元</translation>
    </message>
    <message>
        <source>Search and list all the lost or deleted volumes in the disk image.</source>
        <translation>ディスク イメージ内の失われた、または削除されたボリュームを検索して一覧表示します。</translation>
    </message>
    <message>
        <source>Perform a file signature based scan on all the sectors of disk image.</source>
        <translation>ディスク イメージの全セクターをファイル シグネチャでスキャンします。</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>ソース</translation>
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
        <source>Source number</source>
        <translation>ソース番号</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>ソースの種類</translation>
    </message>
    <message>
        <source>Choose a source to search for volumes.</source>
        <translation>ボリュームを検索するソースを選択してください。</translation>
    </message>
</context>
<context>
    <name>ForensicLoadImageWdgt</name>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>ケースを読み込む</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>スキャンしてファイルを復元するイメージを選択してください。</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>ファイル情報</translation>
    </message>
    <message>
        <source>Select Forensic Image</source>
        <translation>フォレンジック イメージを選択</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select forensic image for data recovery</source>
        <translation>データ復元用のフォレンジック イメージを選択</translation>
    </message>
    <message>
        <source>Remove image from the list</source>
        <translation>一覧からイメージを削除</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>イメージ</translation>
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
        <source>Image number</source>
        <translation>イメージ番号</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>イメージ ファイル</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>無効なイメージ</translation>
    </message>
    <message>
        <source>Scanning will not be processed due to the selected file being invalid or corrupted.</source>
        <translation>選択したファイルが無効または破損しているため、スキャンは行われません。</translation>
    </message>
    <message>
        <source>Selected Forensic Image is already added in the list.</source>
        <translation>選択したフォレンジック イメージはすでに一覧にあります。</translation>
    </message>
    <message>
        <source>Unsupported or corrupted image format.</source>
        <translation>サポートされていないか破損したイメージ形式です。</translation>
    </message>
    <message>
        <source>Invalid or corrupted image.</source>
        <translation>無効または破損したイメージです。</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>取得名</translation>
    </message>
    <message>
        <source>Acquisition Path</source>
        <translation>取得パス</translation>
    </message>
    <message>
        <source>Acquisition Format</source>
        <translation>取得形式</translation>
    </message>
    <message>
        <source>Analyzing forensic image. Please wait...</source>
        <translation>フォレンジック イメージを分析中です。お待ちください...</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>分析中</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>ケース番号</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>証拠番号</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>調査担当者名</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>固有の説明</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Acquisition Date</source>
        <translation>取得日</translation>
    </message>
    <message>
        <source>MD5 Hash</source>
        <translation>MD5 ハッシュ</translation>
    </message>
    <message>
        <source>SHA1 Hash</source>
        <translation>SHA1 ハッシュ</translation>
    </message>
    <message>
        <source>System Date</source>
        <translation>システム日付</translation>
    </message>
    <message>
        <source>Operating System Used</source>
        <translation>使用したオペレーティング システム</translation>
    </message>
    <message>
        <source>Software Name</source>
        <translation>ソフトウェア名</translation>
    </message>
    <message>
        <source>Fragments Count</source>
        <translation>フラグメント数</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>ソフトウェア バージョン</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>セクター数</translation>
    </message>
    <message>
        <source>Bytes Per Sector</source>
        <translation>セクターあたりのバイト数</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>メディアの種類</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Device Label</source>
        <translation>デバイス ラベル</translation>
    </message>
    <message>
        <source>Password hash</source>
        <translation>パスワード ハッシュ</translation>
    </message>
    <message>
        <source>Process Identifier</source>
        <translation>プロセス ID</translation>
    </message>
    <message>
        <source>Extents of Memory Acquired</source>
        <translation>取得したメモリの範囲</translation>
    </message>
    <message>
        <source>Image Status</source>
        <translation>イメージの状態</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>モデル番号</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>イメージ名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>開始セクター</translation>
    </message>
    <message>
        <source>End Sector</source>
        <translation>終了セクター</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>ファイル システム</translation>
    </message>
    <message>
        <source>AccessData FTK Imager</source>
        <translation>AccessData FTK Imager</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>物理ディスク</translation>
    </message>
    <message>
        <source>Removable Disk</source>
        <translation>リムーバブル ディスク</translation>
    </message>
</context>
<context>
    <name>VerifyImageByHashWdgt</name>
    <message>
        <source>Verify Case Image</source>
        <translation>ケース イメージを検証</translation>
    </message>
    <message>
        <source>Verify case image if we give hash value as input.</source>
        <translation>入力したハッシュ値でケース イメージを検証します。</translation>
    </message>
    <message>
        <source>Case image</source>
        <translation>ケース イメージ</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>アルゴリズム</translation>
    </message>
    <message>
        <source>Hash value</source>
        <translation>ハッシュ値</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Enter the image's %1 value in hexadecimal.</source>
        <translation>イメージの %1 値を 16 進数で入力してください。</translation>
    </message>
    <message>
        <source>Unsupported or corrupted image format.</source>
        <translation>サポートされていないか破損したイメージ形式です。</translation>
    </message>
    <message>
        <source>Verifying the case image. Please wait...</source>
        <translation>ケース イメージを検証中です。お待ちください...</translation>
    </message>
    <message>
        <source>Verification stopped.</source>
        <translation>検証を停止しました。</translation>
    </message>
    <message>
        <source>The image could not be verified: %1</source>
        <translation>イメージを検証できませんでした: %1</translation>
    </message>
    <message>
        <source>Verified: the image's %1 value matches.
%2</source>
        <translation>検証成功: イメージの %1 値が一致しました。
%2</translation>
    </message>
    <message>
        <source>Not verified: the image's %1 value is different.
%2</source>
        <translation>検証失敗: イメージの %1 値が異なります。
%2</translation>
    </message>
</context>
</TS>
