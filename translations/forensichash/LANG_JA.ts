<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>ForensicCalculateHashWdgt</name>
    <message>
        <source>Create Hash</source>
        <translation>ハッシュの作成</translation>
    </message>
    <message>
        <source>Select files to generate hash. Click 'Continue' to proceed.</source>
        <translation>ハッシュを生成するファイルを選択し、[続行] をクリックしてください。</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>更新日時</translation>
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
        <source>Files to hash</source>
        <translation>ハッシュ対象のファイル</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>ファイルを一覧に追加</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Add folder to the list</source>
        <translation>フォルダーを一覧に追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove file from the list</source>
        <translation>一覧からファイルを削除</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>開くファイルを 1 つ以上選択</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>フォルダーを選択</translation>
    </message>
</context>
<context>
    <name>ForensicHashResultWdgt</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>前に戻る</translation>
    </message>
    <message>
        <source>Forensic Hash Result</source>
        <translation>フォレンジック ハッシュの結果</translation>
    </message>
    <message>
        <source>Select a file to view hashing details. To save the hash along with the files, click 'Save' button.</source>
        <translation>ファイルを選ぶとハッシュの詳細を表示します。ファイルとともにハッシュを保存するには [保存] をクリックしてください。</translation>
    </message>
    <message>
        <source>Hash Details</source>
        <translation>ハッシュの詳細</translation>
    </message>
    <message>
        <source>Hashed files</source>
        <translation>ハッシュ済みファイル</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>File Id</source>
        <translation>ファイル ID</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>File number</source>
        <translation>ファイル番号</translation>
    </message>
    <message>
        <source>Full path</source>
        <translation>フル パス</translation>
    </message>
    <message>
        <source>First algorithm</source>
        <translation>1 番目のアルゴリズム</translation>
    </message>
    <message>
        <source>Second algorithm</source>
        <translation>2 番目のアルゴリズム</translation>
    </message>
    <message>
        <source>Processing file</source>
        <translation>処理中のファイル</translation>
    </message>
    <message>
        <source>This PC</source>
        <translation>この PC</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>読み取り不可</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>ファイル名: </translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>パス: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>サイズ: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>状態: </translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>処理を中止しました</translation>
    </message>
    <message>
        <source>Hash generation process aborted.</source>
        <translation>ハッシュの生成を中止しました。</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>処理が完了しました</translation>
    </message>
    <message>
        <source>Hash generation complete.</source>
        <translation>ハッシュの生成が完了しました。</translation>
    </message>
    <message>
        <source>Abort Hashing</source>
        <translation>ハッシュ処理を中止</translation>
    </message>
    <message>
        <source>Hashing Process cannot be resumed from the current stage.</source>
        <translation>現在の段階からハッシュ処理を再開することはできません。</translation>
    </message>
    <message>
        <source>Do you wish to abort the hashing process?</source>
        <translation>ハッシュ処理を中止しますか?</translation>
    </message>
    <message>
        <source>Hashing Process Running.</source>
        <translation>ハッシュ処理を実行中です。</translation>
    </message>
    <message>
        <source>You need to abort process to go back.</source>
        <translation>戻るには処理を中止する必要があります。</translation>
    </message>
    <message>
        <source>Hash result will be lost if you move away from this page.</source>
        <translation>このページから移動するとハッシュの結果は失われます。</translation>
    </message>
    <message>
        <source>Are you sure to close this screen?</source>
        <translation>この画面を閉じてもよろしいですか?</translation>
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
        <source>Choose a valid destination to save file list with the hash values.</source>
        <translation>ハッシュ値付きファイル一覧の有効な保存先を選択してください。</translation>
    </message>
    <message>
        <source>No Destination Selected</source>
        <translation>保存先が選択されていません</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>無効な保存先</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>無効なファイル名</translation>
    </message>
    <message>
        <source>The file name has no extension.</source>
        <translation>ファイル名に拡張子がありません。</translation>
    </message>
    <message>
        <source>The file list cannot replace a file whose hash values it lists.</source>
        <translation>ファイル一覧は、そのハッシュ値を記載したファイルを置き換えることはできません。</translation>
    </message>
    <message>
        <source>Total files: </source>
        <translation>ファイルの合計数: </translation>
    </message>
    <message>
        <source>Total files size: </source>
        <translation>ファイルの合計サイズ: </translation>
    </message>
    <message>
        <source>Save hash</source>
        <translation>ハッシュを保存</translation>
    </message>
    <message>
        <source>The HTML list was not written.</source>
        <translation>HTML 一覧を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Hash values saved in the HTML.</source>
        <translation>ハッシュ値を HTML に保存しました。</translation>
    </message>
    <message>
        <source>Hash saving process aborted.</source>
        <translation>ハッシュの保存を中止しました。</translation>
    </message>
    <message numerus="yes">
        <source>%n log(s) were not written:</source>
        <translation>
            <numerusform>%n 件のログを書き込めませんでした:</numerusform>
        </translation>
    </message>
    <message>
        <source>Some hash logs were not written.</source>
        <translation>一部のハッシュ ログを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Hash values saved in the logs and HTML.</source>
        <translation>ハッシュ値をログと HTML に保存しました。</translation>
    </message>
    <message>
        <source>Hash values saved in the logs.</source>
        <translation>ハッシュ値をログに保存しました。</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>更新日時</translation>
    </message>
