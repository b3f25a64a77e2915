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
        <source>Repaired</source>
        <translation>已修复</translation>
    </message>
    <message>
        <source>Extracted</source>
        <translation>已提取</translation>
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
