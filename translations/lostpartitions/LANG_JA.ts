<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>FindInfoDialog</name>
    <message>
        <source>Select Folder to find Virtual Machine Image file.</source>
        <translation>仮想マシンイメージを検索するフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Find Image</source>
        <translation>イメージの検索</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>場所の選択</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>the file is not there</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>it is not a readable virtual disk</source>
        <translation>読み取り可能な仮想ディスクではありません</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>名前のないディスク</translation>
    </message>
    <message>
        <source>Searching Partitions</source>
        <translation>パーティションを検索中</translation>
    </message>
    <message>
        <source>Select Partition</source>
        <translation>パーティションの選択</translation>
    </message>
    <message>
        <source>Searched Lost Partition History</source>
        <translation>検索した消失パーティションの履歴</translation>
    </message>
    <message>
        <source>Search Lost Partitions</source>
        <translation>消失したパーティションの検索</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files.</source>
        <translation>スキャンしてファイルを復元するパーティションを選択してください。</translation>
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
        <source>Disk Size: </source>
        <translation>ディスク サイズ: </translation>
    </message>
    <message>
        <source>Extensive Partition Search</source>
        <translation>詳細なパーティション検索</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>ここをクリック</translation>
    </message>
    <message>
        <source>If you can't find the desired search results, click on 'Deep Scan' to run more thorough scan.</source>
        <translation>目的の結果が見つからない場合は、[ディープ スキャン] をクリックしてより詳細にスキャンしてください。</translation>
    </message>
    <message>
        <source>If you can't find the desired search results, click on 'Extensive Partition Search' to run more thorough scan.</source>
        <translation>目的の結果が見つからない場合は、[詳細なパーティション検索] をクリックしてより詳細に検索してください。</translation>
    </message>
    <message>
        <source>Enable in case of a severe corruption for a thorough scan</source>
        <translation>深刻な破損がある場合に有効にすると、詳細にスキャンします</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>ディープ スキャン</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>区分</translation>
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
        <source>Start Sector</source>
        <translation>開始セクター</translation>
    </message>
    <message>
        <source>Partitions</source>
        <translation>パーティション</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>ドライブ番号</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>項目の種類</translation>
    </message>
    <message>
        <source>Lost Partitions Found: </source>
        <translation>見つかった消失パーティション: </translation>
    </message>
    <message>
        <source>Selected RAID Disk: </source>
        <translation>選択した RAID ディスク: </translation>
    </message>
    <message>
        <source>Selected Virtual Disk: </source>
        <translation>選択した仮想ディスク: </translation>
    </message>
    <message>
        <source>Selected Disk Image: </source>
        <translation>選択したディスク イメージ: </translation>
    </message>
    <message>
        <source>Selected Disk: </source>
        <translation>選択したディスク: </translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>仮想ディスク</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>パーティション</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>RAID ディスク</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>ローカル ディスク</translation>
    </message>
    <message>
        <source>Total Lost/Deleted Partitions Found: </source>
        <translation>見つかった消失/削除パーティションの合計: </translation>
    </message>
    <message>
        <source>If the desired partition is not visible, run 'Extensive Partition Search'.</source>
        <translation>目的のパーティションが表示されない場合は、[詳細なパーティション検索] を実行してください。</translation>
    </message>
    <message>
        <source>Search Complete</source>
        <translation>検索完了</translation>
    </message>
    <message>
        <source>Process to search lost partitions completed.</source>
        <translation>消失パーティションの検索が完了しました。</translation>
    </message>
    <message>
        <source>Search Aborted</source>
        <translation>検索中止</translation>
    </message>
    <message>
        <source>Process to search lost partitions aborted.</source>
        <translation>消失パーティションの検索が中止されました。</translation>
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
        <source>Choose a partition to scan for data.</source>
        <translation>データをスキャンするパーティションを選択してください。</translation>
    </message>
    <message>
        <source>Load Scan</source>
        <translation>スキャンの読み込み</translation>
    </message>
    <message>
        <source>Lost Partitions Scan Information</source>
        <translation>消失パーティションのスキャン情報</translation>
    </message>
    <message>
        <source>Veltran Data Recovery Scan</source>
        <translation>Veltran Data Recovery スキャン</translation>
    </message>
    <message>
        <source>Save Scan</source>
        <translation>スキャンの保存</translation>
    </message>
    <message>
        <source>Scan Saved</source>
        <translation>スキャンを保存しました</translation>
    </message>
    <message>
        <source>Lost Partitions Scan Information is saved successfully.</source>
        <translation>消失パーティションのスキャン情報を保存しました。</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>消失パーティションのスキャン情報を保存しますか?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>後で復元を再開する場合は [はい] をクリックしてください。</translation>
    </message>
</context>
<context>
    <name>LostVolumeSearchWdgt</name>
    <message>
        <source>Go back</source>
        <translation>前に戻る</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>ディスクの選択</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>物理ディスク</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Choose a source to search for volumes.</source>
        <translation>ボリュームを検索するソースを選択してください。</translation>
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
        <translation>ドライブ一覧を更新しています。お待ちください...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>ドライブを更新中</translation>
    </message>
</context>
<context>
    <name>OnlineNASRecoveryWdgt</name>
    <message>
        <source>Recover NAS Online</source>
        <translation>NAS のオンライン復元</translation>
    </message>
