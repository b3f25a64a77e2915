<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>CustomRecoveryOptionWidget</name>
    <message>
        <source>What To Recover</source>
        <translation>恢复什么</translation>
    </message>
    <message>
        <source>Recover From</source>
        <translation>恢复位置</translation>
    </message>
    <message>
        <source>Recover Non Boot PC</source>
        <translation>恢复无法启动的电脑</translation>
    </message>
    <message>
        <source>Resume Recovery</source>
        <translation>继续恢复</translation>
    </message>
    <message>
        <source>Recover NAS Online</source>
        <translation>在线恢复 NAS</translation>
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
        <source>Create New Case</source>
        <translation>创建新案例</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>加载案例</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Forensic Settings</source>
        <translation>取证设置</translation>
    </message>
    <message>
        <source>Add Raw File Formats</source>
        <translation>添加 RAW 文件格式</translation>
    </message>
    <message>
        <source>Virtual Machine Recovery</source>
        <translation>虚拟机恢复</translation>
    </message>
    <message>
        <source>RAID Recovery</source>
        <translation>RAID 恢复</translation>
    </message>
    <message>
        <source>More ...</source>
        <translation>更多...</translation>
    </message>
    <message>
        <source>Data Recovery</source>
        <translation>数据恢复</translation>
    </message>
    <message>
        <source>Disk Image</source>
        <translation>磁盘映像</translation>
    </message>
    <message>
        <source>Forensic Case</source>
        <translation>取证案例</translation>
    </message>
    <message>
        <source>Other Recovery Options</source>
        <translation>其他恢复选项</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Forensic Options</source>
        <translation>取证选项</translation>
    </message>
    <message>
        <source>Create Hash</source>
        <translation>创建哈希</translation>
    </message>
    <message>
        <source>Verify Case by Hash</source>
        <translation>按哈希验证案例</translation>
    </message>
    <message>
        <source>Find File by Hash</source>
        <translation>按哈希查找文件</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
<context>
    <name>CustomScanWidget</name>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>挂载</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>暂停/继续</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
</TS>
