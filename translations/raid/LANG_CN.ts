<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>RAIDBuildDialog</name>
    <message>
        <source>RAID Reconstruction</source>
        <translation>RAID 重建</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Move disks to reconstruct RAID</source>
        <translation>移动磁盘以重建 RAID</translation>
    </message>
    <message>
        <source>Set the disk order as per RAID config</source>
        <translation>按 RAID 配置设置磁盘顺序</translation>
    </message>
    <message>
        <source>RAID Parity Order Map</source>
        <translation>RAID 奇偶校验顺序图</translation>
    </message>
    <message>
        <source>Auto determine RAID parameters</source>
        <translation>自动确定 RAID 参数</translation>
    </message>
    <message>
        <source>Successfully rebuilds RAID in most of the cases</source>
        <translation>大多数情况下可成功重建 RAID</translation>
    </message>
    <message>
        <source>Manually select RAID parameters</source>
        <translation>手动选择 RAID 参数</translation>
    </message>
    <message>
        <source>Choose parameters manually to reconstruct RAID</source>
        <translation>手动选择参数以重建 RAID</translation>
    </message>
    <message>
        <source>Select Start Sectors</source>
        <translation>选择起始扇区</translation>
    </message>
    <message>
        <source>Select Strip/Block size</source>
        <translation>选择条带/块大小</translation>
    </message>
    <message>
        <source>Select Parity Order/Rotation</source>
        <translation>选择奇偶校验顺序/轮换</translation>
    </message>
    <message>
        <source>Select Parity Repetition/Delay</source>
        <translation>选择奇偶校验重复/延迟</translation>
    </message>
    <message>
        <source>RAID 6 Type</source>
        <translation>RAID 6 类型</translation>
    </message>
    <message>
        <source>Select one or more probable start sectors.</source>
        <translation>选择一个或多个可能的起始扇区。</translation>
    </message>
    <message>
        <source>Add start sector, if not listed here (Max 32 entries)</source>
        <translation>如未列出，请添加起始扇区（最多 32 项）</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Select one or more block size</source>
        <translation>选择一个或多个块大小</translation>
    </message>
    <message>
        <source>Select one or more Parity Order</source>
        <translation>选择一个或多个奇偶校验顺序</translation>
    </message>
    <message>
        <source>Build RAID</source>
        <translation>构建 RAID</translation>
    </message>
    <message>
        <source>Disk No</source>
        <translation>磁盘号</translation>
    </message>
    <message>
        <source>Disk Make</source>
        <translation>磁盘品牌</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>总扇区数</translation>
    </message>
    <message>
        <source>RAID Start Sector</source>
        <translation>RAID 起始扇区</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>RAID disk order</source>
        <translation>RAID 磁盘顺序</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Add disk</source>
        <translation>添加磁盘</translation>
    </message>
    <message>
        <source>Remove disk</source>
        <translation>移除磁盘</translation>
    </message>
    <message>
        <source>Move disk up</source>
        <translation>上移磁盘</translation>
    </message>
    <message>
        <source>Move disk down</source>
        <translation>下移磁盘</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Start sectors</source>
        <translation>起始扇区</translation>
    </message>
    <message>
        <source>Block sizes</source>
        <translation>块大小</translation>
    </message>
    <message>
        <source>Parity orders</source>
        <translation>奇偶校验顺序</translation>
    </message>
    <message>
        <source>Parity delay</source>
        <translation>奇偶校验延迟</translation>
    </message>
    <message>
        <source>Start sector</source>
        <translation>起始扇区</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Left Synchronous (backward dynamic)</source>
        <translation>左同步（向后动态）</translation>
    </message>
    <message>
        <source>Left Asynchronous (backward)</source>
        <translation>左异步（向后）</translation>
    </message>
    <message>
        <source>Right Synchronous (forward dynamic)</source>
        <translation>右同步（向前动态）</translation>
    </message>
    <message>
        <source>Right Asynchronous (forward)</source>
        <translation>右异步（向前）</translation>
    </message>
    <message>
        <source>Raid 6 - Reed Solomon</source>
        <translation>RAID 6 - 里德-所罗门</translation>
    </message>
    <message>
        <source>Missing or Corrupt</source>
        <translation>缺失或损坏</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>RAID 磁盘</translation>
    </message>
    <message>
        <source>RAID Disk1</source>
        <translation>RAID 磁盘 1</translation>
    </message>
    <message>
        <source>RAID Disk2</source>
        <translation>RAID 磁盘 2</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>未命名磁盘</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>Unable to add more sectors.
Max entries added.</source>
        <translation>无法添加更多扇区。
