<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
    <context>
        <name>FullVersionDlg</name>
        <message>
            <source>Preview</source>
            <translation>プレビュー</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>続行</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>今後このメッセージを表示しない</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Generating preview of files with size more than 25 MB will take some time.&lt;/p&gt;&lt;p&gt;Click 'Proceed' to preview file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;25 MB を超えるファイルのプレビューには時間がかかります。&lt;/p&gt;&lt;p&gt;[続行] をクリックするとプレビューを表示します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>ImageCreatedMessageDlg</name>
        <message>
            <source>Image Created</source>
            <translation>イメージ作成完了</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Imaging Successful</source>
            <translation>イメージ作成成功</translation>
        </message>
        <message>
            <source>Image created successfully.</source>
            <translation>イメージが正常に作成されました。</translation>
        </message>
        <message>
            <source>Imaging Aborted</source>
            <translation>イメージ作成中止</translation>
        </message>
        <message>
            <source>Image Aborted.</source>
            <translation>イメージの作成を中止しました。</translation>
        </message>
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
        <name>LowMemoryDlgBase</name>
        <message>
            <source>Low Memory</source>
            <translation>メモリ不足</translation>
        </message>
    </context>
    <context>
        <name>MemoryWarnConfirm</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The software will continue to scan but may terminate abruptly due to low memory.&lt;/p&gt;&lt;p&gt;In case program terminates, run the scan on a different computer with more memory (RAM).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;スキャンは続行しますが、メモリ不足のため突然終了することがあります。&lt;/p&gt;&lt;p&gt;プログラムが終了した場合は、メモリ (RAM) の多い別のコンピューターでスキャンしてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>MemoryWarning</name>
        <message>
            <source>Continue</source>
            <translation>続行</translation>
        </message>
        <message>
            <source>Abort Scan</source>
            <translation>スキャンの中止</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Computer is low on memory.&lt;/p&gt;&lt;p&gt;To restore enough memory for program to work correctly, you may close all open applications. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;コンピューターのメモリが不足しています。&lt;/p&gt;&lt;p&gt;プログラムが正しく動作するだけのメモリを確保するには、開いているアプリケーションをすべて閉じてください。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>RawRecoveryMessage</name>
        <message>
            <source>Confirm Physical Disk Scan</source>
            <translation>物理ディスクのスキャンの確認</translation>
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
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In this case, selected physical disk will be scanned using the file signatures.&lt;/p&gt;&lt;p&gt;Scan results will show file names as a combination of alphanumeric characters in place of original names.&lt;/p&gt;&lt;p&gt;This option is useful when no other recovery option is successful. It is highly recommended to scan ‘Connected Drives’ before scanning a physical disk.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;選択した物理ディスクをファイル シグネチャを使ってスキャンします。&lt;/p&gt;&lt;p&gt;スキャン結果では、元の名前の代わりに英数字を組み合わせたファイル名が表示されます。&lt;/p&gt;&lt;p&gt;このオプションは、ほかの復元方法で成功しない場合に役立ちます。物理ディスクをスキャンする前に「接続されているドライブ」をスキャンすることを強くお勧めします。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>SaveMessageWdgt</name>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data saved successfully at the selected destination.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;選択した保存先にデータを保存しました。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>View Data</source>
            <translation>データを表示</translation>
        </message>
        <message>
            <source>View Hash</source>
            <translation>ハッシュ表示</translation>
        </message>
    </context>
    <context>
        <name>SwitchToDeepScanDialog</name>
        <message>
            <source>Deep Scan</source>
            <translation>ディープ スキャン</translation>
        </message>
        <message>
            <source>Switching to deep scan...</source>
            <translation>ディープ スキャンに切り替えています...</translation>
        </message>
        <message>
            <source>No data found in quick scan!</source>
            <translation>クイック スキャンではデータが見つかりませんでした。</translation>
        </message>
        <message>
            <source>Switching to deep scan to find data in selected drive.</source>
            <translation>選択したドライブのデータを見つけるため、ディープ スキャンに切り替えます。</translation>
        </message>
    </context>
<context>
    <name>QObject</name>
    <message>
        <source>Total </source>
        <translation>合計 </translation>
    </message>
    <message>
        <source> in </source>
        <translation> / </translation>
    </message>
    <message>
        <source> Files</source>
        <translation> ファイル</translation>
    </message>
    <message>
        <source> Folders</source>
        <translation> フォルダー</translation>
    </message>
</context>
    <context>
        <name>LabConsultDlgForBadSectorData</name>
        <message>
            <source>Bad Sectors Found</source>
            <translation>不良セクターが見つかりました</translation>
        </message>
        <message>
            <source>Go to Lab Services</source>
            <translation>ラボ サービスへ</translation>
        </message>
        <message>
            <source>Continue Scan</source>
            <translation>スキャンを続行</translation>
        </message>
        <message>
            <source>Abort Scan</source>
            <translation>スキャンの中止</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Many sectors of the drive could not be read.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The drive may be physically damaged, and scanning it further can make the damage worse. Our data recovery lab can recover data from damaged drives.&lt;/p&gt;&lt;p&gt;Do you wish to continue the scan?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;ドライブの多くのセクターを読み取れませんでした。&lt;/b&gt;&lt;/p&gt;&lt;p&gt;ドライブが物理的に損傷している可能性があり、スキャンを続けると損傷が悪化するおそれがあります。当社のデータ復旧ラボでは、損傷したドライブからデータを復元できます。&lt;/p&gt;&lt;p&gt;スキャンを続行しますか?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>BitlockerDlg</name>
        <message>
            <source>Enter Bitlocker Password/Recovery Key</source>
            <translation>パスワード/回復キー</translation>
        </message>
        <message>
            <source>Select Bitlocker Startup Key (.BEK)</source>
            <translation>スタートアップ キー (.BEK)</translation>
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
            <source>Recover Data</source>
            <translation>データの復元</translation>
        </message>
        <message>
            <source>Show Password</source>
            <translation>パスワードを表示</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>参照</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>ファイルを開く</translation>
        </message>
    </context>
    <context>
        <name>ExtendedMessageDlg</name>
        <message>
            <source>Yes</source>
            <translation>はい</translation>
        </message>
        <message>
            <source>No</source>
            <translation>いいえ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
    </context>
</TS>
