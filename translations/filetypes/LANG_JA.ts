<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>RawFileFormatsWdgt</name>
    <message>
        <source>Select File Type</source>
        <translation>ファイルの種類の選択</translation>
    </message>
    <message>
        <source>Add File Type</source>
        <translation>ファイルの種類の追加</translation>
    </message>
    <message>
        <source>Add Raw File Formats</source>
        <translation>RAW ファイル形式の追加</translation>
    </message>
</context>
<context>
    <name>SelectFileTypeWdgt</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For better recovery results, select the required file types only. You may edit the size, if needed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;より良い復元結果を得るには、必要なファイルの種類だけを選択してください。必要に応じてサイズを編集できます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SelectFileTypeWidget</name>
    <message>
        <source>Show or hide %1</source>
        <translation>%1 の表示/非表示</translation>
    </message>
    <message>
        <source>Select all %1</source>
        <translation>%1 をすべて選択</translation>
    </message>
    <message>
        <source>Type number</source>
        <translation>種類番号</translation>
    </message>
    <message>
        <source>Photo formats</source>
        <translation>写真の形式</translation>
    </message>
    <message>
        <source>Audio formats</source>
        <translation>オーディオの形式</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>ビデオの形式</translation>
    </message>
    <message>
        <source>Photo, Audio &amp; Video formats</source>
        <translation>写真、オーディオ、ビデオの形式</translation>
    </message>
    <message>
        <source>Document formats</source>
        <translation>ドキュメントの形式</translation>
    </message>
    <message>
        <source>Application formats</source>
        <translation>アプリケーションの形式</translation>
    </message>
    <message>
        <source>Text &amp; other formats</source>
        <translation>テキストとその他の形式</translation>
    </message>
    <message>
        <source>Archive formats</source>
        <translation>アーカイブの形式</translation>
    </message>
    <message>
        <source>Exact Size</source>
        <translation>正確なサイズ</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>拡張子</translation>
    </message>
    <message>
        <source>Size(KB)</source>
        <translation>サイズ (KB)</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Edit Size</source>
        <translation>サイズの編集</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Click here for remove file type</source>
        <translation>ここをクリックしてファイルの種類を削除</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>No such file type</source>
        <translation>そのファイルの種類はありません</translation>
    </message>
    <message>
        <source>Remove File Type</source>
        <translation>ファイルの種類の削除</translation>
    </message>
</context>
<context>
    <name>RemoveWidget</name>
    <message>
        <source>Remove file type</source>
        <translation>ファイルの種類の削除</translation>
    </message>
</context>
<context>
    <name>AddFileTypeWdgt</name>
    <message>
        <source>Add file type using sample files</source>
        <translation>サンプル ファイルで種類を追加</translation>
    </message>
    <message>
        <source>Add file type manually</source>
        <translation>種類を手動で追加</translation>
    </message>
</context>
<context>
    <name>AddFileTypeWidget</name>
    <message>
        <source>Add File Type</source>
        <translation>ファイルの種類の追加</translation>
    </message>
    <message>
        <source>New Header Added Successfully.</source>
        <translation>新しいヘッダーを追加しました。</translation>
    </message>
    <message>
        <source>Newly added file type will be listed in the 'Selected File Format' group.</source>
        <translation>追加したファイルの種類は「選択したファイル形式」グループに表示されます。</translation>
    </message>
    <message>
        <source>File extension already exists in the list.</source>
        <translation>この拡張子は既に一覧にあります。</translation>
    </message>
    <message>
        <source>If file signature is different from the one that already exists in the list, you can append the extension with new signature by clicking 'Add File Type'.</source>
        <translation>ファイル シグネチャが一覧の既存のものと異なる場合は、[ファイルの種類の追加] をクリックして新しいシグネチャで拡張子を追加できます。</translation>
    </message>
</context>
<context>
    <name>ManuallyAddHeaderNew</name>
    <message>
        <source>Size unit</source>
        <translation>サイズの単位</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Specify signature by entering header (maximum of 8 bytes - Ex: 01 ff 0c d1 f4 00 03 05) in hexadecimal format. Also specify its corresponding offset (between 0 and 511) in decimal format.</source>
        <translation>ヘッダーを 16 進数で入力し (最大 8 バイト。例: 01 ff 0c d1 f4 00 03 05)、そのオフセット (0 ～ 511) を 10 進数で指定してください。</translation>
    </message>
    <message>
        <source>Software Name</source>
        <translation>ソフトウェア名</translation>
    </message>
    <message>
        <source>File Extension</source>
        <translation>ファイル拡張子</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Maximum File Size</source>
        <translation>最大ファイル サイズ</translation>
    </message>
    <message>
        <source>Header (in hexadecimal)</source>
        <translation>ヘッダー (16 進数)</translation>
    </message>
    <message>
        <source>At offset (in decimal)</source>
        <translation>オフセット (10 進数)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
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
        <source>Application Files</source>
        <translation>アプリケーション ファイル</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