已达到上限。</translation>
    </message>
    <message>
        <source>The disk of row %1 cannot be read.</source>
        <translation>无法读取第 %1 行的磁盘。</translation>
    </message>
    <message>
        <source>The RAID start sector of row %1 is not a sector number.</source>
        <translation>第 %1 行的 RAID 起始扇区不是扇区号。</translation>
    </message>
    <message>
        <source>Select at least 2 disks to Build RAID.</source>
        <translation>请至少选择 2 个磁盘以构建 RAID。</translation>
    </message>
    <message>
        <source>Select at least 3 disks to Build RAID.
Add 'Missing or Corrupt' Disk to replace a failed disk.</source>
        <translation>请至少选择 3 个磁盘以构建 RAID。
添加“缺失或损坏”磁盘以替换故障磁盘。</translation>
    </message>
    <message>
        <source>Select at least 4 disks to Build RAID.
Add 'Missing or Corrupt' Disk to replace a failed disk.</source>
        <translation>请至少选择 4 个磁盘以构建 RAID。
添加“缺失或损坏”磁盘以替换故障磁盘。</translation>
    </message>
    <message>
        <source>Select at least one block size.</source>
        <translation>请至少选择一个块大小。</translation>
    </message>
    <message>
        <source>Select at least one parity order.</source>
        <translation>请至少选择一个奇偶校验顺序。</translation>
    </message>
    <message>
        <source>Select at least one sector size.</source>
        <translation>请至少选择一个起始扇区。</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>缺失</translation>
    </message>
</context>
<context>
    <name>RAIDMainPageWdgt</name>
    <message>
        <source>RAID Recovery</source>
        <translation>RAID 恢复</translation>
    </message>
    <message>
        <source>Recover data from RAID 0, RAID 5 and RAID 6. Connect the storage drives of the RAID configuration to your computer without the RAID Controller card and proceed with recovery process.</source>
        <translation>从 RAID 0、RAID 5 和 RAID 6 恢复数据。不经 RAID 控制卡，将 RAID 配置的存储驱动器直接连接到计算机，然后进行恢复。</translation>
    </message>
</context>
<context>
    <name>RAIDProcessDialog</name>
    <message>
        <source>Select Constructed RAID</source>
        <translation>选择已构建的 RAID</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Scanning RAID Drives</source>
        <translation>正在扫描 RAID 驱动器</translation>
    </message>
    <message>
        <source>Show Volume List</source>
        <translation>显示卷列表</translation>
    </message>
    <message>
        <source>Create Virtual RAID Drive</source>
        <translation>创建虚拟 RAID 驱动器</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Searching RAID Partitions...</source>
        <translation>正在搜索 RAID 分区...</translation>
    </message>
    <message>
        <source>Lab Services</source>
        <translation>实验室服务</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>评分</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>起始扇区</translation>
    </message>
    <message>
        <source>Parity Order</source>
        <translation>奇偶校验顺序</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>块大小</translation>
    </message>
    <message>
        <source>Result number</source>
        <translation>结果编号</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Scanning for RAID Partitions</source>
        <translation>正在扫描 RAID 分区</translation>
    </message>
    <message>
        <source>Partitions found</source>
        <translation>找到的分区</translation>
    </message>
    <message>
        <source>HDD Order</source>
        <translation>硬盘顺序</translation>
    </message>
    <message>
        <source>Select probable RAID reconstruction from above list and click 'Show Volume List' button. You can select only one list at a time.</source>
        <translation>从上方列表中选择可能的 RAID 重建，然后单击“显示卷列表”按钮。一次只能选择一个列表。</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>重要信息</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>无奇偶校验</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>No RAID Partitions found based on given parameters.</source>
        <translation>按给定参数未找到 RAID 分区。</translation>
    </message>
    <message>
        <source>It is recommended to avail 'Lab Services' for data recovery from your RAID.</source>
        <translation>建议使用“实验室服务”从您的 RAID 恢复数据。</translation>
    </message>
    <message>
        <source>Build RAID</source>
        <translation>构建 RAID</translation>
    </message>
    <message>
        <source>Try again by providing different set of parameters.</source>
        <translation>请提供另一组参数后重试。</translation>
    </message>
    <message>
        <source>No RAID Partitions found. Create virtual RAID hard drive to search for lost partitions.</source>
        <translation>未找到 RAID 分区。请创建虚拟 RAID 硬盘以搜索丢失的分区。</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>扫描过程无法从当前阶段恢复。</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>是否中止扫描过程？</translation>
    </message>
    <message>
        <source>Abort Process</source>
        <translation>中止过程</translation>
    </message>
    <message>
        <source>Select RAID</source>
        <translation>选择 RAID</translation>
    </message>
    <message>
        <source>Select RAID from the list to proceed.</source>
        <translation>请从列表中选择 RAID 以继续。</translation>
    </message>
    <message>
        <source>Do you want to go back to reconstruct RAID again with new parameters ?</source>
        <translation>是否返回并使用新参数重新重建 RAID？</translation>
    </message>
    <message>
        <source>Reconstruct RAID</source>
        <translation>重建 RAID</translation>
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
        <translation>选择分区</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files. If your partition is not listed below, select Physical Disk and click 'Scan' to search for lost partition.</source>
        <translation>选择要扫描并恢复文件的分区。如果下方未列出您的分区，请选择物理磁盘并单击“Scan”搜索丢失的分区。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>返回上一步</translation>
    </message>
    <message>
        <source>Reconstruct RAID</source>
        <translation>重建 RAID</translation>
    </message>
    <message>
        <source>Load Reconstructed RAID</source>
        <translation>加载已重建的 RAID</translation>
    </message>
    <message>
        <source>Media Name</source>
        <translation>介质名称</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>卷标</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>文件系统</translation>
    </message>
    <message>
        <source>Disk No</source>
        <translation>磁盘号</translation>
    </message>
    <message>
        <source>Partitions</source>
        <translation>分区</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>驱动器编号</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>条目类型</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>源类型</translation>
    </message>
    <message>
        <source>Source count</source>
        <translation>源数量</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>物理磁盘</translation>
    </message>
    <message>
        <source>Virtual Drive</source>
        <translation>虚拟驱动器</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>正在刷新驱动器列表，请稍候...</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>正在刷新</translation>
    </message>
