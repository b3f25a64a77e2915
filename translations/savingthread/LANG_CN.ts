<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>QSavingFilesThread</name>
    <message>
        <source>Saving Files...</source>
        <translation>正在保存文件...</translation>
    </message>
    <message>
        <source>Creating hash of selected files...</source>
        <translation>正在创建所选文件的哈希...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>#Root</source>
        <translation>#根目录</translation>
    </message>
    <message>
        <source>Some sectors of %1 cannot be read. Save the file with the unreadable parts left empty?</source>
        <translation>%1 的某些扇区无法读取。是否保存该文件并将无法读取的部分留空?</translation>
    </message>
    <message>
        <source>No destination folder was chosen.</source>
        <translation>未选择目标文件夹。</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; cannot be created.</source>
        <translation>无法创建目标文件夹“%1”。</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created: %2</source>
        <translation>无法创建压缩文件“%1”: %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created.</source>
        <translation>无法创建压缩文件“%1”。</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be completed.</source>
        <translation>无法完成压缩文件“%1”。</translation>
    </message>
    <message>
        <source>No folder for the recovered files can be made in &quot;%1&quot;.</source>
        <translation>无法在“%1”中为恢复的文件创建文件夹。</translation>
    </message>
    <message>
        <source>#Forensic Report</source>
        <translation>#取证报告</translation>
    </message>
    <message>
        <source>Forensic Case Recovery Report</source>
        <translation>取证案例恢复报告</translation>
    </message>
    <message>
        <source>Evidence Overview</source>
        <translation>证据概览</translation>
    </message>
    <message>
        <source>Case Image Overview</source>
        <translation>案例映像概览</translation>
    </message>
    <message>
        <source>Report Information</source>
        <translation>报告信息</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>案例编号</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>证据编号</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>检查员姓名</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>唯一描述</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>证据</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>可移动</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>物理磁盘</translation>
    </message>
    <message>
        <source>Removable Disk</source>
        <translation>可移动磁盘</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>分区</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>总扇区数</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>驱动器号</translation>
    </message>
    <message>
        <source>Partition Label</source>
        <translation>分区标签</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>文件系统</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>可用空间</translation>
    </message>
    <message>
        <source>Partition Of</source>
        <translation>所属磁盘</translation>
    </message>
    <message>
        <source>Disk Model Number</source>
        <translation>磁盘型号</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>未命名磁盘</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>本地磁盘</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>文件预览</translation>
    </message>
    <message>
        <source>Binary Data</source>
        <translation>二进制数据</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Creation Date/Time</source>
        <translation>创建日期/时间</translation>
    </message>
    <message>
        <source>Modification Date/Time</source>
        <translation>修改日期/时间</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>扩展名</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Evidence Name</source>
        <translation>证据名称</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>文件位置</translation>
    </message>
    <message>
        <source>File Offset</source>
        <translation>文件偏移</translation>
    </message>
    <message>
        <source>File Status</source>
        <translation>文件状态</translation>
    </message>
    <message>
        <source>%1 is an innovation of Veltran.</source>
        <translation>%1 是 Veltran 的创新产品。</translation>
    </message>
</context>
</TS>
