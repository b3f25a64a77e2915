<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
</context>
<context>
    <name>QRepairThread</name>
    <message>
        <source>Repairing file </source>
        <translation>正在修复文件 </translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>Extracted</source>
        <translation>已提取</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>已修复</translation>
    </message>
</context>
<context>
    <name>fennolite::AboutDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::AdvancedRepair</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>fennolite::AdvancedRepairDlg</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>fennolite::AlreadyExistFileDlg</name>
    <message>
        <source>File Exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>文件名 :</translation>
    </message>
    <message>
        <source>Rename to :</source>
        <translation>重命名为 :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>全部跳过</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>全部重命名</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>全部覆盖</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
</context>
<context>
    <name>fennolite::BackApplicationDlg</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>此操作将清除修复结果。
是否返回上一个屏幕?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>fennolite::BackDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::BrowseRepairDlg</name>
    <message>
        <source>Select Images</source>
        <translation>选择图像</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> 文件名</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> 路径</translation>
    </message>
    <message>
        <source> Size (KB)</source>
        <translation> 大小 (KB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> 修改日期</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> 创建日期</translation>
    </message>
    <message>
        <source>Already added files</source>
        <translation>已添加的文件</translation>
    </message>
    <message>
        <source>File name already added to list.</source>
        <translation>该文件已在列表中。</translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修复</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Repair damaged photos</source>
        <translation>修复损坏的照片</translation>
    </message>
    <message>
        <source>Add the photos you want to repair.</source>
        <translation>添加要修复的照片。</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>更多工具</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Photos to repair</source>
        <translation>要修复的照片</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>葡萄牙语（巴西）</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>印地语</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image. 
Click Next to add a &apos; sample HEIC image</source>
        <translation>高级修复

使用此选项修复严重损坏的 HEIC 图像。
单击“下一步”添加相同格式的 ' 示例 HEIC 图像</translation>
    </message>
    <message>
        <source> of the same format.The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation>。修复过程中，示例和损坏的 HEIC 均保持不变。</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged JPEG. 
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device.The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>高级修复

使用此选项修复严重损坏的 JPEG。
单击“下一步”添加使用同一设备拍摄的
相同格式的“示例 JPEG”。修复过程中，示例和损坏的 JPEG 均保持不变。</translation>
    </message>
</context>
<context>
    <name>fennolite::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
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
        <source>Are you sure you want to exit?</source>
        <translation>确定要退出吗？</translation>
    </message>
</context>
<context>
    <name>fennolite::CloseDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::FolderExist</name>
    <message>
        <source>Folder Exists</source>
        <translation>文件夹已存在</translation>
    </message>
    <message>
        <source>Folder Name : </source>
        <translation>文件夹名称 : </translation>
    </message>
    <message>
        <source>Rename to : </source>
        <translation>重命名为 : </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>文件夹名称</translation>
    </message>
    <message>
        <source>Rename to</source>
        <translation>重命名为</translation>
    </message>
</context>
<context>
    <name>fennolite::MenusToolbar</name>
    <message>
        <source>Recover Data</source>
        <translation>恢复数据</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>恢复照片</translation>
    </message>
    <message>
        <source>Repair Video</source>
        <translation>修复视频</translation>
    </message>
    <message>
        <source>Monitor Drive</source>
        <translation>监控驱动器</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>%1 is not installed in %2.</source>
        <translation>%2 中未安装 %1。</translation>
    </message>
    <message>
        <source>The repaired photos are not saved yet. Do you want to leave them and start %1?</source>
        <translation>修复的照片尚未保存。是否放弃这些照片并启动 %1?</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>无法启动 %1。</translation>
    </message>
</context>
<context>
    <name>fennolite::QDownloadApp</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>正在下载文件</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>The update is checked for its signature before it is installed.</source>
        <translation>更新在安装前会校验其签名。</translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Update successfully installed</source>
        <translation>更新已成功安装</translation>
    </message>
    <message>
        <source>Update of Veltran Fennolite  downloaded and installed successfully.</source>
        <translation>Veltran Fennolite 的更新已成功下载并安装。</translation>
    </message>
    <message>
        <source>Click on OK and restart </source>
        <translation>单击“确定”并重新启动 </translation>
    </message>
    <message>
        <source> to run updated </source>
        <translation> 以运行更新后的 </translation>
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
        <source>Download progress</source>
        <translation>下载进度</translation>
    </message>
</context>
<context>
    <name>fennolite::QShowUpdate</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Update details</source>
        <translation>更新详情</translation>
    </message>
</context>
<context>
    <name>fennolite::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是常规文件</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>no private work folder can be made</source>
        <translation>无法创建专用的工作文件夹</translation>
    </message>
    <message>
        <source>the suffix &quot;%1&quot; is none of JPG, JPEG, jpg and jpeg</source>
        <translation>扩展名“%1”不是 JPG、JPEG、jpg 或 jpeg</translation>
    </message>
    <message>
        <source>no embedded JPEG preview found</source>
        <translation>未找到嵌入的 JPEG 预览</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>没有输出</translation>
    </message>
    <message>
        <source>this file type is not repaired</source>
        <translation>不支持修复此类型的文件</translation>
    </message>
    <message>
        <source>the photo itself cannot be repaired</source>
        <translation>照片本身无法修复</translation>
    </message>
    <message>
        <source>the file holds no JPEG data</source>
        <translation>文件不含 JPEG 数据</translation>
    </message>
    <message>
        <source>the file cannot be repaired</source>
        <translation>无法修复该文件</translation>
    </message>
    <message>
        <source>no output decodes as an image</source>
        <translation>没有可解码为图像的输出</translation>
    </message>
    <message>
        <source>no embedded preview is a whole photo: %1</source>
        <translation>嵌入的预览都不是完整的照片：%1</translation>
    </message>
    <message>
        <source>the sample repair gave no photo that decodes</source>
        <translation>示例修复未得到可解码的照片</translation>
    </message>
    <message>
        <source>the rebuilt photo does not decode: %1</source>
        <translation>重建的照片无法解码：%1</translation>
    </message>
    <message>
        <source>the sample repair failed</source>
        <translation>示例修复失败</translation>
    </message>
    <message>
        <source>the boxes are in neither known layout</source>
        <translation>框的排列不符合任何一种已知布局</translation>
    </message>
    <message>
        <source>no item boxes to copy</source>
        <translation>没有可复制的项目框</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>无法读取损坏的文件</translation>
    </message>
    <message>
        <source>fewer slices (%1) than the layout&apos;s tiles (%2)</source>
        <translation>切片数 (%1) 少于布局的图块数 (%2)</translation>
    </message>
    <message>
        <source>slice %1 runs past the end of the file</source>
        <translation>切片 %1 超出了文件末尾</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB</source>
        <translation>修复后的文件将超过 4 GiB</translation>
    </message>
    <message>
        <source>the output cannot be created: %1</source>
        <translation>无法创建输出：%1</translation>
    </message>
    <message>
        <source>the output cannot be written</source>
        <translation>无法写入输出</translation>
    </message>
    <message>
        <source>the file was not checked</source>
        <translation>未检查该文件</translation>
    </message>
    <message>
        <source>the sample cannot be read</source>
        <translation>无法读取示例</translation>
    </message>
    <message>
        <source>the sample cannot be read: %1</source>
        <translation>无法读取示例：%1</translation>
    </message>
    <message>
        <source>no HEVC slices in the damaged file</source>
        <translation>损坏的文件中没有 HEVC 切片</translation>
    </message>
    <message>
        <source>decode failed</source>
        <translation>解码失败</translation>
    </message>
    <message>
        <source>no file-type box</source>
        <translation>没有文件类型框</translation>
    </message>
    <message>
        <source>the file-type box is not at the start or its size is wrong</source>
        <translation>文件类型框不在文件开头，或其大小有误</translation>
    </message>
    <message>
        <source>the meta box runs past the end of the file</source>
        <translation>meta 框超出了文件末尾</translation>
    </message>
    <message>
        <source>no item-information box inside the meta box</source>
        <translation>meta 框内没有项目信息框</translation>
    </message>
    <message>
        <source>the item boxes of the meta box are not in the known order</source>
        <translation>meta 框中的项目框未按已知顺序排列</translation>
    </message>
    <message>
        <source>no item-data box where the known layout has it</source>
        <translation>已知布局中应有项目数据框的位置没有该框</translation>
    </message>
    <message>
        <source>no item-location box where the known layout has it</source>
        <translation>已知布局中应有项目位置框的位置没有该框</translation>
    </message>
    <message>
        <source>the media-data box runs past the end of the file</source>
        <translation>媒体数据框超出了文件末尾</translation>
    </message>
    <message>
        <source>no meta box after the media data</source>
        <translation>媒体数据之后没有 meta 框</translation>
    </message>
    <message>
        <source>no item-information box where the known layout has it</source>
        <translation>已知布局中应有项目信息框的位置没有该框</translation>
    </message>
    <message>
        <source>no item-data or item-reference box where the known layout has it</source>
        <translation>已知布局中应有项目数据框或项目引用框的位置没有这两种框</translation>
    </message>
    <message>
        <source>neither a meta box nor a media-data box follows the file-type box</source>
        <translation>文件类型框之后既没有 meta 框，也没有媒体数据框</translation>
    </message>
    <message>
        <source>no HEVC slices of a known camera layout</source>
        <translation>没有符合已知相机布局的 HEVC 切片</translation>
    </message>
    <message>
        <source>%1 slices: no known capture layout</source>
        <translation>%1 个切片：没有已知的拍摄布局</translation>
    </message>
    <message>
        <source>%1 slices: no capture layout of this box layout</source>
        <translation>%1 个切片：没有与此框布局对应的拍摄布局</translation>
    </message>
    <message>
        <source>%1 items do not fit the capture layout</source>
        <translation>%1 个项目与拍摄布局不符</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>the photo&apos;s own tables or frame header are lost (only its thumbnail&apos;s are left)</source>
        <translation>照片自身的表或帧头已丢失（只剩下其缩略图的）</translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost: nothing of it is left but its thumbnail</source>
        <translation>照片的图像已丢失：只剩下其缩略图</translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost, and its thumbnail is damaged: nothing of it is left whole</source>
        <translation>照片的图像已丢失，其缩略图也已损坏：没有任何部分完整保留</translation>
    </message>
    <message>
        <source>the photo is arithmetic-coded, and arithmetic coding is not repaired</source>
        <translation>照片采用算术编码，而算术编码不支持修复</translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost</source>
        <translation>照片的头部已丢失</translation>
    </message>
    <message>
        <source>the picture behind it is another photo&apos;s</source>
        <translation>其后的图像属于另一张照片</translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost: no tables, frame header and scan header that lead to its data are left</source>
        <translation>照片的头部已丢失：没有留下通向其数据的表、帧头和扫描头</translation>
    </message>
    <message>
        <source>the start of its scan data is lost with its header: the picture is shifted</source>
        <translation>其扫描数据的开头随头部一起丢失：图像发生了错位</translation>
    </message>
    <message>
        <source>a picture behind the photo is saved on its own (no multi-picture index is left to say whose it is)</source>
        <translation>照片之后的一张图像被单独保存（没有留下可说明其归属的多图像索引）</translation>
    </message>
    <message>
        <source>the pictures behind the photo cannot be written</source>
        <translation>无法写入照片之后的图像</translation>
    </message>
    <message>
        <source>the repaired photo cannot be read</source>
        <translation>无法读取修复后的照片</translation>
    </message>
    <message>
        <source>the repaired photo has no start marker</source>
        <translation>修复后的照片没有起始标记</translation>
    </message>
    <message>
        <source>the repaired photo has no frame header</source>
        <translation>修复后的照片没有帧头</translation>
    </message>
    <message>
        <source>a quantization table that the photo&apos;s frame uses is lost</source>
        <translation>照片的帧所用的一个量化表已丢失</translation>
    </message>
    <message>
        <source>a quantization table of the photo is lost (it holds zero values) and no known table matches the surviving one</source>
        <translation>照片的一个量化表已丢失（其值为零），且没有已知的表与保留下来的那个表相符</translation>
    </message>
    <message>
        <source>the repaired photo does not decode</source>
        <translation>修复后的照片无法解码</translation>
    </message>
    <message>
        <source>the frame header gives %1x%2 pixels, more than the photo&apos;s data can fill (%3 rows at most): the frame header is damaged</source>
        <translation>帧头给出 %1x%2 像素，超出了照片数据所能填满的范围（最多 %3 行）：帧头已损坏</translation>
    </message>
    <message>
        <source>the repaired photo decodes to flat grey or noise over %1 % of it: its picture data is lost or does not fit its header</source>
        <translation>修复后的照片解码后有 %1 % 为纯灰色或噪点：其图像数据已丢失，或与其头部不符</translation>
    </message>
    <message>
        <source>the repaired photo decodes at %1x%2, its frame header gives %3x%4</source>
        <translation>修复后的照片解码为 %1x%2，而其帧头给出的是 %3x%4</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: with its header (%1x%2 pixels) the photo&apos;s rows come out scrambled</source>
        <translation>样本与这张照片不符：使用样本的文件头（%1x%2 像素）时，照片的各行会错乱</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are of another quality (the photo&apos;s colours come out beyond what a picture can hold)</source>
        <translation>样本与这张照片不符：样本的量化表属于另一种画质（照片的颜色超出了图像所能容纳的范围）</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are not the photo&apos;s (the steps between the photo&apos;s blocks do not follow their detail)</source>
        <translation>样本与这张照片不符：样本的量化表不是照片自己的（照片各块之间的跳变与块内的细节不相符）</translation>
    </message>
    <message>
        <source>a Huffman table of the photo is damaged (it lists a symbol twice): %1</source>
        <translation>照片的一个 Huffman 表已损坏（其中一个符号出现了两次）：%1</translation>
    </message>
    <message>
        <source>the Huffman tables are lost or damaged and the standard ones do not fit: %1</source>
        <translation>Huffman 表已丢失或损坏，且标准表也不适用：%1</translation>
    </message>
    <message>
        <source>the photo&apos;s header is broken</source>
        <translation>照片的头部已损坏</translation>
    </message>
    <message>
        <source>a Huffman table of the photo is broken</source>
        <translation>照片的一个 Huffman 表已损坏</translation>
    </message>
    <message>
        <source>the photo&apos;s frame or scan header is broken</source>
        <translation>照片的帧头或扫描头已损坏</translation>
    </message>
    <message>
        <source>the photo&apos;s scan header names no component of its frame</source>
        <translation>照片的扫描头未指明其帧中的任何分量</translation>
    </message>
    <message>
        <source>a Huffman table the photo uses is missing</source>
        <translation>缺少照片所用的一个 Huffman 表</translation>
    </message>
    <message>
        <source>the photo has no scan</source>
        <translation>照片没有扫描</translation>
    </message>
    <message>
        <source>the photo cannot be read</source>
        <translation>无法读取照片</translation>
    </message>
    <message>
        <source>a restart marker of the photo&apos;s data is missing</source>
        <translation>照片数据中缺少一个重启标记</translation>
    </message>
    <message>
        <source>the photo&apos;s data does not decode with its Huffman tables</source>
        <translation>照片的数据无法用其 Huffman 表解码</translation>
    </message>
    <message>
        <source>the photo&apos;s data ends before its last block</source>
        <translation>照片的数据在最后一个块之前就结束了</translation>
    </message>
    <message>
        <source>the lower %1 % is lost</source>
        <translation>下部 %1 % 已丢失</translation>
    </message>
    <message>
        <source>no damage was found in the photo&apos;s structure or data</source>
        <translation>照片的结构和数据中未发现损坏</translation>
    </message>
    <message>
        <source>only part of its first scan survives, the photo is blurred</source>
        <translation>仅保留了第一个扫描的一部分，照片模糊不清</translation>
    </message>
    <message>
        <source>only part of the first of its %1 scans survives, the photo is blurred</source>
        <translation>其 %1 个扫描中仅保留了第一个扫描的一部分，照片模糊不清</translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive, the photo is blurred</source>
        <translation>%2 个扫描中仅保留了前 %1 个，照片模糊不清</translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive whole, the photo is blurred</source>
        <translation>%2 个扫描中仅前 %1 个完整保留，照片模糊不清</translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive, the photo is blurred</source>
        <translation>其 %2 个扫描中仅保留了 %1 个，照片模糊不清</translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive whole, the photo is blurred</source>
        <translation>其 %2 个扫描中仅 %1 个完整保留，照片模糊不清</translation>
    </message>
    <message>
        <source>only %1 scans survive, the photo&apos;s finer detail is lost (blurred)</source>
        <translation>仅保留了 %1 个扫描，照片的细节已丢失（模糊不清）</translation>
    </message>
    <message>
        <source>only %1 scans survive whole, the photo&apos;s finer detail is lost (blurred)</source>
        <translation>仅有 %1 个扫描完整保留，照片的细节已丢失（模糊不清）</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo (the lower 100 %)</source>
        <translation>整张照片的粗略细节已丢失（下部 100 %）</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo</source>
        <translation>整张照片的粗略细节已丢失</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo, which is off from row %1 (the lower %2 %)</source>
        <translation>整张照片的粗略细节已丢失，从第 %1 行起有偏差（下部 %2 %）</translation>
    </message>
    <message>
        <source>%1 of its scans survive only above row %2, the photo is blurred below it (the lower %3 %)</source>
        <translation>%1 个扫描仅在第 %2 行以上保留，其下方的照片模糊不清（下部 %3 %）</translation>
    </message>
    <message>
        <source>%1 of its scans do not decode with their tables, noise lies over the photo</source>
        <translation>其中 %1 个扫描无法用其表解码，照片上覆盖着噪点</translation>
    </message>
    <message>
        <source>the lower %1 % is in wrong colours</source>
        <translation>下部 %1 % 的颜色有误</translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are in wrong colours</source>
        <translation>%3 行中第 %1-%2 行的颜色有误</translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are lost</source>
        <translation>%3 行中第 %1-%2 行已丢失</translation>
    </message>
    <message>
        <source>the other picture of its stereo pair</source>
        <translation>其立体像对中的另一张图像</translation>
    </message>
    <message>
        <source>picture %1 of its multi-picture index (an HDR gain map or another view)</source>
        <translation>其多图像索引中的图像 %1（HDR 增益图或另一视角）</translation>
    </message>
    <message>
        <source>its picture</source>
        <translation>其主图像</translation>
    </message>
    <message>
        <source>its HDR gain map</source>
        <translation>其 HDR 增益图</translation>
    </message>
    <message>
        <source>an auxiliary picture</source>
        <translation>一张辅助图像</translation>
    </message>
    <message>
        <source>its thumbnail</source>
        <translation>其缩略图</translation>
    </message>
    <message>
        <source>its EXIF data</source>
        <translation>其 EXIF 数据</translation>
    </message>
    <message>
        <source>its XMP data</source>
        <translation>其 XMP 数据</translation>
    </message>
    <message>
        <source>its ICC profile</source>
        <translation>其 ICC 配置文件</translation>
    </message>
    <message>
        <source>its Photoshop data</source>
        <translation>其 Photoshop 数据 (IPTC)</translation>
    </message>
    <message>
        <source>its comment</source>
        <translation>其注释</translation>
    </message>
    <message>
        <source>its rotation</source>
        <translation>其旋转方向</translation>
    </message>
    <message>
        <source>taken from the sample: %1</source>
        <translation>取自样本：%1</translation>
    </message>
    <message>
        <source>its quantization tables</source>
        <translation>其量化表</translation>
    </message>
    <message>
        <source>its frame header</source>
        <translation>其帧头</translation>
    </message>
    <message>
        <source>its Huffman tables</source>
        <translation>其霍夫曼表</translation>
    </message>
    <message>
        <source>its restart interval</source>
        <translation>其重启间隔</translation>
    </message>
    <message>
        <source>its scan header</source>
        <translation>其扫描头</translation>
    </message>
    <message>
        <source>its picture may be decoded with the sample&apos;s settings, not its own</source>
        <translation>其图像可能是按样本的设置而非自身的设置解码的</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its picture settings are not the photo&apos;s (no tile of the picture decodes whole with them)</source>
        <translation>样本与这张照片不符：样本的图像设置不是照片的设置（用这些设置，图像的任何图块都无法完整解码）</translation>
    </message>
    <message>
        <source>item %1 (%2)</source>
        <translation>项目 %1（%2）</translation>
    </message>
    <message>
        <source>%1 is damaged (tile %2 of %3)</source>
        <translation>%1已损坏（共 %3 个图块中的图块 %2）</translation>
    </message>
    <message>
        <source>%1 is damaged (tiles %2 of %3)</source>
        <translation>%1已损坏（共 %3 个图块中的图块 %2）</translation>
    </message>
    <message>
        <source>%1 is damaged or lost</source>
        <translation>%1已损坏或丢失</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1已损坏</translation>
    </message>
    <message>
        <source>%1 is saved on its own</source>
        <translation>%1已单独保存</translation>
    </message>
    <message>
        <source>not found in the file: %1</source>
        <translation>文件中未找到：%1</translation>
    </message>
    <message>
        <source>sample: %1</source>
        <translation>示例：%1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>fennolite::ReferenceFileDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample JPEG:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;添加示例 JPEG:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修复</translation>
    </message>
    <message>
        <source>Apply to all JPEG of same format.</source>
        <translation>应用于所有相同格式的 JPEG。</translation>
    </message>
    <message>
        <source>Add a sample HEIC :</source>
        <translation>添加示例 HEIC :</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>添加示例 JPEG:</translation>
    </message>
    <message>
        <source>Sample file</source>
        <translation>示例文件</translation>
    </message>
</context>
<context>
    <name>fennolite::RepairPage</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Show Thumbnail</source>
        <translation>显示缩略图</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>保存修复的文件</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> 文件名</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> 类型</translation>
    </message>
    <message>
        <source> Resolution</source>
        <translation> 分辨率</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Repaired photos</source>
        <translation>修复的照片</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
</context>
<context>
    <name>fennolite::RepairRun</name>
    <message>
        <source>Not changed: %1</source>
        <translation>未更改：%1</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>已修复</translation>
    </message>
    <message>
        <source>Repaired: the lower %1 % is lost</source>
        <translation>已修复：下部 %1 % 已丢失</translation>
    </message>
    <message>
        <source>Repaired: %1</source>
        <translation>已修复: %1</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>空文件</translation>
    </message>
    <message>
        <source>Not a photo</source>
        <translation>不是照片</translation>
    </message>
    <message>
        <source>Not repaired</source>
        <translation>未修复</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>未修复：%1</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>单击“保存修复的文件”可保存所有修复的照片。单击文件可预览。 </translation>
    </message>
    <message>
        <source>Repairing selected photos</source>
        <translation>正在修复所选照片</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>根据照片的数量和文件大小，这可能需要一些时间。请等待该过程完成。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Repair process stopped.</source>
        <translation>修复已停止。</translation>
    </message>
    <message>
        <source>Repair with the sample failed.</source>
        <translation>使用示例修复失败。</translation>
    </message>
    <message>
        <source>Repair with the sample failed for %1 of %2 photos.</source>
        <translation>使用示例修复 %2 张照片中有 %1 张失败。</translation>
    </message>
    <message>
        <source>Repair process completed.</source>
        <translation>修复已完成。</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>高级修复</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>已中止</translation>
    </message>
    <message>
        <source>The preview of this HEIC file is not supported.</source>
        <translation>不支持预览此 HEIC 文件。</translation>
    </message>
    <message>
        <source>Click a repaired file to preview it.</source>
        <translation>单击修复的文件即可预览。</translation>
    </message>
    <message>
        <source>Row action of %1</source>
        <translation>%1 的行操作</translation>
    </message>
    <message>
        <source>Repair Stopped</source>
        <translation>修复已停止</translation>
    </message>
    <message>
        <source>Repair process stopped.

The photos repaired before the stop are listed and can be saved.</source>
        <translation>修复已停止。

停止前修复的照片已列出，可以保存。</translation>
    </message>
    <message>
        <source>Repair Failed</source>
        <translation>修复失败</translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation>修复完成</translation>
    </message>
    <message>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>修复已完成。

如有缩略图，将以“文件名_Tx”列出。
缩略图是大型 JPEG 的小尺寸图像。</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>%1 of %2 image(s) could not be saved:</source>
        <translation>%2 张图像中有 %1 张无法保存:</translation>
    </message>
</context>
<context>
    <name>fennolite::SavingFinishDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>单击此处</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to open containing folder.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;打开所在文件夹。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Saving Complete</source>
        <translation>保存完成</translation>
    </message>
    <message>
        <source>Image(s) saved successfully.</source>
        <translation>图像已保存。</translation>
    </message>
    <message>
        <source>to open containing folder.</source>
        <translation>打开所在文件夹。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Open the saved folder</source>
        <translation>打开保存的文件夹</translation>
    </message>
</context>
<context>
    <name>fennolite::StopDlg</name>
    <message>
        <source>Stop Repair</source>
        <translation>停止修复</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. Photos already repaired are kept.</source>
        <translation>无法从此处继续该过程。已修复的照片会保留。</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>要停止当前过程吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>fennolite::repairFinishDialog</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation>修复完成</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
