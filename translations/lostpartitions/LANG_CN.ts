<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>FindInfoDialog</name>
    <message>
        <source>Select Folder to find Virtual Machine Image file.</source>
        <translation>选择要查找虚拟机映像文件的文件夹。</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Find Image</source>
        <translation>查找映像</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>选择位置</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>the file is not there</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>it is not a readable virtual disk</source>
        <translation>不是可读取的虚拟磁盘</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>未命名磁盘</translation>
    </message>
    <message>
        <source>Searching Partitions</source>
        <translation>正在搜索分区</translation>
    </message>
    <message>
        <source>Select Partition</source>
        <translation>选择分区</translation>
    </message>
    <message>
        <source>Searched Lost Partition History</source>
        <translation>已搜索的丢失分区历史记录</translation>
    </message>
    <message>
        <source>Search Lost Partitions</source>
        <translation>搜索丢失的分区</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files.</source>
        <translation>选择要扫描并恢复文件的分区。</translation>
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
        <source>Disk Size: </source>
        <translation>磁盘大小：</translation>
    </message>
    <message>
        <source>Extensive Partition Search</source>
        <translation>全面分区搜索</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>单击此处</translation>
    </message>
    <message>
        <source>If you can't find the desired search results, click on 'Deep Scan' to run more thorough scan.</source>
        <translation>如果找不到所需的搜索结果，请单击“深度扫描”进行更彻底的扫描。</translation>
    </message>
    <message>
        <source>If you can't find the desired search results, click on 'Extensive Partition Search' to run more thorough scan.</source>
        <translation>如果找不到所需的搜索结果，请单击“全面分区搜索”进行更彻底的搜索。</translation>
    </message>
    <message>
        <source>Enable in case of a severe corruption for a thorough scan</source>
        <translation>严重损坏时启用以进行彻底扫描</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>深度扫描</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>种类</translation>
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
        <source>Start Sector</source>
        <translation>起始扇区</translation>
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
        <translation>条目种类</translation>
    </message>
    <message>
        <source>Lost Partitions Found: </source>
        <translation>找到的丢失分区：</translation>
    </message>
    <message>
        <source>Selected RAID Disk: </source>
        <translation>所选 RAID 磁盘：</translation>
    </message>
    <message>
        <source>Selected Virtual Disk: </source>
        <translation>所选虚拟磁盘：</translation>
    </message>
    <message>
        <source>Selected Disk Image: </source>
        <translation>所选磁盘映像：</translation>
    </message>
    <message>
        <source>Selected Disk: </source>
        <translation>所选磁盘：</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>虚拟磁盘</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>分区</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>RAID 磁盘</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>本地磁盘</translation>
    </message>
    <message>
        <source>Total Lost/Deleted Partitions Found: </source>
        <translation>找到的丢失/删除分区总数：</translation>
    </message>
    <message>
        <source>If the desired partition is not visible, run 'Extensive Partition Search'.</source>
        <translation>如果看不到所需的分区，请运行“全面分区搜索”。</translation>
    </message>
    <message>
        <source>Search Complete</source>
        <translation>搜索完成</translation>
    </message>
    <message>
        <source>Process to search lost partitions completed.</source>
        <translation>搜索丢失分区的过程已完成。</translation>
    </message>
    <message>
        <source>Search Aborted</source>
        <translation>搜索已中止</translation>
    </message>
    <message>
        <source>Process to search lost partitions aborted.</source>
        <translation>搜索丢失分区的过程已中止。</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>中止扫描</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>扫描过程无法从当前阶段继续。</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>是否要中止扫描过程？</translation>
    </message>
    <message>
        <source>Choose a partition to scan for data.</source>
        <translation>选择要扫描数据的分区。</translation>
    </message>
    <message>
        <source>Load Scan</source>
        <translation>加载扫描</translation>
    </message>
    <message>
        <source>Lost Partitions Scan Information</source>
        <translation>丢失分区扫描信息</translation>
    </message>
    <message>
        <source>Veltran Data Recovery Scan</source>
        <translation>Veltran Data Recovery 扫描</translation>
    </message>
    <message>
        <source>Save Scan</source>
        <translation>保存扫描</translation>
    </message>
    <message>
        <source>Scan Saved</source>
        <translation>扫描已保存</translation>
    </message>
    <message>
        <source>Lost Partitions Scan Information is saved successfully.</source>
        <translation>已成功保存丢失分区扫描信息。</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>是否保存丢失分区的扫描信息？</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>如果希望稍后继续恢复，请单击“是”。</translation>
    </message>
</context>
<context>
    <name>LostVolumeSearchWdgt</name>
    <message>
        <source>Go back</source>
        <translation>返回上一步</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>选择磁盘</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>物理磁盘</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Choose a source to search for volumes.</source>
        <translation>选择要搜索卷的源。</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART：不支持</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>温度：</translation>
    </message>
    <message>
        <source>Health: Good</source>
        <translation>健康状况：良好</translation>
    </message>
    <message>
        <source>Health: Bad</source>
        <translation>健康状况：差</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>正在刷新驱动器列表，请稍候...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>正在刷新驱动器</translation>
    </message>
