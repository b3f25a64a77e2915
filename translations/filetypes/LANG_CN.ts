<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>RawFileFormatsWdgt</name>
    <message>
        <source>Select File Type</source>
        <translation>选择文件类型</translation>
    </message>
    <message>
        <source>Add File Type</source>
        <translation>添加文件类型</translation>
    </message>
    <message>
        <source>Add Raw File Formats</source>
        <translation>添加 RAW 文件格式</translation>
    </message>
</context>
<context>
    <name>SelectFileTypeWdgt</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For better recovery results, select the required file types only. You may edit the size, if needed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;为获得更好的恢复效果，请只选择需要的文件类型。如有需要，可以编辑大小。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SelectFileTypeWidget</name>
    <message>
        <source>Show or hide %1</source>
        <translation>显示或隐藏 %1</translation>
    </message>
    <message>
        <source>Select all %1</source>
        <translation>全选 %1</translation>
    </message>
    <message>
        <source>Type number</source>
        <translation>类型编号</translation>
    </message>
    <message>
        <source>Photo formats</source>
        <translation>照片格式</translation>
    </message>
    <message>
        <source>Audio formats</source>
        <translation>音频格式</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>视频格式</translation>
    </message>
    <message>
        <source>Photo, Audio &amp; Video formats</source>
        <translation>照片、音频和视频格式</translation>
    </message>
    <message>
        <source>Document formats</source>
        <translation>文档格式</translation>
    </message>
    <message>
        <source>Application formats</source>
        <translation>应用程序格式</translation>
    </message>
    <message>
        <source>Text &amp; other formats</source>
        <translation>文本和其他格式</translation>
    </message>
    <message>
        <source>Archive formats</source>
        <translation>压缩包格式</translation>
    </message>
    <message>
        <source>Exact Size</source>
        <translation>精确大小</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>扩展名</translation>
    </message>
    <message>
        <source>Size(KB)</source>
        <translation>大小 (KB)</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Edit Size</source>
        <translation>编辑大小</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Click here for remove file type</source>
        <translation>单击此处移除文件类型</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>No such file type</source>
        <translation>没有此文件类型</translation>
    </message>
    <message>
        <source>Remove File Type</source>
        <translation>移除文件类型</translation>
    </message>
</context>
<context>
    <name>RemoveWidget</name>
    <message>
        <source>Remove file type</source>
        <translation>移除文件类型</translation>
    </message>
</context>
<context>
    <name>AddFileTypeWdgt</name>
    <message>
        <source>Add file type using sample files</source>
        <translation>使用示例文件添加文件类型</translation>
    </message>
    <message>
        <source>Add file type manually</source>
        <translation>手动添加文件类型</translation>
    </message>
</context>
<context>
    <name>AddFileTypeWidget</name>
    <message>
        <source>Add File Type</source>
        <translation>添加文件类型</translation>
    </message>
    <message>
        <source>New Header Added Successfully.</source>
        <translation>已成功添加新文件头。</translation>
    </message>
    <message>
        <source>Newly added file type will be listed in the 'Selected File Format' group.</source>
        <translation>新添加的文件类型将列在“所选文件格式”组中。</translation>
    </message>
    <message>
        <source>File extension already exists in the list.</source>
        <translation>列表中已存在该文件扩展名。</translation>
    </message>
    <message>
        <source>If file signature is different from the one that already exists in the list, you can append the extension with new signature by clicking 'Add File Type'.</source>
        <translation>如果文件签名与列表中已有的不同，可以单击“添加文件类型”，以新签名追加该扩展名。</translation>
    </message>
</context>
<context>
    <name>ManuallyAddHeaderNew</name>
    <message>
        <source>Size unit</source>
        <translation>大小单位</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Specify signature by entering header (maximum of 8 bytes - Ex: 01 ff 0c d1 f4 00 03 05) in hexadecimal format. Also specify its corresponding offset (between 0 and 511) in decimal format.</source>
        <translation>请以十六进制输入文件头来指定签名（最多 8 个字节，例如：01 ff 0c d1 f4 00 03 05），并以十进制指定其对应的偏移量（0 到 511 之间）。</translation>
    </message>
    <message>
        <source>Software Name</source>
        <translation>软件名称</translation>
    </message>
    <message>
        <source>File Extension</source>
        <translation>文件扩展名</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Maximum File Size</source>
        <translation>最大文件大小</translation>
    </message>
    <message>
        <source>Header (in hexadecimal)</source>
        <translation>文件头（十六进制）</translation>
    </message>
    <message>
        <source>At offset (in decimal)</source>
        <translation>偏移量（十进制）</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Application Files</source>
        <translation>应用程序文件</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>压缩包</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
