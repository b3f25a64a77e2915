<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>RAIDBuildDialog</name>
    <message>
        <source>RAID Reconstruction</source>
        <translation>RAID の再構築</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Move disks to reconstruct RAID</source>
        <translation>ディスクを移動して RAID を再構築</translation>
    </message>
    <message>
        <source>Set the disk order as per RAID config</source>
        <translation>RAID 構成どおりにディスク順を設定</translation>
    </message>
    <message>
        <source>RAID Parity Order Map</source>
        <translation>RAID パリティ順序マップ</translation>
    </message>
    <message>
        <source>Auto determine RAID parameters</source>
        <translation>RAID パラメーターを自動判別</translation>
    </message>
    <message>
        <source>Successfully rebuilds RAID in most of the cases</source>
        <translation>ほとんどの場合 RAID を正常に再構築します</translation>
    </message>
    <message>
        <source>Manually select RAID parameters</source>
        <translation>RAID パラメーターを手動で選択</translation>
    </message>
    <message>
        <source>Choose parameters manually to reconstruct RAID</source>
        <translation>手動でパラメーターを選んで RAID を再構築</translation>
    </message>
    <message>
        <source>Select Start Sectors</source>
        <translation>開始セクターを選択</translation>
    </message>
    <message>
        <source>Select Strip/Block size</source>
        <translation>ストライプ/ブロックサイズを選択</translation>
    </message>
    <message>
        <source>Select Parity Order/Rotation</source>
        <translation>パリティ順序/ローテーションを選択</translation>
    </message>
    <message>
        <source>Select Parity Repetition/Delay</source>
        <translation>パリティ反復/遅延を選択</translation>
    </message>
    <message>
        <source>RAID 6 Type</source>
        <translation>RAID 6 の種類</translation>
    </message>
    <message>
        <source>Select one or more probable start sectors.</source>
        <translation>可能性のある開始セクターを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Add start sector, if not listed here (Max 32 entries)</source>
        <translation>一覧にない場合は開始セクターを追加 (最大 32 件)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Select one or more block size</source>
        <translation>ブロックサイズを 1 つ以上選択</translation>
    </message>
    <message>
        <source>Select one or more Parity Order</source>
        <translation>パリティ順序を 1 つ以上選択</translation>
    </message>
    <message>
        <source>Build RAID</source>
        <translation>RAID を構築</translation>
    </message>
    <message>
        <source>Disk No</source>
        <translation>ディスク番号</translation>
    </message>
    <message>
        <source>Disk Make</source>
        <translation>ディスクのメーカー</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>総セクター数</translation>
    </message>
    <message>
        <source>RAID Start Sector</source>
        <translation>RAID 開始セクター</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>RAID disk order</source>
        <translation>RAID ディスクの順序</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Add disk</source>
        <translation>ディスクを追加</translation>
    </message>
    <message>
        <source>Remove disk</source>
        <translation>ディスクを削除</translation>
    </message>
    <message>
        <source>Move disk up</source>
        <translation>ディスクを上へ</translation>
    </message>
    <message>
        <source>Move disk down</source>
        <translation>ディスクを下へ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Start sectors</source>
        <translation>開始セクター</translation>
    </message>
    <message>
        <source>Block sizes</source>
        <translation>ブロックサイズ</translation>
    </message>
    <message>
        <source>Parity orders</source>
        <translation>パリティ順序</translation>
    </message>
    <message>
        <source>Parity delay</source>
        <translation>パリティ遅延</translation>
    </message>
    <message>
        <source>Start sector</source>
        <translation>開始セクター</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Left Synchronous (backward dynamic)</source>
        <translation>左同期 (後方ダイナミック)</translation>
    </message>
    <message>
        <source>Left Asynchronous (backward)</source>
        <translation>左非同期 (後方)</translation>
    </message>
    <message>
        <source>Right Synchronous (forward dynamic)</source>
        <translation>右同期 (前方ダイナミック)</translation>
    </message>
    <message>
        <source>Right Asynchronous (forward)</source>
        <translation>右非同期 (前方)</translation>
    </message>
    <message>
        <source>Raid 6 - Reed Solomon</source>
        <translation>RAID 6 - リード・ソロモン</translation>
    </message>
    <message>
        <source>Missing or Corrupt</source>
        <translation>欠落または破損</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>RAID ディスク</translation>
    </message>
    <message>
        <source>RAID Disk1</source>
        <translation>RAID ディスク 1</translation>
    </message>
    <message>
        <source>RAID Disk2</source>
        <translation>RAID ディスク 2</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>名前のないディスク</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>Unable to add more sectors.
Max entries added.</source>
        <translation>これ以上セクターを追加できません。
上限に達しました。</translation>
    </message>
    <message>
        <source>The disk of row %1 cannot be read.</source>
        <translation>行 %1 のディスクを読み取れません。</translation>
    </message>
    <message>
        <source>The RAID start sector of row %1 is not a sector number.</source>
        <translation>行 %1 の RAID 開始セクターはセクター番号ではありません。</translation>
    </message>
    <message>
        <source>Select at least 2 disks to Build RAID.</source>
        <translation>RAID を構築するにはディスクを 2 台以上選択してください。</translation>
    </message>
    <message>
        <source>Select at least 3 disks to Build RAID.