</context>
<context>
    <name>RaidSearch</name>
    <message>
        <source>At most %1 disks can be searched.</source>
        <translation>最多可搜索 %1 个磁盘。</translation>
    </message>
    <message>
        <source>Block size %1 KB is not possible.</source>
        <translation>块大小 %1 KB 不可用。</translation>
    </message>
    <message>
        <source>Left Asynchronous</source>
        <translation>左异步</translation>
    </message>
    <message>
        <source>Left Synchronous</source>
        <translation>左同步</translation>
    </message>
    <message>
        <source>Parity order %1 is not known.</source>
        <translation>奇偶校验顺序 %1 未知。</translation>
    </message>
    <message>
        <source>RAID %1 cannot be rebuilt with %2 missing disks.</source>
        <translation>缺少 %2 个磁盘时无法重建 RAID %1。</translation>
    </message>
    <message>
        <source>RAID level %1 cannot be rebuilt.</source>
        <translation>无法重建 RAID 级别 %1。</translation>
    </message>
    <message>
        <source>Right Asynchronous</source>
        <translation>右异步</translation>
    </message>
    <message>
        <source>Right Synchronous</source>
        <translation>右同步</translation>
    </message>
    <message>
        <source>Select at least %1 disks to Build RAID.</source>
        <translation>请至少选择 %1 个磁盘以构建 RAID。</translation>
    </message>
    <message>
        <source>Select at most %1 start sectors.</source>
        <translation>最多选择 %1 个起始扇区。</translation>
    </message>
    <message>
        <source>Select at most 16 block sizes.</source>
        <translation>最多选择 16 种块大小。</translation>
    </message>
    <message>
        <source>Start sector %1 is not possible.</source>
        <translation>起始扇区 %1 不可用。</translation>
    </message>
    <message>
        <source>The member order does not fit the disks.</source>
        <translation>成员顺序与磁盘不符。</translation>
    </message>
    <message>
        <source>The parity delay must be 1 to 32.</source>
        <translation>奇偶校验延迟必须在 1 到 32 之间。</translation>
    </message>
    <message>
        <source>The search stops after %1 candidates; %2 were not tried. Select fewer parameters to try them.</source>
        <translation>搜索在 %1 个候选项后停止；%2 个未尝试。请减少参数以尝试它们。</translation>
    </message>
    <message>
        <source>The search was stopped after %1 of %2 candidates.</source>
        <translation>搜索在 %2 个候选项中的第 %1 个后已停止。</translation>
    </message>
</context>
<context>
    <name>RaidDetection</name>
    <message>
        <source>No RAID Partitions found based on given parameters.</source>
        <translation>根据给定参数未找到 RAID 分区。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>已停止。</translation>
    </message>
    <message>
        <source>The member order does not fit the disks.</source>
        <translation>成员顺序与磁盘不符。</translation>
    </message>
    <message>
        <source>Virtual RAID</source>
        <translation>虚拟 RAID</translation>
    </message>
    <message>
        <source>Dynamic volumes</source>
        <translation>动态卷</translation>
    </message>
    <message>
        <source>No member holds a dynamic-disk header.</source>
        <translation>没有成员包含动态磁盘头。</translation>
    </message>
    <message>
        <source>The dynamic-disk database cannot be read.</source>
        <translation>无法读取动态磁盘数据库。</translation>
    </message>
    <message>
        <source>The dynamic-disk database is incomplete.</source>
        <translation>动态磁盘数据库不完整。</translation>
    </message>
    <message>
        <source>The dynamic-disk database lists %1 disks for %2 members.</source>
        <translation>动态磁盘数据库为 %2 个成员列出了 %1 个磁盘。</translation>
    </message>
</context>
</TS>