</context>
<context>
    <name>OnlineNASRecoveryWdgt</name>
    <message>
        <source>Recover NAS Online</source>
        <translation>在线恢复 NAS</translation>
    </message>
</context>
<context>
    <name>VirtualMachineDriveWindow</name>
    <message>
        <source>Select Partition</source>
        <translation>选择分区</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files.</source>
        <translation>选择要扫描并恢复文件的分区。</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>返回上一步</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>文件系统</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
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
        <source>Drive type</source>
        <translation>驱动器类型</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>条目种类</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Invalid File</source>
        <translation>无效文件</translation>
    </message>
    <message>
        <source>Invalid or corrupted virtual machine image. Select a valid image to recover data.</source>
        <translation>虚拟机映像无效或已损坏。请选择有效的映像以恢复数据。</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>静态</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>APFS Disk</source>
        <translation>APFS 磁盘</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>分区</translation>
    </message>
    <message>
        <source>Corrupt Image</source>
        <translation>映像已损坏</translation>
    </message>
    <message>
        <source>Corrupt Virtual Machine image.</source>
        <translation>虚拟机映像已损坏。</translation>
    </message>
    <message>
        <source>Select virtual disk and click 'Scan' to search for lost partitions.</source>
        <translation>选择虚拟磁盘并单击“扫描”以搜索丢失的分区。</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>虚拟磁盘</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>物理磁盘</translation>
    </message>
    <message>
        <source>Choose a partition to scan for data.</source>
        <translation>选择要扫描数据的分区。</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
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
        <translation>虚拟机恢复</translation>
    </message>
    <message>
        <source>Select the virtual machine image (VMDK, VDI, VHD, VHDX) to recover data.</source>
        <translation>选择要恢复数据的虚拟机映像（VMDK、VDI、VHD、VHDX）。</translation>
    </message>
    <message>
        <source>Add an image to the list</source>
        <translation>将映像添加到列表</translation>
    </message>
    <message>
        <source>Remove an image from the list</source>
        <translation>从列表中删除映像</translation>
    </message>
    <message>
        <source>Find VM Image</source>
        <translation>查找虚拟机映像</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Virtual machine images</source>
        <translation>虚拟机映像</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>映像类型</translation>
    </message>
    <message>
        <source>Image path</source>
        <translation>映像路径</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>VM Images(*.vmdk *.vdi *.vhd *.vhdx)</source>
        <translation>虚拟机映像(*.vmdk *.vdi *.vhd *.vhdx)</translation>
    </message>
    <message>
        <source>Select VM image</source>
        <translation>选择虚拟机映像</translation>
    </message>
    <message>
        <source>Select a listed VM image to mount.</source>
        <translation>选择列表中要装载的虚拟机映像。</translation>
    </message>
    <message>
        <source>Alternatively, click '+' to add a VM image to the list.</source>
        <translation>或者，单击“+”将虚拟机映像添加到列表。</translation>
    </message>
    <message>
        <source>Select path</source>
        <translation>选择路径</translation>
    </message>
    <message>
        <source>Select a path to search for VM image files.</source>
        <translation>选择要搜索虚拟机映像文件的路径。</translation>
    </message>
    <message>
        <source>Selected folder: </source>
        <translation>所选文件夹：</translation>
    </message>
    <message>
        <source>Searching in: </source>
        <translation>正在搜索：</translation>
    </message>
    <message>
        <source>No VM Image Found</source>
        <translation>未找到虚拟机映像</translation>
    </message>
    <message>
        <source>No Virtual Machine Image found in the selected folder.</source>
        <translation>在所选文件夹中未找到虚拟机映像。</translation>
    </message>
    <message>
        <source>Abort Search</source>
        <translation>中止搜索</translation>
    </message>
    <message>
        <source>Search process cannot be resumed from the current stage.</source>
        <translation>搜索过程无法从当前阶段继续。</translation>
    </message>
    <message>
        <source>Do you wish to abort the process?</source>
        <translation>是否要中止该过程？</translation>
    </message>
</context>
<context>
    <name>ThreadForSearchVolume</name>
    <message>
        <source>Std Vol </source>
        <translation>标准卷 </translation>
    </message>
    <message>
        <source>Adv Vol </source>
        <translation>高级卷 </translation>
    </message>
    <message>
        <source>HFS+ Vol </source>
        <translation>HFS+ 卷 </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Reading Sector</source>
        <translation>正在读取扇区</translation>
    </message>
    <message>
        <source>Reading Sector </source>
        <translation>正在读取扇区 </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
</context>
</TS>
