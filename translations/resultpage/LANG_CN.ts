<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Scanning</source>
        <translation>正在扫描</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>未命名磁盘</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Phase 1 of 1</source>
        <translation>第 1 阶段，共 1 阶段</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>更多选项</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>返回上一步</translation>
    </message>
    <message>
        <source>Change the item view type</source>
        <translation>更改项目视图类型</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+9 sort the list by its first to ninth column.</source>
        <translation>Ctrl+1 至 Ctrl+9：按第一至第九列对列表排序。</translation>
    </message>
    <message>
        <source>Stop showing items</source>
        <translation>停止显示项目</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>关闭查找</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Veltran 实验室服务</translation>
    </message>
    <message>
        <source>Save Scan</source>
        <translation>保存扫描</translation>
    </message>
    <message>
        <source>Export File List</source>
        <translation>导出文件列表</translation>
    </message>
    <message>
        <source>Generate Hash</source>
        <translation>生成哈希</translation>
    </message>
    <message>
        <source>Submit Support Ticket</source>
        <translation>提交支持请求</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>&amp;Recover...</source>
        <translation>恢复(&amp;R)...</translation>
    </message>
    <message>
        <source>Classic List</source>
        <translation>经典列表</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>文件列表</translation>
    </message>
    <message>
        <source>Deleted List</source>
        <translation>已删除</translation>
    </message>
    <message>
        <source>Tag List</source>
        <translation>标记列表</translation>
    </message>
    <message>
        <source>No deleted data found...</source>
        <translation>未找到已删除的数据...</translation>
    </message>
    <message>
        <source>No tagged items found...</source>
        <translation>未找到已标记的项目...</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>深度扫描</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>单击此处</translation>
    </message>
    <message>
        <source>Scanning details</source>
        <translation>扫描详细信息</translation>
    </message>
    <message>
        <source>If you can't find the desired files in the search result above, click on 'Deep Scan' to run more thorough scan.</source>
        <translation>如果在上面的搜索结果中找不到所需文件，请单击“深度扫描”进行更彻底的扫描。</translation>
    </message>
    <message>
        <source>Click here to show the complete scanning details</source>
        <translation>单击此处显示完整的扫描详细信息</translation>
    </message>
    <message>
        <source>Looking In:</source>
        <translation>查找位置:</translation>
    </message>
    <message>
        <source>Scanning Status:</source>
        <translation>扫描状态:</translation>
    </message>
    <message>
        <source>Files Found:</source>
        <translation>找到的文件:</translation>
    </message>
    <message>
        <source>Scanning for files &amp; folders...</source>
        <translation>正在扫描文件和文件夹...</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>正在计算...</translation>
    </message>
    <message>
        <source>Scanning under progress, please wait...</source>
        <translation>正在扫描，请稍候...</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Software is looking for your recoverable files.</source>
        <translation>软件正在查找可恢复的文件。</translation>
    </message>
    <message>
        <source>This may take some time depending on the size and condition of your storage media.</source>
        <translation>根据存储介质的大小和状况，这可能需要一些时间。</translation>
    </message>
    <message>
        <source>Software is searching critical information and this process cannot be aborted.</source>
        <translation>软件正在搜索关键信息，此过程无法中止。</translation>
    </message>
    <message>
        <source>Software is looking for critical information and this process cannot be aborted.</source>
        <translation>软件正在读取关键信息，此过程无法中止。</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>请稍候。</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>中止扫描</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>扫描过程无法从当前阶段继续。</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>是否要中止扫描过程？</translation>
    </message>
    <message>
        <source>Scanning Completed Successfully!</source>
        <translation>扫描已成功完成！</translation>
    </message>
    <message>
        <source>Scanning Aborted</source>
        <translation>扫描已中止</translation>
    </message>
    <message>
        <source>The source could not be scanned.</source>
        <translation>无法扫描该源。</translation>
    </message>
    <message>
        <source>Bad Sectors</source>
        <translation>坏扇区</translation>
    </message>
    <message>
        <source>Too many sectors of the source could not be read.</source>
        <translation>源中有太多扇区无法读取。</translation>
    </message>
    <message>
        <source>Do you wish to continue the scanning process?</source>
        <translation>是否继续扫描?</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>elapsed</source>
        <translation>已用</translation>
    </message>
    <message>
        <source>left</source>
        <translation>剩余</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Scan Process Running.</source>
        <translation>正在扫描。</translation>
    </message>
    <message>
        <source>You need to abort scanning to go back.</source>
        <translation>需要中止扫描才能返回。</translation>
    </message>
    <message>
        <source>Scan result will be lost if you move away from this page.</source>
        <translation>如果离开此页面，扫描结果将丢失。</translation>
    </message>
    <message>
        <source>Are you sure to close this screen?</source>
        <translation>确定要关闭此屏幕吗？</translation>
    </message>
    <message>
        <source>Save Scan Information?</source>
        <translation>保存扫描信息?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>如果希望稍后继续恢复，请单击“是”。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Application Running.</source>
        <translation>应用程序正在运行。</translation>
    </message>
    <message>
        <source>Please halt the current process to Exit.</source>
        <translation>请先停止当前过程再退出。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>是否关闭 Veltran Zudev Ororudod？</translation>
    </message>
    <message>
        <source>To list deleted data,</source>
        <translation>要列出已删除的数据，</translation>
    </message>
    <message>
        <source>Creating fresh filter list...</source>
        <translation>正在创建新的筛选列表...</translation>
    </message>
    <message>
        <source>Removing duplicate entries...</source>
        <translation>正在删除重复条目...</translation>
    </message>
    <message>
        <source>Filtering files...</source>
        <translation>正在筛选文件...</translation>
    </message>
    <message>
        <source>Marking items...</source>
        <translation>正在标记项目...</translation>
    </message>
    <message>
        <source>Updating list...</source>
        <translation>正在更新列表...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Deleted File</source>
        <translation>已删除的文件</translation>
    </message>
    <message>
        <source>Deleted Folder</source>
        <translation>已删除的文件夹</translation>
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
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>压缩包</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>NO EXTENSION FILES</source>
        <translation>无扩展名文件</translation>
    </message>
    <message>
        <source>Software is listing all recoverable data for your preview.</source>
        <translation>软件正在列出所有可恢复的数据以供预览。</translation>
    </message>
    <message>
        <source>Forensic Report</source>
        <translation>取证报告</translation>
    </message>
    <message>
        <source>Saving Forensic Report...</source>
        <translation>正在保存取证报告...</translation>
    </message>
    <message>
        <source>Getting file details...</source>
        <translation>正在获取文件详细信息...</translation>
    </message>
    <message>
        <source>Select Data</source>
        <translation>选择数据</translation>
    </message>
    <message>
        <source>No files selected.</source>
        <translation>未选择任何文件。</translation>
    </message>
    <message>
        <source>Select files/folders in the scan result, that you wish to recover.</source>
        <translation>请在扫描结果中选择要恢复的文件/文件夹。</translation>
    </message>
    <message>
        <source>Choose a valid destination to save data.</source>
        <translation>请选择有效的目标位置来保存数据。</translation>
    </message>
    <message>
        <source>Hash creation of the selected files has been aborted.</source>
        <translation>已中止为所选文件创建哈希。</translation>
    </message>
    <message>
        <source>Hash of selected files created successfully. Refresh the folder or choose it again to view the file hashes.</source>
        <translation>已成功创建所选文件的哈希。请刷新文件夹或重新选择它以查看文件哈希。</translation>
    </message>
    <message>
        <source>Hashes for all selected files will be created using the hashing algorithm specified in the Forensic Settings.</source>
        <translation>将使用取证设置中指定的哈希算法为所有所选文件创建哈希。</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>正在保存</translation>
    </message>
    <message>
        <source>Saving process aborted</source>
        <translation>保存过程已中止</translation>
    </message>
    <message>
        <source>Saving stopped: %1</source>
        <translation>保存已停止：%1</translation>
    </message>
    <message>
        <source>Select files to generate hashes using the specified hashing algorithm in Forensic Settings.</source>
        <translation>请选择文件，以使用取证设置中指定的哈希算法生成哈希。</translation>
    </message>
    <message>
        <source>The HTML hash list could not be written: %1</source>
        <translation>无法写入 HTML 哈希列表：%1</translation>
    </message>
    <message>
        <source>The selected destination cannot be written to. Select a different folder to proceed.</source>
        <translation>无法写入所选目标位置。请选择其他文件夹以继续。</translation>
    </message>
    <message>
        <source>This will generate the hash for all selected files.</source>
        <translation>这将为所有所选文件生成哈希。</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>No Data Found</source>
        <translation>未找到数据</translation>
    </message>
    <message>
        <source>No data found after scanning media.</source>
        <translation>扫描介质后未找到数据。</translation>
    </message>
    <message>
        <source>Scan Aborted</source>
        <translation>扫描已中止</translation>
    </message>
    <message>
        <source>Scanning process aborted.</source>
        <translation>扫描过程已中止。</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>扫描失败</translation>
    </message>
    <message>
        <source>Failed to scan encrypted drive.</source>
        <translation>无法扫描加密驱动器。</translation>
    </message>
    <message>
        <source>Failed to validate the structure of APFS encrypted drive. Either the drive structure is corrupted or the password is invalid.</source>
        <translation>无法验证 APFS 加密驱动器的结构。驱动器结构已损坏或密码无效。</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Marked </source>
        <translation>已标记 </translation>
    </message>
    <message>
        <source> in</source>
        <translation> /</translation>
    </message>
    <message>
        <source>files</source>
        <translation>个文件</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>个文件夹</translation>
    </message>
    <message>
        <source>files found in</source>
        <translation>个文件，位于</translation>
    </message>
    <message>
        <source>of Data Recoverable.</source>
        <translation>数据可恢复。</translation>
    </message>
    <message>
        <source>Updating list, Please wait...</source>
        <translation>正在更新列表，请稍候...</translation>
    </message>
    <message>
        <source>Updating list</source>
        <translation>正在更新列表</translation>
    </message>
    <message>
        <source>Cleaning temporary list, Please wait...</source>
        <translation>正在清理临时列表，请稍候...</translation>
    </message>
    <message>
        <source>Cleaning List</source>
        <translation>正在清理列表</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>轨道</translation>
    </message>
    <message>
        <source>Blank Media</source>
        <translation>空白介质</translation>
    </message>
</context>
<context>
    <name>CustomHeader</name>
    <message>
        <source>Check all</source>
        <translation>全部勾选</translation>
    </message>
</context>
<context>
    <name>FindFile</name>
    <message>
        <source>No matching entries found.</source>
        <translation>未找到匹配的条目。</translation>
    </message>
    <message>
        <source>No more matching entries found.</source>
        <translation>未找到更多匹配的条目。</translation>
    </message>
</context>
</TS>
