<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>ShellPage</name>
    <message>
        <source>What To Recover</source>
        <translation>恢复什么</translation>
    </message>
    <message>
        <source>Recover From</source>
        <translation>恢复位置</translation>
    </message>
    <message>
        <source>Create Recovery Drive</source>
        <translation>创建恢复驱动器</translation>
    </message>
    <message>
        <source>Resume Recovery</source>
        <translation>继续恢复</translation>
    </message>
    <message>
        <source>Create Image</source>
        <translation>创建映像</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>从映像恢复</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Scan Results</source>
        <translation>扫描结果</translation>
    </message>
    <message>
        <source>Search Lost Partitions</source>
        <translation>搜索丢失的分区</translation>
    </message>
    <message>
        <source>Partitions Found</source>
        <translation>找到的分区</translation>
    </message>
    <message>
        <source>Creating Image</source>
        <translation>正在创建映像</translation>
    </message>
    <message>
        <source>Virtual Machine Disks</source>
        <translation>虚拟机磁盘</translation>
    </message>
    <message>
        <source>Virtual Disk Drives</source>
        <translation>虚拟磁盘驱动器</translation>
    </message>
    <message>
        <source>RAID Reconstruction</source>
        <translation>RAID 重建</translation>
    </message>
    <message>
        <source>RAID Recovery</source>
        <translation>RAID 恢复</translation>
    </message>
    <message>
        <source>Hash Settings</source>
        <translation>哈希设置</translation>
    </message>
    <message>
        <source>Calculate Hash</source>
        <translation>计算哈希</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>加载案例</translation>
    </message>
    <message>
        <source>NAS Recovery</source>
        <translation>NAS 恢复</translation>
    </message>
    <message>
        <source>Hash Results</source>
        <translation>哈希结果</translation>
    </message>
    <message>
        <source>Case Disk Image</source>
        <translation>案例磁盘映像</translation>
    </message>
    <message>
        <source>Case Drives</source>
        <translation>案例驱动器</translation>
    </message>
    <message>
        <source>Case Details</source>
        <translation>案例详细信息</translation>
    </message>
    <message>
        <source>Imaging Options</source>
        <translation>映像选项</translation>
    </message>
    <message>
        <source>Case Imaging</source>
        <translation>案例映像</translation>
    </message>
    <message>
        <source>Find File By Hash</source>
        <translation>按哈希查找文件</translation>
    </message>
    <message>
        <source>Verify Image By Hash</source>
        <translation>按哈希验证映像</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>更多选项</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>更多工具</translation>
    </message>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Veltran 实验室服务</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Recover Non Boot PC</source>
        <translation>恢复无法启动的电脑</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Submit Support Ticket</source>
        <translation>提交支持请求</translation>
    </message>
    <message>
        <source>Include the name of the scanned drive in the ticket?</source>
        <translation>要在请求中包含所扫描驱动器的名称吗?</translation>
    </message>
    <message>
        <source>It can contain a disk serial number or a folder path. Without your Yes it is not sent.</source>
        <translation>其中可能包含磁盘序列号或文件夹路径。未经您同意不会发送。</translation>
    </message>
</context>
<context>
    <name>ShellActionBar</name>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
</TS>
