<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>FindFileByHashWdgt</name>
    <message>
        <source>Search stopped.</source>
        <translation>搜索已停止。</translation>
    </message>
    <message>
        <source>%1 files hashed, %2 found.</source>
        <translation>已计算 %1 个文件的哈希，找到 %2 个。</translation>
    </message>
    <message>
        <source>%1 files could not be read.</source>
        <translation>有 %1 个文件无法读取。</translation>
    </message>
    <message>
        <source>Find File By Hash</source>
        <translation>按哈希查找文件</translation>
    </message>
    <message>
        <source>Find Files if we give hash values as input.</source>
        <translation>根据输入的哈希值查找文件。</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>搜索位置</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>算法</translation>
    </message>
    <message>
        <source>Hash values</source>
        <translation>哈希值</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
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
        <source>Files found</source>
        <translation>找到的文件</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Enter one %1 value in hexadecimal per line.</source>
        <translation>每行输入一个十六进制 %1 值。</translation>
    </message>
    <message>
        <source>Choose a folder to search in.</source>
        <translation>请选择要搜索的文件夹。</translation>
    </message>
    <message>
        <source>Searching. Please wait...</source>
        <translation>正在搜索，请稍候...</translation>
    </message>
</context>
<context>
    <name>ForensicDiskImageWdgt</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>返回上一步</translation>
    </message>
    <message>
        <source>Select Source</source>
        <translation>选择源</translation>
    </message>
    <message>
        <source>Select a disk or volume from the list below to recover data.</source>
        <translation>从下方列表中选择要恢复数据的磁盘或卷。</translation>
    </message>
    <message>
        <source>Scan for lost partitions</source>
        <translation>扫描丢失的分区</translation>
    </message>
    <message>
        <source>Raw Recovery on disk image</source>
        <translation>对磁盘映像执行原始恢复</translation>
    </message>
    <message>
        <source>Search and list all the lost or deleted volumes in the disk image.</source>
        <translation>搜索并列出磁盘映像中所有丢失或删除的卷。</translation>
    </message>
    <message>
        <source>Perform a file signature based scan on all the sectors of disk image.</source>
        <translation>对磁盘映像的所有扇区执行基于文件签名的扫描。</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>源</translation>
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
        <source>Source number</source>
        <translation>源编号</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>源类型</translation>
    </message>
    <message>
        <source>Choose a source to search for volumes.</source>
        <translation>请选择要搜索卷的源。</translation>
    </message>
</context>
<context>
    <name>ForensicLoadImageWdgt</name>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>加载案例</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>选择要扫描并恢复文件的映像。</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>文件信息</translation>
    </message>
    <message>
        <source>Select Forensic Image</source>
        <translation>选择取证映像</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Select forensic image for data recovery</source>
        <translation>选择用于数据恢复的取证映像</translation>
    </message>
    <message>
        <source>Remove image from the list</source>
        <translation>从列表中移除映像</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>映像</translation>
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
        <source>Image number</source>
        <translation>映像编号</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>映像文件</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>无效映像</translation>
    </message>
    <message>
        <source>Scanning will not be processed due to the selected file being invalid or corrupted.</source>
        <translation>所选文件无效或已损坏，无法进行扫描。</translation>
    </message>
    <message>
        <source>Selected Forensic Image is already added in the list.</source>
        <translation>所选取证映像已在列表中。</translation>
    </message>
    <message>
        <source>Unsupported or corrupted image format.</source>
        <translation>映像格式不受支持或已损坏。</translation>
    </message>
    <message>
        <source>Invalid or corrupted image.</source>
        <translation>映像无效或已损坏。</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>获取名称</translation>
    </message>
    <message>
        <source>Acquisition Path</source>
        <translation>获取路径</translation>
    </message>
    <message>
        <source>Acquisition Format</source>
        <translation>获取格式</translation>
    </message>
    <message>
        <source>Analyzing forensic image. Please wait...</source>
        <translation>正在分析取证映像，请稍候...</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>正在分析</translation>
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
        <source>Acquisition Date</source>
        <translation>获取日期</translation>
    </message>
    <message>
        <source>MD5 Hash</source>
        <translation>MD5 哈希</translation>
    </message>
    <message>
        <source>SHA1 Hash</source>
        <translation>SHA1 哈希</translation>
    </message>
    <message>
        <source>System Date</source>
        <translation>系统日期</translation>
    </message>
    <message>
        <source>Operating System Used</source>
        <translation>使用的操作系统</translation>
    </message>
    <message>
        <source>Software Name</source>
        <translation>软件名称</translation>
    </message>
    <message>
        <source>Fragments Count</source>
        <translation>片段数</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>扇区数</translation>
    </message>
    <message>
        <source>Bytes Per Sector</source>
        <translation>每扇区字节数</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>介质类型</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Device Label</source>
        <translation>设备标签</translation>
    </message>
    <message>
        <source>Password hash</source>
        <translation>密码哈希</translation>
    </message>
    <message>
        <source>Process Identifier</source>
        <translation>进程标识符</translation>
    </message>
    <message>
        <source>Extents of Memory Acquired</source>
        <translation>已获取的内存范围</translation>
    </message>
    <message>
        <source>Image Status</source>
        <translation>映像状态</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>映像名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>起始扇区</translation>
    </message>
    <message>
        <source>End Sector</source>
        <translation>结束扇区</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>文件系统</translation>
    </message>
    <message>
        <source>AccessData FTK Imager</source>
        <translation>AccessData FTK Imager</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>物理磁盘</translation>
    </message>
    <message>
        <source>Removable Disk</source>
        <translation>可移动磁盘</translation>
    </message>
</context>
<context>
    <name>VerifyImageByHashWdgt</name>
    <message>
        <source>Verify Case Image</source>
        <translation>验证案例映像</translation>
    </message>
    <message>
        <source>Verify case image if we give hash value as input.</source>
        <translation>根据输入的哈希值验证案例映像。</translation>
    </message>
    <message>
        <source>Case image</source>
        <translation>案例映像</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>算法</translation>
    </message>
    <message>
        <source>Hash value</source>
        <translation>哈希值</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Enter the image's %1 value in hexadecimal.</source>
        <translation>以十六进制输入映像的 %1 值。</translation>
    </message>
    <message>
        <source>Unsupported or corrupted image format.</source>
        <translation>映像格式不受支持或已损坏。</translation>
    </message>
    <message>
        <source>Verifying the case image. Please wait...</source>
        <translation>正在验证案例映像，请稍候...</translation>
    </message>
    <message>
        <source>Verification stopped.</source>
        <translation>验证已停止。</translation>
    </message>
    <message>
        <source>The image could not be verified: %1</source>
        <translation>无法验证映像：%1</translation>
    </message>
    <message>
        <source>Verified: the image's %1 value matches.
%2</source>
        <translation>已通过验证：映像的 %1 值匹配。
%2</translation>
    </message>
    <message>
        <source>Not verified: the image's %1 value is different.
%2</source>
        <translation>未通过验证：映像的 %1 值不同。
%2</translation>
    </message>
</context>
</TS>