Add 'Missing or Corrupt' Disk to replace a failed disk.</source>
        <translation>RAID を構築するにはディスクを 3 台以上選択してください。
故障したディスクの代わりに「欠落または破損」ディスクを追加してください。</translation>
    </message>
    <message>
        <source>Select at least 4 disks to Build RAID.
Add 'Missing or Corrupt' Disk to replace a failed disk.</source>
        <translation>RAID を構築するにはディスクを 4 台以上選択してください。
故障したディスクの代わりに「欠落または破損」ディスクを追加してください。</translation>
    </message>
    <message>
        <source>Select at least one block size.</source>
        <translation>ブロックサイズを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Select at least one parity order.</source>
        <translation>パリティ順序を 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Select at least one sector size.</source>
        <translation>開始セクターを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>欠落</translation>
    </message>
</context>
<context>
    <name>RAIDMainPageWdgt</name>
    <message>
        <source>RAID Recovery</source>
        <translation>RAID の復元</translation>
    </message>
    <message>
        <source>Recover data from RAID 0, RAID 5 and RAID 6. Connect the storage drives of the RAID configuration to your computer without the RAID Controller card and proceed with recovery process.</source>
        <translation>RAID 0、RAID 5、RAID 6 からデータを復元します。RAID コントローラー カードを使わずに RAID 構成のドライブをコンピューターに接続し、復元を進めてください。</translation>
    </message>
</context>
<context>
    <name>RAIDProcessDialog</name>
    <message>
        <source>Select Constructed RAID</source>
        <translation>構築した RAID を選択</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Scanning RAID Drives</source>
        <translation>RAID ドライブをスキャン中</translation>
    </message>
    <message>
        <source>Show Volume List</source>
        <translation>ボリューム一覧を表示</translation>
    </message>
    <message>
        <source>Create Virtual RAID Drive</source>
        <translation>仮想 RAID ドライブを作成</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Searching RAID Partitions...</source>
        <translation>RAID パーティションを検索中...</translation>
    </message>
    <message>
        <source>Lab Services</source>
        <translation>ラボ サービス</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>開始セクター</translation>
    </message>
    <message>
        <source>Parity Order</source>
        <translation>パリティ順序</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>ブロックサイズ</translation>
    </message>
    <message>
        <source>Result number</source>
        <translation>結果番号</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Scanning for RAID Partitions</source>
        <translation>RAID パーティションをスキャン中</translation>
    </message>
    <message>
        <source>Partitions found</source>
        <translation>見つかったパーティション</translation>
    </message>
    <message>
        <source>HDD Order</source>
        <translation>HDD の順序</translation>
    </message>
    <message>
        <source>Select probable RAID reconstruction from above list and click 'Show Volume List' button. You can select only one list at a time.</source>
        <translation>上の一覧から可能性の高い RAID 再構築を選び、[ボリューム一覧を表示] をクリックしてください。一度に選べる一覧は 1 つだけです。</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>重要な情報</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>パリティなし</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>No RAID Partitions found based on given parameters.</source>
        <translation>指定したパラメーターでは RAID パーティションが見つかりませんでした。</translation>
    </message>
    <message>
        <source>It is recommended to avail 'Lab Services' for data recovery from your RAID.</source>
        <translation>RAID からのデータ復元には「ラボ サービス」のご利用をお勧めします。</translation>
    </message>
    <message>
        <source>Build RAID</source>
        <translation>RAID を構築</translation>
    </message>
    <message>
        <source>Try again by providing different set of parameters.</source>
        <translation>別のパラメーターで再試行してください。</translation>
    </message>
    <message>
        <source>No RAID Partitions found. Create virtual RAID hard drive to search for lost partitions.</source>
        <translation>RAID パーティションが見つかりません。仮想 RAID ドライブを作成して失われたパーティションを検索してください。</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>現在の段階からスキャンを再開することはできません。</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>スキャンを中止しますか?</translation>
    </message>
    <message>
        <source>Abort Process</source>
        <translation>処理を中止</translation>
    </message>
    <message>
        <source>Select RAID</source>
        <translation>RAID を選択</translation>
    </message>
    <message>
        <source>Select RAID from the list to proceed.</source>
        <translation>続行するには一覧から RAID を選択してください。</translation>
    </message>
    <message>
        <source>Do you want to go back to reconstruct RAID again with new parameters ?</source>
        <translation>戻って新しいパラメーターで RAID を再構築しますか?</translation>
    </message>
    <message>
        <source>Reconstruct RAID</source>
        <translation>RAID を再構築</translation>
    </message>
