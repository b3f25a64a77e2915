<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Scanning</source>
        <translation>スキャン中</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>名前のないディスク</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Phase 1 of 1</source>
        <translation>フェーズ 1/1</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>前に戻る</translation>
    </message>
    <message>
        <source>Change the item view type</source>
        <translation>項目の表示方法を変更</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+9 sort the list by its first to ninth column.</source>
        <translation>Ctrl+1～Ctrl+9 で、一覧を 1～9 番目の列で並べ替えます。</translation>
    </message>
    <message>
        <source>Stop showing items</source>
        <translation>項目の表示を停止</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>検索を閉じる</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Veltran ラボ サービス</translation>
    </message>
    <message>
        <source>Save Scan</source>
        <translation>スキャンの保存</translation>
    </message>
    <message>
        <source>Export File List</source>
        <translation>ファイル一覧をエクスポート</translation>
    </message>
    <message>
        <source>Generate Hash</source>
        <translation>ハッシュの生成</translation>
    </message>
    <message>
        <source>Submit Support Ticket</source>
        <translation>サポート チケットの送信</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>List</source>
        <translation>一覧</translation>
    </message>
    <message>
        <source>&amp;Recover...</source>
        <translation>復元(&amp;R)...</translation>
    </message>
    <message>
        <source>Classic List</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Deleted List</source>
        <translation>削除済み</translation>
    </message>
    <message>
        <source>Tag List</source>
        <translation>タグ リスト</translation>
    </message>
    <message>
        <source>No deleted data found...</source>
        <translation>削除されたデータは見つかりません...</translation>
    </message>
    <message>
        <source>No tagged items found...</source>
        <translation>タグ付きの項目はありません...</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>ディープ スキャン</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>Scanning details</source>
        <translation>スキャンの詳細</translation>
    </message>
    <message>
        <source>If you can't find the desired files in the search result above, click on 'Deep Scan' to run more thorough scan.</source>
        <translation>目的のファイルが上の結果に見つからない場合は、[ディープ スキャン] をクリックして、より詳しいスキャンを実行してください。</translation>
    </message>
    <message>
        <source>Click here to show the complete scanning details</source>
        <translation>ここをクリックするとスキャンの詳細をすべて表示します</translation>
    </message>
    <message>
        <source>Looking In:</source>
        <translation>検索場所:</translation>
    </message>
    <message>
        <source>Scanning Status:</source>
        <translation>スキャンの状態:</translation>
    </message>
    <message>
        <source>Files Found:</source>
        <translation>見つかったファイル:</translation>
    </message>
    <message>
        <source>Scanning for files &amp; folders...</source>
        <translation>ファイルとフォルダーを検索しています...</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>計算しています...</translation>
    </message>
    <message>
        <source>Scanning under progress, please wait...</source>
        <translation>スキャン中です。お待ちください...</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Software is looking for your recoverable files.</source>
        <translation>復元可能なファイルを探しています。</translation>
    </message>
    <message>
        <source>This may take some time depending on the size and condition of your storage media.</source>
        <translation>記憶メディアのサイズや状態によっては時間がかかることがあります。</translation>
    </message>
    <message>
        <source>Software is searching critical information and this process cannot be aborted.</source>
        <translation>重要な情報を検索しています。この処理は中止できません。</translation>
    </message>
    <message>
        <source>Software is looking for critical information and this process cannot be aborted.</source>
        <translation>重要な情報を読み取っています。この処理は中止できません。</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>お待ちください。</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>スキャンの中止</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>スキャンは現在の段階から再開できません。</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>スキャンを中止しますか?</translation>
    </message>
    <message>
        <source>Scanning Completed Successfully!</source>
        <translation>スキャンが正常に完了しました。</translation>
    </message>
    <message>
        <source>Scanning Aborted</source>
        <translation>スキャンを中止しました</translation>
    </message>
    <message>
        <source>The source could not be scanned.</source>
        <translation>ソースをスキャンできませんでした。</translation>
    </message>
    <message>
        <source>Bad Sectors</source>
        <translation>不良セクター</translation>
    </message>
    <message>
        <source>Too many sectors of the source could not be read.</source>
        <translation>ソースの読み取れないセクターが多すぎます。</translation>
    </message>
    <message>
        <source>Do you wish to continue the scanning process?</source>
        <translation>スキャンを続行しますか?</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>elapsed</source>
        <translation>経過</translation>
    </message>
    <message>
        <source>left</source>
        <translation>残り</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Scan Process Running.</source>
        <translation>スキャンを実行中です。</translation>
    </message>
    <message>
        <source>You need to abort scanning to go back.</source>
        <translation>戻るにはスキャンを中止してください。</translation>
    </message>
    <message>
        <source>Scan result will be lost if you move away from this page.</source>
        <translation>このページを離れるとスキャン結果は失われます。</translation>
    </message>
    <message>
        <source>Are you sure to close this screen?</source>
        <translation>この画面を閉じてもよろしいですか?</translation>
    </message>
    <message>
        <source>Save Scan Information?</source>
        <translation>スキャン情報を保存しますか?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>後で復元を再開する場合は [はい] をクリックしてください。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Application Running.</source>
        <translation>アプリケーションを実行中です。</translation>
    </message>
    <message>
        <source>Please halt the current process to Exit.</source>
        <translation>終了するには現在の処理を停止してください。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Veltran Zudev Ororudod を終了しますか?</translation>
    </message>
    <message>
        <source>To list deleted data,</source>
        <translation>削除されたデータを一覧表示するには、</translation>
    </message>
    <message>
        <source>Creating fresh filter list...</source>
        <translation>新しいフィルター リストを作成しています...</translation>
    </message>
    <message>
        <source>Removing duplicate entries...</source>
        <translation>重複する項目を削除中...</translation>
    </message>
    <message>
        <source>Filtering files...</source>
        <translation>ファイルを絞り込み中...</translation>
    </message>
    <message>
        <source>Marking items...</source>
        <translation>項目をマーク中...</translation>
    </message>
    <message>
        <source>Updating list...</source>
        <translation>一覧を更新中...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Deleted File</source>
        <translation>削除されたファイル</translation>
    </message>
    <message>
        <source>Deleted Folder</source>
        <translation>削除されたフォルダー</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>NO EXTENSION FILES</source>
        <translation>拡張子のないファイル</translation>
    </message>
    <message>
        <source>Software is listing all recoverable data for your preview.</source>
        <translation>プレビュー用に復元可能なすべてのデータを一覧表示しています。</translation>
    </message>
    <message>
        <source>Forensic Report</source>
        <translation>フォレンジック レポート</translation>
    </message>
    <message>
        <source>Saving Forensic Report...</source>
        <translation>フォレンジック レポートを保存しています...</translation>
    </message>
    <message>
        <source>Getting file details...</source>
        <translation>ファイルの詳細を取得しています...</translation>
    </message>
    <message>
        <source>Select Data</source>
        <translation>データの選択</translation>
    </message>
    <message>
        <source>No files selected.</source>
        <translation>ファイルが選択されていません。</translation>
    </message>
    <message>
        <source>Select files/folders in the scan result, that you wish to recover.</source>
        <translation>スキャン結果から、復元するファイル/フォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Choose a valid destination to save data.</source>
        <translation>データを保存する有効な保存先を選択してください。</translation>
    </message>
    <message>
        <source>Hash creation of the selected files has been aborted.</source>
        <translation>選択したファイルのハッシュ作成は中止されました。</translation>
    </message>
    <message>
        <source>Hash of selected files created successfully. Refresh the folder or choose it again to view the file hashes.</source>
        <translation>選択したファイルのハッシュを作成しました。ハッシュを表示するには、フォルダーを更新するか、もう一度選択してください。</translation>
    </message>
    <message>
        <source>Hashes for all selected files will be created using the hashing algorithm specified in the Forensic Settings.</source>
        <translation>選択したすべてのファイルのハッシュを、フォレンジック設定で指定したアルゴリズムで作成します。</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>保存中</translation>
    </message>
    <message>
        <source>Saving process aborted</source>
        <translation>保存処理は中止されました</translation>
    </message>
    <message>
        <source>Saving stopped: %1</source>
        <translation>保存が停止しました: %1</translation>
    </message>
    <message>
        <source>Select files to generate hashes using the specified hashing algorithm in Forensic Settings.</source>
        <translation>フォレンジック設定で指定したアルゴリズムでハッシュを生成するファイルを選択してください。</translation>
    </message>
    <message>
        <source>The HTML hash list could not be written: %1</source>
        <translation>HTML ハッシュ一覧を書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>The selected destination cannot be written to. Select a different folder to proceed.</source>
        <translation>選択した保存先には書き込めません。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>This will generate the hash for all selected files.</source>
        <translation>選択したすべてのファイルのハッシュを生成します。</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>No Data Found</source>
        <translation>データが見つかりません</translation>
    </message>
    <message>
        <source>No data found after scanning media.</source>
        <translation>メディアをスキャンしましたが、データは見つかりませんでした。</translation>
    </message>
    <message>
        <source>Scan Aborted</source>
        <translation>スキャン中止</translation>
    </message>
    <message>
        <source>Scanning process aborted.</source>
        <translation>スキャン処理を中止しました。</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>スキャン失敗</translation>
    </message>
    <message>
        <source>Failed to scan encrypted drive.</source>
        <translation>暗号化されたドライブをスキャンできませんでした。</translation>
    </message>
    <message>
        <source>Failed to validate the structure of APFS encrypted drive. Either the drive structure is corrupted or the password is invalid.</source>
        <translation>APFS 暗号化ドライブの構造を検証できませんでした。ドライブの構造が破損しているか、パスワードが正しくありません。</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Marked </source>
        <translation>選択: </translation>
    </message>
    <message>
        <source> in</source>
        <translation> /</translation>
    </message>
    <message>
        <source>files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>files found in</source>
        <translation>個のファイルが見つかりました:</translation>
    </message>
    <message>
        <source>of Data Recoverable.</source>
        <translation>のデータを復元できます。</translation>
    </message>
    <message>
        <source>Updating list, Please wait...</source>
        <translation>リストを更新しています。お待ちください...</translation>
    </message>
    <message>
        <source>Updating list</source>
        <translation>リストの更新</translation>
    </message>
    <message>
        <source>Cleaning temporary list, Please wait...</source>
        <translation>一時リストを消去しています。お待ちください...</translation>
    </message>
    <message>
        <source>Cleaning List</source>
        <translation>リストの消去</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Blank Media</source>
        <translation>空のメディア</translation>
    </message>
</context>
<context>
    <name>CustomHeader</name>
    <message>
        <source>Check all</source>
        <translation>すべてチェック</translation>
    </message>
</context>
<context>
    <name>FindFile</name>
    <message>
        <source>No matching entries found.</source>
        <translation>一致する項目が見つかりません。</translation>
    </message>
    <message>
        <source>No more matching entries found.</source>
        <translation>これ以上一致する項目はありません。</translation>
    </message>
</context>
</TS>
