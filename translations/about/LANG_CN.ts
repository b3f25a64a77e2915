<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>产品信息</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>O.S.</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>View User License</source>
        <translation>查看许可协议</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>© Veltran Data Recovery. All rights reserved.</source>
        <translation>© Veltran Data Recovery. 保留所有权利。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>The licence agreement could not be found in the program&apos;s folder.</source>
        <translation>在程序文件夹中找不到许可协议。</translation>
    </message>
</context>
<context>
    <name>MoreToolsWdgt</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>更多工具</translation>
    </message>
    <message>
        <source>Drive Monitor</source>
        <translation>驱动器监视器</translation>
    </message>
    <message>
        <source>Photo Repair</source>
        <translation>照片修复</translation>
    </message>
    <message>
        <source>Video Repair</source>
        <translation>视频修复</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Check the health of your disk.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;检查磁盘的运行状况。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Repair corrupt photos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;修复损坏的照片。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Repair corrupt videos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;修复损坏的视频。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>立即开始</translation>
    </message>
    <message>
        <source>%1 could not be started. It is not installed in the folder of this program.</source>
        <translation>无法启动 %1。它未安装在本程序的文件夹中。</translation>
    </message>
    <message>
        <source>The document of %1 could not be found in the folder of this program.</source>
        <translation>在本程序的文件夹中找不到 %1 的文档。</translation>
    </message>
</context>
<context>
    <name>DeepScanInfoDlg</name>
    <message>
        <source>Deep Scan</source>
        <translation>深度扫描</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&apos;Deep Scan&apos; needs to be run to list deleted data. This step will clear the already displayed scan results.&lt;/p&gt;&lt;p&gt;Do you want to run &apos;Deep Scan&apos; to list deleted data?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;需要运行“深度扫描”才能列出已删除的数据。此步骤将清除已显示的扫描结果。&lt;/p&gt;&lt;p&gt;是否运行“深度扫描”以列出已删除的数据?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FileMask</name>
    <message>
        <source>Deleted List</source>
        <translation>已删除</translation>
    </message>
</context>
</TS>
