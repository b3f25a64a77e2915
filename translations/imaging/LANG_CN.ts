<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>CreateImageWdgt</name>
    <message>
        <source>Create Image</source>
        <translation>创建映像</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>物理磁盘</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>已连接的驱动器</translation>
    </message>
    <message>
        <source>Select Disk Segment</source>
        <translation>选择磁盘区段</translation>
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
    <message>
        <source>Choose a source to create an image.</source>
        <translation>请选择要创建映像的源。</translation>
    </message>
    <message>
        <source>Creating Media Image to Save</source>
        <translation>保存介质映像</translation>
    </message>
    <message>
        <source>Check File Path</source>
        <translation>检查文件路径</translation>
    </message>
    <message>
        <source>Exceeded limit of file name or file location.</source>
        <translation>文件名或文件位置超出限制。</translation>
    </message>
    <message>
        <source>Please use short file name or file location to create image.</source>
        <translation>请使用较短的文件名或文件位置来创建映像。</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>目标无效</translation>
    </message>
    <message>
        <source>You are trying to save the image on the disk being imaged. Select a different disk to proceed.</source>
        <translation>您正尝试将映像保存到正在创建映像的磁盘上。请选择其他磁盘以继续。</translation>
    </message>
    <message>
        <source>You are trying to save the image on the same partition. Select a different partition to proceed.</source>
        <translation>您正尝试将映像保存到同一分区。请选择其他分区以继续。</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>空间不足</translation>
    </message>
    <message>
        <source>Insufficient space at selected destination path.</source>
        <translation>所选目标路径的空间不足。</translation>
    </message>
    <message>
        <source>Required Space: </source>
        <translation>所需空间：</translation>
    </message>
    <message>
        <source>Available Space: </source>
        <translation>可用空间：</translation>
    </message>
    <message>
        <source>The selected folder cannot be written. Select a different folder.</source>
        <translation>无法写入所选文件夹。请选择其他文件夹。</translation>
    </message>
</context>
<context>
    <name>ImageCreationWdgt</name>
    <message>
        <source>Physical Disk:</source>
        <translation>物理磁盘：</translation>
    </message>
    <message>
        <source>CD:</source>
        <translation>CD：</translation>
    </message>
    <message>
        <source>Local Disk:</source>
        <translation>本地磁盘：</translation>
    </message>
    <message>
        <source>Removable Disk:</source>
        <translation>可移动磁盘：</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>返回上一页</translation>
    </message>
    <message>
        <source>Creating Image</source>
        <translation>正在创建映像</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>从映像恢复</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>请选择要扫描并恢复文件的映像。</translation>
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
        <source>File System</source>
        <translation>文件系统</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Created image</source>
        <translation>已创建的映像</translation>
    </message>
    <message>
        <source>Source number</source>
        <translation>源编号</translation>
    </message>
    <message>
        <source>Disk:</source>
        <translation>磁盘：</translation>
    </message>
    <message>
        <source>Start Sector:</source>
        <translation>起始扇区：</translation>
    </message>
    <message>
        <source>End Sector:</source>
        <translation>结束扇区：</translation>
    </message>
    <message>
        <source>Imaging in progress</source>
        <translation>正在创建映像</translation>
    </message>
    <message>
        <source>Saving image at: </source>
        <translation>映像保存位置：</translation>
    </message>
    <message>
        <source>Imaging process cannot be resumed from the current stage.</source>
        <translation>映像创建无法从当前阶段继续。</translation>
    </message>
    <message>
        <source>Do you wish to abort the imaging process?</source>
        <translation>是否中止映像创建？</translation>
    </message>
    <message>
        <source>Abort Imaging</source>
        <translation>中止创建映像</translation>
    </message>
    <message>
        <source>Image saved at: </source>
        <translation>映像已保存到：</translation>
    </message>
    <message>
        <source>Imaging Failed</source>
        <translation>映像创建失败</translation>
    </message>
    <message>
        <source>The image could not be created.</source>
        <translation>无法创建映像。</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>是否关闭 Veltran Data Recovery？</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>是否关闭 Veltran Zudev Ororudod？</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>映像无效</translation>
    </message>
    <message>
        <source>Undefined Image Format</source>
        <translation>未定义的映像格式</translation>
    </message>
</context>
<context>
    <name>ImageDeepScanFrame</name>
    <message>
        <source>Deep Scan</source>
        <translation>深度扫描</translation>
    </message>
    <message>
        <source>Enable in case of a severe corruption for a thorough scan</source>
        <translation>严重损坏时启用，以进行彻底扫描</translation>
    </message>
</context>
<context>
    <name>RecoveryFromImage</name>
    <message>
        <source>Recover From Image</source>
        <translation>从映像恢复</translation>
    </message>
    <message>
        <source>Add image to the list</source>
        <translation>将映像添加到列表</translation>
    </message>
    <message>
        <source>Remove image from the list</source>
        <translation>从列表中移除映像</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>请选择要扫描并恢复文件的映像。</translation>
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
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>映像</translation>
    </message>
    <message>
        <source>Start sector</source>
        <translation>起始扇区</translation>
    </message>
    <message>
        <source>Image kind</source>
        <translation>映像类型</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>映像文件</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>文件系统</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Please select a valid image (*.img) file that is created by Veltran Data Recovery.</source>
        <translation>请选择由 Veltran Data Recovery 创建的有效映像 (*.img) 文件。</translation>
    </message>
    <message>
        <source>Please select a valid image (*.img) file that is created by Veltran Zudev Ororudod.</source>
        <translation>请选择由 Veltran Zudev Ororudod 创建的有效映像 (*.img) 文件。</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>映像无效</translation>
    </message>
    <message>
        <source>It is not a valid image file.</source>
        <translation>这不是有效的映像文件。</translation>
    </message>
    <message>
        <source>Undefined Image Format</source>
        <translation>未定义的映像格式</translation>
    </message>
    <message>
        <source>There is no image to scan. Add an image to the list first.</source>
        <translation>没有可扫描的映像。请先将映像添加到列表。</translation>
    </message>
</context>
<context>
    <name>SelectRegionDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Select Starting &amp;amp; Ending Sector OR Select Range on Scale below.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;请选择起始扇区和结束扇区，或在下方刻度上选择范围。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Starting Sector</source>
        <translation>起始扇区</translation>
    </message>
    <message>
        <source>Ending Sector</source>
        <translation>结束扇区</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SelectRegionDlg</name>
    <message>
        <source>Select Disk Segment</source>
        <translation>选择磁盘区段</translation>
    </message>
    <message>
        <source>Invalid range selected.</source>
        <translation>所选范围无效。</translation>
    </message>
    <message>
        <source>In case of invalid range, complete sectors will be selected by default.</source>
        <translation>如果范围无效，默认将选择全部扇区。</translation>
    </message>
</context>
</TS>
