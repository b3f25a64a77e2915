<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
    <context>
        <name>FullVersionDlg</name>
        <message>
            <source>Preview</source>
            <translation>预览</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>继续</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>不再显示此消息</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Generating preview of files with size more than 25 MB will take some time.&lt;/p&gt;&lt;p&gt;Click 'Proceed' to preview file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;生成大于 25 MB 的文件的预览需要一些时间。&lt;/p&gt;&lt;p&gt;单击“继续”预览文件。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>ImageCreatedMessageDlg</name>
        <message>
            <source>Image Created</source>
            <translation>映像已创建</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Imaging Successful</source>
            <translation>映像创建成功</translation>
        </message>
        <message>
            <source>Image created successfully.</source>
            <translation>映像已成功创建。</translation>
        </message>
        <message>
            <source>Imaging Aborted</source>
            <translation>映像创建已中止</translation>
        </message>
        <message>
            <source>Image Aborted.</source>
            <translation>映像创建已中止。</translation>
        </message>
        <message>
            <source>Case Created</source>
            <translation>案例已创建</translation>
        </message>
        <message>
            <source>Case created successfully.</source>
            <translation>案例创建成功。</translation>
        </message>
    </context>
    <context>
        <name>LowMemoryDlgBase</name>
        <message>
            <source>Low Memory</source>
            <translation>内存不足</translation>
        </message>
    </context>
    <context>
        <name>MemoryWarnConfirm</name>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The software will continue to scan but may terminate abruptly due to low memory.&lt;/p&gt;&lt;p&gt;In case program terminates, run the scan on a different computer with more memory (RAM).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;软件将继续扫描，但可能因内存不足而意外终止。&lt;/p&gt;&lt;p&gt;如果程序终止，请在内存 (RAM) 更大的另一台计算机上运行扫描。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>MemoryWarning</name>
        <message>
            <source>Continue</source>
            <translation>继续</translation>
        </message>
        <message>
            <source>Abort Scan</source>
            <translation>中止扫描</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Computer is low on memory.&lt;/p&gt;&lt;p&gt;To restore enough memory for program to work correctly, you may close all open applications. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您的计算机内存不足。&lt;/p&gt;&lt;p&gt;为使程序正常运行，您可以关闭所有打开的应用程序以释放内存。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>RawRecoveryMessage</name>
        <message>
            <source>Confirm Physical Disk Scan</source>
            <translation>确认扫描物理磁盘</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>继续</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In this case, selected physical disk will be scanned using the file signatures.&lt;/p&gt;&lt;p&gt;Scan results will show file names as a combination of alphanumeric characters in place of original names.&lt;/p&gt;&lt;p&gt;This option is useful when no other recovery option is successful. It is highly recommended to scan ‘Connected Drives’ before scanning a physical disk.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;将使用文件签名扫描所选物理磁盘。&lt;/p&gt;&lt;p&gt;扫描结果将以字母数字组合代替原始文件名显示。&lt;/p&gt;&lt;p&gt;当其他恢复方式均不成功时，此选项很有用。强烈建议先扫描“已连接的驱动器”，再扫描物理磁盘。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>SaveMessageWdgt</name>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data saved successfully at the selected destination.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;数据已成功保存到所选目标位置。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>View Data</source>
            <translation>查看数据</translation>
        </message>
        <message>
            <source>View Hash</source>
            <translation>查看哈希</translation>
        </message>
    </context>
    <context>
        <name>SwitchToDeepScanDialog</name>
        <message>
            <source>Deep Scan</source>
            <translation>深度扫描</translation>
        </message>
        <message>
            <source>Switching to deep scan...</source>
            <translation>正在切换到深度扫描...</translation>
        </message>
        <message>
            <source>No data found in quick scan!</source>
            <translation>快速扫描未找到数据!</translation>
        </message>
        <message>
            <source>Switching to deep scan to find data in selected drive.</source>
            <translation>正在切换到深度扫描以在所选驱动器中查找数据。</translation>
        </message>
    </context>
<context>
    <name>QObject</name>
    <message>
        <source>Total </source>
        <translation>共 </translation>
    </message>
    <message>
        <source> in </source>
        <translation> / </translation>
    </message>
    <message>
        <source> Files</source>
        <translation> 个文件</translation>
    </message>
    <message>
        <source> Folders</source>
        <translation> 个文件夹</translation>
    </message>
</context>
    <context>
        <name>LabConsultDlgForBadSectorData</name>
        <message>
            <source>Bad Sectors Found</source>
            <translation>发现坏扇区</translation>
        </message>
        <message>
            <source>Go to Lab Services</source>
            <translation>前往实验室服务</translation>
        </message>
        <message>
            <source>Continue Scan</source>
            <translation>继续扫描</translation>
        </message>
        <message>
            <source>Abort Scan</source>
            <translation>中止扫描</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Many sectors of the drive could not be read.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The drive may be physically damaged, and scanning it further can make the damage worse. Our data recovery lab can recover data from damaged drives.&lt;/p&gt;&lt;p&gt;Do you wish to continue the scan?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;驱动器的许多扇区无法读取。&lt;/b&gt;&lt;/p&gt;&lt;p&gt;驱动器可能存在物理损坏，继续扫描可能使损坏加重。我们的数据恢复实验室可以从损坏的驱动器中恢复数据。&lt;/p&gt;&lt;p&gt;是否继续扫描?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>BitlockerDlg</name>
        <message>
            <source>Enter Bitlocker Password/Recovery Key</source>
            <translation>密码/恢复密钥</translation>
        </message>
        <message>
            <source>Select Bitlocker Startup Key (.BEK)</source>
            <translation>启动密钥 (.BEK)</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Recover Data</source>
            <translation>恢复数据</translation>
        </message>
        <message>
            <source>Show Password</source>
            <translation>显示密码</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>浏览</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>打开文件</translation>
        </message>
    </context>
    <context>
        <name>ExtendedMessageDlg</name>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
</TS>