</context>
<context>
    <name>AdvancedAddHeaderNew</name>
    <message>
        <source>Sample files</source>
        <translation>示例文件</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Add 10 files of same type to include the file format in the list.</source>
        <translation>添加 10 个同类型的文件，即可将该文件格式加入列表。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>选择要打开的一个或多个文件</translation>
    </message>
</context>
<context>
    <name>AdvancedAddHeaderNextNew</name>
    <message>
        <source>Size unit</source>
        <translation>大小单位</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Choose appropriate file group and maximum file size.</source>
        <translation>请选择合适的文件组和最大文件大小。</translation>
    </message>
    <message>
        <source>Select Group:</source>
        <translation>选择组：</translation>
    </message>
    <message>
        <source>Maximum File Size:</source>
        <translation>最大文件大小：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>more sample files required.</source>
        <translation>个示例文件仍需添加。</translation>
    </message>
    <message>
        <source>You need to provide at least 10 sample files to add a new file header.</source>
        <translation>至少需要提供 10 个示例文件才能添加新的文件头。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Please fill all the fields</source>
        <translation>请填写所有字段</translation>
    </message>
    <message>
        <source>Please enter file size between 1 KB and 2048 MB</source>
        <translation>请输入 1 KB 到 2048 MB 之间的文件大小</translation>
    </message>
    <message>
        <source>Invalid format of header.
Enter file header in hexadecimal (max 8 bytes e.g. 01 ff 0c d1 f4 00 03 05).</source>
        <translation>文件头格式无效。
请以十六进制输入文件头（最多 8 个字节，例如 01 ff 0c d1 f4 00 03 05）。</translation>
    </message>
    <message>
        <source>Please enter an offset between 0 and 511</source>
        <translation>请输入 0 到 511 之间的偏移量</translation>
    </message>
    <message>
        <source>The header must end within the first 512 bytes of the file</source>
        <translation>文件头必须在文件的前 512 个字节内结束</translation>
    </message>
    <message>
        <source>No Signature Found</source>
        <translation>未找到签名</translation>
    </message>
    <message>
        <source>Please fill the file size</source>
        <translation>请填写文件大小</translation>
    </message>
    <message>
        <source>No such file type</source>
        <translation>没有此文件类型</translation>
    </message>
</context>
    <context>
        <name>FileTypeKinds</name>
        <message>
            <source>%1 Raw Image</source>
            <translation>%1 RAW 图像</translation>
        </message>
        <message>
            <source>%1 Data File</source>
            <translation>%1 数据文件</translation>
        </message>
        <message>
            <source>%1 Image</source>
            <translation>%1 图像</translation>
        </message>
        <message>
            <source>%1 Document</source>
            <translation>%1 文档</translation>
        </message>
        <message>
            <source>%1 Video</source>
            <translation>%1 视频</translation>
        </message>
        <message>
            <source>%1 Audio</source>
            <translation>%1 音频</translation>
        </message>
        <message>
            <source>%1 Archive</source>
            <translation>%1 压缩包</translation>
        </message>
        <message>
            <source>%1 Drawing</source>
            <translation>%1 图纸</translation>
        </message>
        <message>
            <source>%1 Database</source>
            <translation>%1 数据库</translation>
        </message>
        <message>
            <source>%1 Message</source>
            <translation>%1 邮件</translation>
        </message>
        <message>
            <source>%1 Multimedia</source>
            <translation>%1 多媒体</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>%1 文件</translation>
        </message>
        <message>
            <source>%1 Movie</source>
            <translation>%1 影片</translation>
        </message>
        <message>
            <source>%1 Module</source>
            <translation>%1 模块</translation>
        </message>
        <message>
            <source>%1 Worksheet</source>
            <translation>%1 工作表</translation>
        </message>
        <message>
            <source>%1 Template</source>
            <translation>%1 模板</translation>
        </message>
        <message>
            <source>%1 Stream</source>
            <translation>%1 流</translation>
        </message>
        <message>
            <source>%1 Package</source>
            <translation>%1 包</translation>
        </message>
        <message>
            <source>%1 Presentation</source>
            <translation>%1 演示文稿</translation>
        </message>
        <message>
            <source>%1 Spreadsheet</source>
            <translation>%1 电子表格</translation>
        </message>
        <message>
            <source>%1 Project</source>
            <translation>%1 项目</translation>
        </message>
        <message>
            <source>%1 Sequence</source>
            <translation>%1 序列</translation>
        </message>
    </context>
</TS>