</context>
<context>
    <name>VirtualMachineDriveWindow</name>
    <message>
        <source>Select Partition</source>
        <translation>パーティションの選択</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files.</source>
        <translation>スキャンしてファイルを復元するパーティションを選択してください。</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>前に戻る</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>ファイル システム</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Partitions</source>
        <translation>パーティション</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>ドライブ番号</translation>
    </message>
    <message>
        <source>Drive type</source>
        <translation>ドライブの種類</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>項目の種類</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Invalid File</source>
        <translation>無効なファイル</translation>
    </message>
    <message>
        <source>Invalid or corrupted virtual machine image. Select a valid image to recover data.</source>
        <translation>仮想マシン イメージが無効か破損しています。データを復元するには有効なイメージを選択してください。</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>可変</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定サイズ</translation>
    </message>
    <message>
        <source>APFS Disk</source>
        <translation>APFS ディスク</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>パーティション</translation>
    </message>
    <message>
        <source>Corrupt Image</source>
        <translation>破損したイメージ</translation>
    </message>
    <message>
        <source>Corrupt Virtual Machine image.</source>
        <translation>仮想マシン イメージが破損しています。</translation>
    </message>
    <message>
        <source>Select virtual disk and click 'Scan' to search for lost partitions.</source>
        <translation>仮想ディスクを選択し、[スキャン] をクリックして消失パーティションを検索してください。</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>仮想ディスク</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>物理ディスク</translation>
    </message>
    <message>
        <source>Choose a partition to scan for data.</source>
        <translation>データをスキャンするパーティションを選択してください。</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>名前なし</translation>
    </message>
    <message>
        <source>VMware</source>
        <translation>VMware</translation>
    </message>
    <message>
        <source>VirtualBox</source>
        <translation>VirtualBox</translation>
    </message>
    <message>
        <source>VirtualPC</source>
        <translation>VirtualPC</translation>
    </message>
    <message>
        <source>Hyper-V</source>
        <translation>Hyper-V</translation>
    </message>
</context>
<context>
    <name>VirtualMachineWindow</name>
    <message>
        <source>Virtual Machine Recovery</source>
        <translation>仮想マシンの復元</translation>
    </message>
    <message>
        <source>Select the virtual machine image (VMDK, VDI, VHD, VHDX) to recover data.</source>
        <translation>データを復元する仮想マシン イメージ (VMDK、VDI、VHD、VHDX) を選択してください。</translation>
    </message>
    <message>
        <source>Add an image to the list</source>
        <translation>一覧にイメージを追加</translation>
    </message>
    <message>
        <source>Remove an image from the list</source>
        <translation>一覧からイメージを削除</translation>
    </message>
    <message>
        <source>Find VM Image</source>
        <translation>VM イメージの検索</translation>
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
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Virtual machine images</source>
        <translation>仮想マシン イメージ</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>イメージの種類</translation>
    </message>
    <message>
        <source>Image path</source>
        <translation>イメージのパス</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>VM Images(*.vmdk *.vdi *.vhd *.vhdx)</source>
        <translation>VM イメージ(*.vmdk *.vdi *.vhd *.vhdx)</translation>
    </message>
    <message>
        <source>Select VM image</source>
        <translation>VM イメージの選択</translation>
    </message>
    <message>
        <source>Select a listed VM image to mount.</source>
        <translation>マウントする VM イメージを一覧から選択してください。</translation>
    </message>
    <message>
        <source>Alternatively, click '+' to add a VM image to the list.</source>
        <translation>または [+] をクリックして VM イメージを一覧に追加してください。</translation>
    </message>
    <message>
        <source>Select path</source>
        <translation>パスの選択</translation>
    </message>
    <message>
        <source>Select a path to search for VM image files.</source>
        <translation>VM イメージ ファイルを検索するパスを選択してください。</translation>
    </message>
    <message>
        <source>Selected folder: </source>
        <translation>選択したフォルダー: </translation>
    </message>
    <message>
        <source>Searching in: </source>
        <translation>検索中: </translation>
    </message>
    <message>
        <source>No VM Image Found</source>
        <translation>VM イメージが見つかりません</translation>
    </message>
    <message>
        <source>No Virtual Machine Image found in the selected folder.</source>
        <translation>選択したフォルダーに仮想マシン イメージが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Abort Search</source>
        <translation>検索の中止</translation>
    </message>
    <message>
        <source>Search process cannot be resumed from the current stage.</source>
        <translation>検索は現在の段階から再開できません。</translation>
    </message>
    <message>
        <source>Do you wish to abort the process?</source>
        <translation>処理を中止しますか?</translation>
    </message>
</context>
<context>
    <name>ThreadForSearchVolume</name>
    <message>
        <source>Std Vol </source>
        <translation>標準ボリューム </translation>
    </message>
    <message>
        <source>Adv Vol </source>
        <translation>詳細ボリューム </translation>
    </message>
    <message>
        <source>HFS+ Vol </source>
        <translation>HFS+ ボリューム </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Reading Sector</source>
        <translation>読み取り中のセクター</translation>
    </message>
    <message>
        <source>Reading Sector </source>
        <translation>読み取り中のセクター </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
</context>
</TS>
