<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>CCreateDiskDriveList</name>
    <message>
        <source>Local Disk</source>
        <translation>本地磁盘</translation>
    </message>
    <message>
        <source>Lost Drive</source>
        <translation>丢失的驱动器</translation>
    </message>
    <message>
        <source>Linux Disk</source>
        <translation>Linux 磁盘</translation>
    </message>
    <message>
        <source>Untitled FAT</source>
        <translation>未命名 FAT</translation>
    </message>
    <message>
        <source>Dynamic Volume</source>
        <translation>动态卷</translation>
    </message>
    <message>
        <source>Synology Disk</source>
        <translation>Synology 磁盘</translation>
    </message>
    <message>
        <source>QNAP Disk</source>
        <translation>QNAP 磁盘</translation>
    </message>
    <message>
        <source>Asustor Disk</source>
        <translation>Asustor 磁盘</translation>
    </message>
</context>
<context>
    <name>RecoverFromWdgt</name>
    <message>
        <source>Recover From</source>
        <translation>恢复位置</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>已连接的驱动器</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>物理磁盘</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>深度扫描</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>未命名磁盘</translation>
    </message>
    <message>
        <source>000000000000</source>
        <translation>000000000000</translation>
    </message>
    <message>
        <source>Free space : </source>
        <translation>可用空间: </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source> available</source>
        <translation> 可用</translation>
    </message>
    <message>
        <source> free of </source>
        <translation> 可用，共 </translation>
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
        <source>SMART: Not Supported</source>
        <translation>SMART：不支持</translation>
    </message>
    <message>
        <source>Choose a source to scan for data.</source>
        <translation>选择要扫描数据的源。</translation>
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
    <name>QRemovableRecovery</name>
    <message>
        <source>Click 'Scan Now' to recover photo, audio &amp; video files from removable media.</source>
        <translation>单击“立即扫描”从可移动介质中恢复照片、音频和视频文件。</translation>
    </message>
    <message>
        <source>Media Type : Removable</source>
        <translation>介质类型: 可移动</translation>
    </message>
    <message>
        <source>Scan Now</source>
        <translation>立即扫描</translation>
    </message>
    <message>
        <source>View all drive list</source>
        <translation>查看所有驱动器</translation>
    </message>
    <message>
        <source>Recover Photo, Audio &amp; Video</source>
        <translation>恢复照片、音频和视频</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
<context>
    <name>WhatToRecoverWdgt</name>
    <message>
        <source>What To Recover</source>
        <translation>恢复什么</translation>
    </message>
    <message>
        <source>Recover Everything</source>
        <translation>恢复所有内容</translation>
    </message>
    <message>
        <source>Customize Your Scan</source>
        <translation>自定义扫描</translation>
    </message>
    <message>
        <source>All Data</source>
        <translation>所有数据</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>照片</translation>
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
    <name>CreateRecoveryDriveWdgt</name>
    <message>
        <source>Recover Data From Non Booting PC</source>
        <translation>从无法启动的电脑恢复数据</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>单击此处</translation>
    </message>
    <message>
        <source>The recovery drive tool is not available on this system. Create a bootable medium with your distribution's tools and run this program from it.</source>
        <translation>此系统上没有恢复驱动器工具。请使用您的发行版工具创建可启动介质，并从中运行本程序。</translation>
    </message>
</context>
<context>
    <name>CreateRecoveryDriveWidget</name>
    <message>
        <source>Create a recovery drive to recover data from a non booting computer.</source>
        <translation>创建恢复驱动器，从无法启动的计算机中恢复数据。</translation>
    </message>
    <message>
        <source>You need to connect an external USB storage to create the recovery drive.</source>
        <translation>需要连接外部 USB 存储设备才能创建恢复驱动器。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to Create Recovery Drive.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;以创建恢复驱动器。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>单击此处</translation>
    </message>
</context>
    <context>
        <name>RecoverFromWdgt</name>
        <message>
            <source>Validating encrypted drive. Please wait...</source>
            <translation>正在验证加密驱动器，请稍候...</translation>
        </message>
        <message>
            <source>Recover Data</source>
            <translation>恢复数据</translation>
        </message>
        <message>
            <source>Failed Scan</source>
            <translation>扫描失败</translation>
        </message>
        <message>
            <source>Failed to scan encrypted drive.</source>
            <translation>无法扫描加密驱动器。</translation>
        </message>
        <message>
            <source>Failed to validate the structure of BitLocker encrypted drive. Either the drive structure is corrupted or the password is invalid.</source>
            <translation>无法验证 BitLocker 加密驱动器的结构。驱动器结构已损坏或密码无效。</translation>
        </message>
    </context>
</TS>