</context>
<context>
    <name>ForensicHashSettingsWdgt</name>
    <message>
        <source>Category %1</source>
        <translation>カテゴリ %1</translation>
    </message>
    <message>
        <source>Forensic Settings</source>
        <translation>フォレンジック設定</translation>
    </message>
    <message>
        <source>Select Hash Algorithms</source>
        <translation>ハッシュ アルゴリズムを選択</translation>
    </message>
    <message>
        <source>Hash list folder</source>
        <translation>ハッシュ一覧のフォルダー</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash values will be calculated using the selected algorithms. Choose any two algorithms and click 'Apply'.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;選択したアルゴリズムでハッシュ値を計算します。アルゴリズムを 2 つ選び [適用] をクリックしてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Generate Hash Options</source>
        <translation>ハッシュ生成のオプション</translation>
    </message>
    <message>
        <source>Save Hash Options</source>
        <translation>ハッシュ保存のオプション</translation>
    </message>
    <message>
        <source>Tagging Options</source>
        <translation>タグ付けのオプション</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>レポートのオプション</translation>
    </message>
    <message>
        <source>Generate hash of files while scanning</source>
        <translation>スキャン時にファイルのハッシュを生成</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Additional time will be required to calculate the hash of files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ファイルのハッシュ計算には追加の時間がかかります。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Generate hash of files while saving</source>
        <translation>保存時にファイルのハッシュを生成</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saving hash values along with files will require additional time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ファイルとともにハッシュ値を保存するには追加の時間がかかります。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Don't calculate hash of system files</source>
        <translation>システム ファイルのハッシュを計算しない</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This will save time since hash calculation of system files will be skipped.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;システム ファイルのハッシュ計算を省くため時間を短縮できます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save the hash value of each file individually</source>
        <translation>各ファイルのハッシュ値を個別に保存</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The hash value of each file will be saved in the same location.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;各ファイルのハッシュ値は同じ場所に保存されます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Export hash in HTML </source>
        <translation>ハッシュを HTML にエクスポート </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash values will be saved with the file list as HTML.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ハッシュ値はファイル一覧とともに HTML として保存されます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save HTML in the #Root folder of recovered data</source>
        <translation>復元データの #Root フォルダーに HTML を保存</translation>
    </message>
    <message>
        <source>Choose different location to save HTML</source>
        <translation>HTML の保存先を変更</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Change the name of tagging as per your own choice..</source>
        <translation>タグの名前を自由に変更できます。</translation>
    </message>
    <message>
        <source>Include photo preview in the report</source>
        <translation>レポートに写真のプレビューを含める</translation>
    </message>
    <message>
        <source>Prompt for evidence details if unavailable before report save</source>
        <translation>レポート保存前に証拠の詳細がなければ入力を求める</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Name of tag %1</source>
        <translation>タグ %1 の名前</translation>
    </message>
    <message>
        <source>Hash Algorithm</source>
        <translation>ハッシュ アルゴリズム</translation>
    </message>
    <message>
        <source>Hash algorithms marked.</source>
        <translation>ハッシュ アルゴリズムを設定しました。</translation>
    </message>
    <message>
        <source>The selected hash algorithms are marked and will be used to calculate hash values.</source>
        <translation>選択したハッシュ アルゴリズムを設定しました。ハッシュ値の計算に使用されます。</translation>
    </message>
    <message>
        <source>No algorithm selected.</source>
        <translation>アルゴリズムが選択されていません。</translation>
    </message>
    <message>
        <source>Select any two hash algorithms to calculate the hash values.</source>
        <translation>ハッシュ値の計算に使うアルゴリズムを 2 つ選択してください。</translation>
    </message>
    <message>
        <source>One algorithm has been selected.</source>
        <translation>選択されたアルゴリズムは 1 つです。</translation>
    </message>
    <message>
        <source>More than two algorithms selected.</source>
        <translation>3 つ以上のアルゴリズムが選択されています。</translation>
    </message>
    <message>
        <source>Select a maximum of two hash algorithms to calculate hash values.</source>
        <translation>ハッシュ アルゴリズムは最大 2 つまで選択してください。</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>The category text is empty</source>
        <translation>カテゴリ名が空です</translation>
    </message>
    <message>
        <source>Enter a valid category name</source>
        <translation>有効なカテゴリ名を入力してください</translation>
    </message>
    <message>
        <source>Category text exceeds 30 characters</source>
        <translation>カテゴリ名が 30 文字を超えています</translation>
    </message>
    <message>
        <source>Enter text under 30 characters</source>
        <translation>30 文字以内で入力してください</translation>
    </message>
    <message>
        <source>Category name updated</source>
        <translation>カテゴリ名の更新</translation>
    </message>
    <message>
        <source>Category name has been updated successfully</source>
        <translation>カテゴリ名を更新しました</translation>
    </message>
    <message>
        <source>Category name reset</source>
        <translation>カテゴリ名のリセット</translation>
    </message>
    <message>
        <source>Category name has been reset successfully</source>
        <translation>カテゴリ名をリセットしました</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>場所を選択</translation>
    </message>
</context>
<context>
    <name>HashSaveConfirmDlg</name>
    <message>
        <source>Save Hash</source>
        <translation>ハッシュを保存</translation>
    </message>
    <message>
        <source>Export hash in HTML </source>
        <translation>ハッシュを HTML にエクスポート </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select location to save file list with the hash values.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ハッシュ値付きのファイル一覧の保存場所を選択してください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save the hash value of each file individually</source>
        <translation>各ファイルのハッシュ値を個別に保存</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash value of each file is saved in the same location.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;各ファイルのハッシュ値は同じ場所に保存されます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Destination of the HTML list</source>
        <translation>HTML 一覧の保存先</translation>
    </message>
    <message>
        <source>Save File List</source>
        <translation>ファイル一覧を保存</translation>
    </message>
</context>
</TS>
