<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>repair::AboutDlg</name>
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
        <source>O. S.</source>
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
        <source>Copyright © Veltran. All rights reserved.</source>
        <translation>Copyright © Veltran。保留所有权利。</translation>
    </message>
</context>
<context>
    <name>repair::OpenForUser</name>
    <message>
        <source>The licence agreement is not in the program&apos;s folder:
%1</source>
        <translation>许可协议不在程序的文件夹中：
%1</translation>
    </message>
    <message>
        <source>No program on this computer could open it. Open it by hand:
%1</source>
        <translation>此计算机上没有程序能打开它。请手动打开：
%1</translation>
    </message>
</context>
<context>
    <name>repair::QDownloadApp</name>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>正在下载文件</translation>
    </message>
    <message>
        <source>The update is checked for its signature before it is installed.</source>
        <translation>更新在安装前会检查其签名。</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>下载进度</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>已用时间：</translation>
    </message>
    <message>
        <source> sec </source>
        <translation> 秒 </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB 已复制) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>传输速率：</translation>
    </message>
    <message>
        <source> KB/sec</source>
        <translation> KB/秒</translation>
    </message>
</context>
<context>
    <name>repair::QShowUpdate</name>
    <message>
        <source>A new minor update </source>
        <translation>新的次要更新 </translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation>新的主要版本 </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> 可用。单击“更新”继续。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update details</source>
        <translation>更新详情</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>repair::UpdateFlow</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>没有可用的更新。</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>检查更新失败。</translation>
    </message>
    <message>
        <source>Update failed 

 The downloaded update could not be started.</source>
        <translation>更新失败 

 无法启动下载的更新。</translation>
    </message>
    <message>
        <source>Update failed 

 </source>
        <translation>更新失败 

 </translation>
    </message>
</context>
<context>
    <name>update::TransferWorker</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>服务器未及时响应。</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not allowed.</source>
        <translation>服务器重定向到了不允许的地址。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>服务器发送的数据超出预期。</translation>
    </message>
    <message>
        <source>The download could not be written: %1</source>
        <translation>无法写入下载内容：%1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>服务器返回状态 %1。</translation>
    </message>
    <message>
        <source>The download is incomplete.</source>
        <translation>下载不完整。</translation>
    </message>
</context>
<context>
    <name>update::UpdateEngine</name>
    <message>
        <source>No update address is configured.</source>
        <translation>未配置更新地址。</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address.</source>
        <translation>更新地址不是安全的 (https) 地址。</translation>
    </message>
    <message>
        <source>The installed version is not known.</source>
        <translation>已安装的版本未知。</translation>
    </message>
    <message>
        <source>The installation holds no key to check the update with.</source>
        <translation>安装中没有用于检查更新的密钥。</translation>
    </message>
    <message>
        <source>The download folder %1 could not be prepared.</source>
        <translation>无法准备下载文件夹 %1。</translation>
    </message>
    <message>
        <source>The version information on the server is empty.</source>
        <translation>服务器上的版本信息为空。</translation>
    </message>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>由于下载不完整，更新失败。</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by the publisher.</source>
        <translation>下载的更新未经发布者签名。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
</context>
</TS>