</context>
<context>
    <name>AdvancedAddHeaderNew</name>
    <message>
        <source>Sample files</source>
        <translation>サンプル ファイル</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Add 10 files of same type to include the file format in the list.</source>
        <translation>同じ種類のファイルを 10 個追加すると、その形式が一覧に追加されます。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>開くファイルを 1 つ以上選択してください</translation>
    </message>
</context>
<context>
    <name>AdvancedAddHeaderNextNew</name>
    <message>
        <source>Size unit</source>
        <translation>サイズの単位</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Choose appropriate file group and maximum file size.</source>
        <translation>適切なファイル グループと最大ファイル サイズを選択してください。</translation>
    </message>
    <message>
        <source>Select Group:</source>
        <translation>グループの選択:</translation>
    </message>
    <message>
        <source>Maximum File Size:</source>
        <translation>最大ファイル サイズ:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>more sample files required.</source>
        <translation>個のサンプル ファイルがさらに必要です。</translation>
    </message>
    <message>
        <source>You need to provide at least 10 sample files to add a new file header.</source>
        <translation>新しいファイル ヘッダーを追加するには、10 個以上のサンプル ファイルが必要です。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Please fill all the fields</source>
        <translation>すべての項目を入力してください</translation>
    </message>
    <message>
        <source>Please enter file size between 1 KB and 2048 MB</source>
        <translation>1 KB ～ 2048 MB のファイル サイズを入力してください</translation>
    </message>
    <message>
        <source>Invalid format of header.
Enter file header in hexadecimal (max 8 bytes e.g. 01 ff 0c d1 f4 00 03 05).</source>
        <translation>ヘッダーの形式が無効です。
16 進数 (最大 8 バイト) で入力してください。例: 01 ff 0c d1 f4 00 03 05</translation>
    </message>
    <message>
        <source>Please enter an offset between 0 and 511</source>
        <translation>0 ～ 511 のオフセットを入力してください</translation>
    </message>
    <message>
        <source>The header must end within the first 512 bytes of the file</source>
        <translation>ヘッダーはファイルの先頭 512 バイト以内で終わる必要があります</translation>
    </message>
    <message>
        <source>No Signature Found</source>
        <translation>シグネチャが見つかりません</translation>
    </message>
    <message>
        <source>Please fill the file size</source>
        <translation>ファイル サイズを入力してください</translation>
    </message>
    <message>
        <source>No such file type</source>
        <translation>そのファイルの種類はありません</translation>
    </message>
</context>
    <context>
        <name>FileTypeKinds</name>
        <message>
            <source>%1 Raw Image</source>
            <translation>%1 RAW 画像</translation>
        </message>
        <message>
            <source>%1 Data File</source>
            <translation>%1 データ ファイル</translation>
        </message>
        <message>
            <source>%1 Image</source>
            <translation>%1 画像</translation>
        </message>
        <message>
            <source>%1 Document</source>
            <translation>%1 ドキュメント</translation>
        </message>
        <message>
            <source>%1 Video</source>
            <translation>%1 ビデオ</translation>
        </message>
        <message>
            <source>%1 Audio</source>
            <translation>%1 オーディオ</translation>
        </message>
        <message>
            <source>%1 Archive</source>
            <translation>%1 アーカイブ</translation>
        </message>
        <message>
            <source>%1 Drawing</source>
            <translation>%1 図面</translation>
        </message>
        <message>
            <source>%1 Database</source>
            <translation>%1 データベース</translation>
        </message>
        <message>
            <source>%1 Message</source>
            <translation>%1 メッセージ</translation>
        </message>
        <message>
            <source>%1 Multimedia</source>
            <translation>%1 マルチメディア</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>%1 ファイル</translation>
        </message>
        <message>
            <source>%1 Movie</source>
            <translation>%1 ムービー</translation>
        </message>
        <message>
            <source>%1 Module</source>
            <translation>%1 モジュール</translation>
        </message>
        <message>
            <source>%1 Worksheet</source>
            <translation>%1 ワークシート</translation>
        </message>
        <message>
            <source>%1 Template</source>
            <translation>%1 テンプレート</translation>
        </message>
        <message>
            <source>%1 Stream</source>
            <translation>%1 ストリーム</translation>
        </message>
        <message>
            <source>%1 Package</source>
            <translation>%1 パッケージ</translation>
        </message>
        <message>
            <source>%1 Presentation</source>
            <translation>%1 プレゼンテーション</translation>
        </message>
        <message>
            <source>%1 Spreadsheet</source>
            <translation>%1 スプレッドシート</translation>
        </message>
        <message>
            <source>%1 Project</source>
            <translation>%1 プロジェクト</translation>
        </message>
        <message>
            <source>%1 Sequence</source>
            <translation>%1 シーケンス</translation>
        </message>
    </context>
</TS>
