<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>MsgInfoDlg</name>
    <message>
        <source>Scanning Completed Successfully!</source>
        <translation>扫描已成功完成！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>扫描完成</translation>
    </message>
    <message>
        <source>files found in</source>
        <translation>个文件，位于</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>个文件夹</translation>
    </message>
    <message>
        <source>of Data Recoverable.</source>
        <translation>数据可恢复。</translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; to view all the data found in the Deep Scan.</source>
        <translation>单击“确定”查看深度扫描找到的所有数据。</translation>
    </message>
    <message>
        <source>In case you do not find what you are looking for, please click on &apos;Deep Scan&apos; at the bottom of the results window for better results.</source>
        <translation>如果找不到所需内容，请单击结果窗口底部的“深度扫描”以获得更好的结果。</translation>
    </message>
</context>
<context>
    <name>ScanDetailsWdgt</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ScanInfoText</name>
    <message>
        <source>Untitled Disk</source>
        <translation>未命名磁盘</translation>
    </message>
    <message>
        <source>Saving the scan of this file system is not supported yet.</source>
        <translation>尚不支持保存此文件系统的扫描。</translation>
    </message>
    <message>
        <source>There is no scan to save.</source>
        <translation>没有可保存的扫描。</translation>
    </message>
    <message>
        <source>Invalid Handle</source>
        <translation>无效的句柄</translation>
    </message>
    <message>
        <source>The scan information could not be written: %1</source>
        <translation>无法写入扫描信息: %1</translation>
    </message>
    <message>
        <source>The scan file is damaged: %1</source>
        <translation>扫描文件已损坏: %1</translation>
    </message>
    <message>
        <source>the FAT copy is cut short.</source>
        <translation>FAT 副本不完整。</translation>
    </message>
    <message>
        <source>the cluster map is cut short.</source>
        <translation>簇映射不完整。</translation>
    </message>
    <message>
        <source>the folder records are cut short.</source>
        <translation>文件夹记录不完整。</translation>
    </message>
    <message>
        <source>the $MFT run list is cut short.</source>
        <translation>$MFT 运行列表不完整。</translation>
    </message>
    <message>
        <source>the journal records are cut short.</source>
        <translation>日志记录不完整。</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>the drive records are cut short.</source>
        <translation>驱动器记录不完整。</translation>
    </message>
    <message>
        <source>the selected source is cut short.</source>
        <translation>所选源不完整。</translation>
    </message>
    <message>
        <source>it ends inside a found record.</source>
        <translation>它在找到的记录内部结束。</translation>
    </message>
    <message>
        <source>the sector size is not possible.</source>
        <translation>扇区大小不可能。</translation>
    </message>
    <message>
        <source>the volume position is not possible.</source>
        <translation>卷位置不可能。</translation>
    </message>
    <message>
        <source>The file is not a scan information file.</source>
        <translation>该文件不是扫描信息文件。</translation>
    </message>
    <message>
        <source>Loading a saved scan of this file system is not supported yet.</source>
        <translation>尚不支持加载此文件系统的已保存扫描。</translation>
    </message>
    <message>
        <source>The source of the saved scan was not found.</source>
        <translation>未找到已保存扫描的源。</translation>
    </message>
    <message>
        <source>The source of the saved scan was not found. Please attach %1.</source>
        <translation>未找到已保存扫描的源。请连接 %1。</translation>
    </message>
    <message>
        <source>The source of the saved scan could not be opened: %1</source>
        <translation>无法打开已保存扫描的源: %1</translation>
    </message>
    <message>
        <source>The BitLocker volume of the saved scan could not be unlocked.</source>
        <translation>无法解锁已保存扫描的 BitLocker 卷。</translation>
    </message>
    <message>
        <source>Error in Scan File</source>
        <translation>扫描文件错误</translation>
    </message>
    <message>
        <source>Entries Found</source>
        <translation>找到的条目</translation>
    </message>
</context>
<context>
    <name>ScanInfoText</name>
    <message>
        <source>the file-system part is cut short.</source>
        <translation>文件系统部分不完整。</translation>
    </message>
    <message>
        <source>The saved scan could not be taken back.</source>
        <translation>无法取回已保存的扫描。</translation>
    </message>
</context>
<context>
    <name>LinuxFileSys</name>
    <message>
        <source>The saved ext scan is incomplete.</source>
        <translation>已保存的 ext 扫描不完整。</translation>
    </message>
    <message>
        <source>The ext volume of the saved scan is not found on its source any more.</source>
        <translation>在源上已找不到已保存扫描的 ext 卷。</translation>
    </message>
    <message>
        <source>The source now holds another ext volume than the saved scan.</source>
        <translation>源中现在是与已保存扫描不同的 ext 卷。</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>未命名磁盘</translation>
    </message>
</context>
<context>
    <name>MacFileSys</name>
    <message>
        <source>The saved HFS volume geometry is not possible.</source>
        <translation>已保存的 HFS 卷几何结构不可能。</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>未命名磁盘</translation>
    </message>
</context>
<context>
    <name>BTRFS</name>
    <message>
        <source>The saved Btrfs scan is damaged.</source>
        <translation>已保存的 Btrfs 扫描已损坏。</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>未命名磁盘</translation>
    </message>
</context>
<context>
    <name>QAPFS</name>
    <message>
        <source>The saved APFS scan is damaged.</source>
        <translation>已保存的 APFS 扫描已损坏。</translation>
    </message>
    <message>
        <source>The APFS container of the saved scan was not found on its source.</source>
        <translation>在源上未找到已保存扫描的 APFS 容器。</translation>
    </message>
    <message>
        <source>The source now holds another APFS container than the saved scan.</source>
        <translation>源中现在是与已保存扫描不同的 APFS 容器。</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>未命名磁盘</translation>
    </message>
</context>
</TS>