</context>
<context>
    <name>RAIDRecovery</name>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Select Partition</source>
        <translation>パーティションを選択</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files. If your partition is not listed below, select Physical Disk and click 'Scan' to search for lost partition.</source>
        <translation>スキャンして復元するパーティションを選択してください。一覧にない場合は物理ディスクを選び [Scan] をクリックして失われたパーティションを検索します。</translation>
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
        <source>Reconstruct RAID</source>
        <translation>RAID を再構築</translation>
    </message>
    <message>
        <source>Load Reconstructed RAID</source>
        <translation>再構築した RAID を読み込む</translation>
    </message>
    <message>
        <source>Media Name</source>
        <translation>メディア名</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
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
        <source>File System</source>
        <translation>ファイル システム</translation>
    </message>
    <message>
        <source>Disk No</source>
        <translation>ディスク番号</translation>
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
        <source>Source kind</source>
        <translation>ソースの種類</translation>
    </message>
    <message>
        <source>Source count</source>
        <translation>ソース数</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>物理ディスク</translation>
    </message>
    <message>
        <source>Virtual Drive</source>
        <translation>仮想ドライブ</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>ドライブ一覧を更新中です。お待ちください...</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>更新中</translation>
    </message>
</context>
<context>
    <name>RaidSearch</name>
    <message>
        <source>At most %1 disks can be searched.</source>
        <translation>検索できるディスクは最大 %1 台です。</translation>
    </message>
    <message>
        <source>Block size %1 KB is not possible.</source>
        <translation>ブロックサイズ %1 KB は使用できません。</translation>
    </message>
    <message>
        <source>Left Asynchronous</source>
        <translation>左非同期</translation>
    </message>
    <message>
        <source>Left Synchronous</source>
        <translation>左同期</translation>
    </message>
    <message>
        <source>Parity order %1 is not known.</source>
        <translation>パリティ順序 %1 は不明です。</translation>
    </message>
    <message>
        <source>RAID %1 cannot be rebuilt with %2 missing disks.</source>
        <translation>RAID %1 は %2 台のディスクが欠けていると再構築できません。</translation>
    </message>
    <message>
        <source>RAID level %1 cannot be rebuilt.</source>
        <translation>RAID レベル %1 は再構築できません。</translation>
    </message>
    <message>
        <source>Right Asynchronous</source>
        <translation>右非同期</translation>
    </message>
    <message>
        <source>Right Synchronous</source>
        <translation>右同期</translation>
    </message>
    <message>
        <source>Select at least %1 disks to Build RAID.</source>
        <translation>RAID を構築するには %1 台以上のディスクを選択してください。</translation>
    </message>
    <message>
        <source>Select at most %1 start sectors.</source>
        <translation>開始セクターは最大 %1 個まで選択してください。</translation>
    </message>
    <message>
        <source>Select at most 16 block sizes.</source>
        <translation>ブロックサイズは最大 16 個まで選択してください。</translation>
    </message>
    <message>
        <source>Start sector %1 is not possible.</source>
        <translation>開始セクター %1 は使用できません。</translation>
    </message>
    <message>
        <source>The member order does not fit the disks.</source>
        <translation>メンバーの順序がディスクと一致しません。</translation>
    </message>
    <message>
        <source>The parity delay must be 1 to 32.</source>
        <translation>パリティ遅延は 1 から 32 の範囲で指定してください。</translation>
    </message>
    <message>
        <source>The search stops after %1 candidates; %2 were not tried. Select fewer parameters to try them.</source>
        <translation>検索は %1 件の候補で終了します。%2 件は試行されていません。試行するにはパラメーターを減らしてください。</translation>
    </message>
    <message>
        <source>The search was stopped after %1 of %2 candidates.</source>
        <translation>検索は %2 件中 %1 件の候補で停止されました。</translation>
    </message>
</context>
<context>
    <name>RaidDetection</name>
    <message>
        <source>No RAID Partitions found based on given parameters.</source>
        <translation>指定したパラメーターでは RAID パーティションが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>停止しました。</translation>
    </message>
    <message>
        <source>The member order does not fit the disks.</source>
        <translation>メンバーの順序がディスクと一致しません。</translation>
    </message>
    <message>
        <source>Virtual RAID</source>
        <translation>仮想 RAID</translation>
    </message>
    <message>
        <source>Dynamic volumes</source>
        <translation>ダイナミック ボリューム</translation>
    </message>
    <message>
        <source>No member holds a dynamic-disk header.</source>
        <translation>ダイナミック ディスクのヘッダーを持つメンバーがありません。</translation>
    </message>
    <message>
        <source>The dynamic-disk database cannot be read.</source>
        <translation>ダイナミック ディスクのデータベースを読み取れません。</translation>
    </message>
    <message>
        <source>The dynamic-disk database is incomplete.</source>
        <translation>ダイナミック ディスクのデータベースが不完全です。</translation>
    </message>
    <message>
        <source>The dynamic-disk database lists %1 disks for %2 members.</source>
        <translation>ダイナミック ディスクのデータベースには %2 台のメンバーに対して %1 台のディスクが記載されています。</translation>
    </message>
</context>
</TS>
