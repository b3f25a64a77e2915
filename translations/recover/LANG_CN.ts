<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>QSavingProgress</name>
    <message>
        <source>Current file</source>
        <translation>当前文件</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Generate the hash</source>
        <translation>生成哈希</translation>
    </message>
    <message>
        <source>Saving Data</source>
        <translation>正在保存数据</translation>
    </message>
    <message>
        <source>Abort Saving</source>
        <translation>中止保存</translation>
    </message>
    <message>
        <source>Abort hash generation</source>
        <translation>中止哈希生成</translation>
    </message>
    <message>
        <source>Saving cannot be resumed from the current stage.</source>
        <translation>无法从当前阶段继续保存。</translation>
    </message>
    <message>
        <source>Hash generation cannot be resumed from the current stage.</source>
        <translation>无法从当前阶段继续生成哈希。</translation>
    </message>
    <message>
        <source>Do you wish to abort the recovery?</source>
        <translation>是否中止恢复?</translation>
    </message>
    <message>
        <source>Do you wish to abort the hash generation?</source>
        <translation>是否中止哈希生成?</translation>
    </message>
</context>
<context>
    <name>QFileExistDlg</name>
    <message>
        <source>File Exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名:</translation>
    </message>
    <message>
        <source>Rename To:</source>
        <translation>重命名为:</translation>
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
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>全部重命名</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>全部覆盖</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>全部跳过</translation>
    </message>
</context>
<context>
    <name>QAbortSaving</name>
    <message>
        <source>Continue Saving</source>
        <translation>继续保存</translation>
    </message>
    <message>
        <source>Save File &amp;&amp; Abort</source>
        <translation>保存文件并中止</translation>
    </message>
    <message>
        <source>Abort Immediately</source>
        <translation>立即中止</translation>
    </message>
    <message>
        <source>  is not saved completely. Click appropriate button to proceed.</source>
        <translation>  未完整保存。请单击相应按钮继续。</translation>
    </message>
    <message>
        <source>Abort Saving</source>
        <translation>中止保存</translation>
    </message>
</context>
<context>
    <name>QInfoDlg</name>
    <message>
        <source>Reading Error</source>
        <translation>读取错误</translation>
    </message>
    <message>
        <source>Do this for all files</source>
        <translation>对所有文件执行此操作</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
</context>
<context>
    <name>QSavingMainWindow</name>
    <message>
        <source>Invalid Destination</source>
        <translation>无效的目标位置</translation>
    </message>
    <message>
        <source>No destination folder is chosen. Choose a folder or type its path.</source>
        <translation>未选择目标文件夹。请选择一个文件夹或输入其路径。</translation>
    </message>
    <message>
        <source>The destination is not a folder that can be written to. Choose a different folder.</source>
        <translation>目标不是可写入的文件夹。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目标位置</translation>
    </message>
    <message>
        <source>Select Destination path and click &apos;Save&apos;.</source>
        <translation>选择目标路径，然后单击“保存”。</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>更多选项</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>SavingSettingsWindow</name>
    <message>
        <source>Filter entries</source>
        <translation>筛选条目</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Compression </source>
        <translation>压缩 </translation>
    </message>
    <message>
        <source>Recovery </source>
        <translation>恢复范围 </translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Create Zip File</source>
        <translation>创建 ZIP</translation>
    </message>
    <message>
        <source>Zip each file individually</source>
        <translation>每个文件单独压缩</translation>
    </message>
    <message>
        <source>Zip to a single file</source>
        <translation>压缩为单个文件</translation>
    </message>
    <message>
        <source>All files and  folders (Exclude deleted)</source>
        <translation>所有文件和文件夹(不含已删除)</translation>
    </message>
    <message>
        <source>All files and folders (Include Deleted)</source>
        <translation>所有文件和文件夹(含已删除)</translation>
    </message>
    <message>
        <source>Only deleted files and folders</source>
        <translation>仅已删除的文件和文件夹</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify file filter while saving selected data. If not present in the list, put your file extensions delimited by comma in below editbox (e.g. *.jpg, *.bmp, *.tiff)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;指定保存所选数据时的文件筛选。如果列表中没有，请在下面的编辑框中输入以逗号分隔的文件扩展名(例如 *.jpg, *.bmp, *.tiff)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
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
        <source>Include these files only</source>
        <translation>仅包含这些文件</translation>
    </message>
    <message>
        <source>Exclude these files only</source>
        <translation>排除这些文件</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>删除筛选</translation>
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
        <source>More Saving Options</source>
        <translation>更多保存选项</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Graphics Files(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)</source>
        <translation>图形文件(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)</translation>
    </message>
    <message>
        <source>Video Files(*.avi,*.mp4,*.wmv,*.mov)</source>
        <translation>视频文件(*.avi,*.mp4,*.wmv,*.mov)</translation>
    </message>
    <message>
        <source>Audio Files(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)</source>
        <translation>音频文件(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)</translation>
    </message>
    <message>
        <source>Document Files(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</source>
        <translation>文档文件(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</translation>
    </message>
    <message>
        <source>Web Documents(*.html,*.htm,*.stm,*.shtml)</source>
        <translation>网页文档(*.html,*.htm,*.stm,*.shtml)</translation>
    </message>
    <message>
        <source>Compressed Files(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)</source>
        <translation>压缩文件(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)</translation>
    </message>
    <message>
        <source>Programming Files(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)</source>
        <translation>编程文件(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)</translation>
    </message>
    <message>
        <source>Application Files(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)</source>
        <translation>应用程序文件(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)</translation>
    </message>
</context>
</TS>
