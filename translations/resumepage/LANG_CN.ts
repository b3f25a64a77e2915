<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source>Resume Recovery</source>
        <translation>继续恢复</translation>
    </message>
    <message>
        <source>Enter APFS Volume Password</source>
        <translation>输入 APFS 卷密码</translation>
    </message>
    <message>
        <source>Select the scan information and click on 'Resume' to resume recovery.</source>
        <translation>选择扫描信息，然后单击“继续”以继续恢复。</translation>
    </message>
    <message>
        <source>Add scan information to the list</source>
        <translation>将扫描信息添加到列表</translation>
    </message>
    <message>
        <source>Remove scan information from the list</source>
        <translation>从列表中删除扫描信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>卷</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Checking connected drives...</source>
        <translation>正在检查已连接的驱动器...</translation>
    </message>
    <message>
        <source>Refreshing list...</source>
        <translation>正在刷新列表...</translation>
    </message>
    <message>
        <source>Refreshing Drive List, Please wait...</source>
        <translation>正在刷新驱动器列表，请稍候...</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>正在刷新驱动器列表，请稍候...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>正在刷新驱动器</translation>
    </message>
    <message>
        <source>Invalid Saved Scan</source>
        <translation>无效的已保存扫描</translation>
    </message>
    <message>
        <source>It is not a valid scan file.</source>
        <translation>这不是有效的扫描文件。</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Data Forensic.</source>
        <translation>请选择由 Veltran Data Forensic 创建的有效扫描文件。</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Forensic ToolKit.</source>
        <translation>请选择由 Veltran Forensic ToolKit 创建的有效扫描文件。</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Data Recovery.</source>
        <translation>请选择由 Veltran Data Recovery 创建的有效扫描文件。</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Zudev Ororudod.</source>
        <translation>请选择由 Veltran Zudev Ororudod 创建的有效扫描文件。</translation>
    </message>
    <message>
        <source>Incompatible Saved Scan</source>
        <translation>不兼容的已保存扫描</translation>
    </message>
    <message>
        <source>Selected scan information is incompatible as it was saved using an older version of the software. You need to rescan the drive to recover data.</source>
        <translation>所选扫描信息由旧版本软件保存，因此不兼容。您需要重新扫描驱动器以恢复数据。</translation>
    </message>
    <message>
        <source>Source Not Found</source>
        <translation>未找到源</translation>
    </message>
    <message>
        <source>Please make sure to connect the media whose scan information is being used for recovery.</source>
        <translation>请确保已连接其扫描信息正用于恢复的介质。</translation>
    </message>
    <message>
        <source>If scan information is of an image file please verify that it is present at the same location.</source>
        <translation>如果扫描信息属于映像文件，请确认该文件仍位于原位置。</translation>
    </message>
    <message>
        <source>Drive/Media or Image Name : </source>
        <translation>驱动器/介质或映像名称 : </translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>QVN Scan</source>
        <translation>QVN Scan</translation>
    </message>
    <message>
        <source>QVM Scan</source>
        <translation>QVM Scan</translation>
    </message>
    <message>
        <source>SaveScanInformation</source>
        <translation>保存扫描信息</translation>
    </message>
    <message>
        <source>Save Scan Information</source>
        <translation>保存扫描信息</translation>
    </message>
    <message>
        <source>The scan information of this source cannot be saved.</source>
        <translation>无法保存此源的扫描信息。</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>无效的目标位置</translation>
    </message>
    <message>
        <source>You can't save on the partition from which you are recovering data. Select a different partition to proceed.</source>
        <translation>不能保存到正在恢复数据的分区。请选择其他分区以继续。</translation>
    </message>
    <message>
        <source>Saving scan information, Please wait...</source>
        <translation>正在保存扫描信息，请稍候...</translation>
    </message>
    <message>
        <source>Save Scan Aborted</source>
        <translation>已中止保存扫描</translation>
    </message>
    <message>
        <source>Scan information saving aborted.</source>
        <translation>扫描信息的保存已中止。</translation>
    </message>
    <message>
        <source>Scan Saved</source>
        <translation>扫描已保存</translation>
    </message>
    <message>
        <source>Scan information is saved successfully.</source>
        <translation>扫描信息已成功保存。</translation>
    </message>
    <message>
        <source>Scan information could not be saved.</source>
        <translation>无法保存扫描信息。</translation>
    </message>
</context>
</TS>
