<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>ForensicCalculateHashWdgt</name>
    <message>
        <source>Create Hash</source>
        <translation>创建哈希</translation>
    </message>
    <message>
        <source>Select files to generate hash. Click 'Continue' to proceed.</source>
        <translation>选择要生成哈希的文件，然后单击“继续”。</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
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
        <source>Files to hash</source>
        <translation>待计算哈希的文件</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>将文件添加到列表</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Add folder to the list</source>
        <translation>将文件夹添加到列表</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove file from the list</source>
        <translation>从列表中移除文件</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>选择要打开的一个或多个文件</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
</context>
<context>
    <name>ForensicHashResultWdgt</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>返回上一步</translation>
    </message>
    <message>
        <source>Forensic Hash Result</source>
        <translation>取证哈希结果</translation>
    </message>
    <message>
        <source>Select a file to view hashing details. To save the hash along with the files, click 'Save' button.</source>
        <translation>选择文件以查看哈希详细信息。要将哈希与文件一起保存，请单击“保存”按钮。</translation>
    </message>
    <message>
        <source>Hash Details</source>
        <translation>哈希详细信息</translation>
    </message>
    <message>
        <source>Hashed files</source>
        <translation>已计算哈希的文件</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>File Id</source>
        <translation>文件 ID</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>File number</source>
        <translation>文件编号</translation>
    </message>
    <message>
        <source>Full path</source>
        <translation>完整路径</translation>
    </message>
    <message>
        <source>First algorithm</source>
        <translation>第一种算法</translation>
    </message>
    <message>
        <source>Second algorithm</source>
        <translation>第二种算法</translation>
    </message>
    <message>
        <source>Processing file</source>
        <translation>正在处理文件</translation>
    </message>
    <message>
        <source>This PC</source>
        <translation>此电脑</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>不可读</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>文件名： </translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>路径： </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>大小： </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>状态： </translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>过程已中止</translation>
    </message>
    <message>
        <source>Hash generation process aborted.</source>
        <translation>哈希生成过程已中止。</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>过程已完成</translation>
    </message>
    <message>
        <source>Hash generation complete.</source>
        <translation>哈希生成完成。</translation>
    </message>
    <message>
        <source>Abort Hashing</source>
        <translation>中止哈希计算</translation>
    </message>
    <message>
        <source>Hashing Process cannot be resumed from the current stage.</source>
        <translation>哈希计算无法从当前阶段恢复。</translation>
    </message>
    <message>
        <source>Do you wish to abort the hashing process?</source>
        <translation>是否中止哈希计算过程？</translation>
    </message>
    <message>
        <source>Hashing Process Running.</source>
        <translation>哈希计算正在进行。</translation>
    </message>
    <message>
        <source>You need to abort process to go back.</source>
        <translation>需要中止过程才能返回。</translation>
    </message>
    <message>
        <source>Hash result will be lost if you move away from this page.</source>
        <translation>离开此页面后哈希结果将丢失。</translation>
    </message>
    <message>
        <source>Are you sure to close this screen?</source>
        <translation>确定要关闭此屏幕吗？</translation>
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
        <source>Choose a valid destination to save file list with the hash values.</source>
        <translation>请选择有效的目标位置来保存含哈希值的文件列表。</translation>
    </message>
    <message>
        <source>No Destination Selected</source>
        <translation>未选择目标位置</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>无效的目标位置</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>无效的文件名</translation>
    </message>
    <message>
        <source>The file name has no extension.</source>
        <translation>文件名没有扩展名。</translation>
    </message>
    <message>
        <source>The file list cannot replace a file whose hash values it lists.</source>
        <translation>文件列表不能替换其列出哈希值的文件。</translation>
    </message>
    <message>
        <source>Total files: </source>
        <translation>文件总数： </translation>
    </message>
    <message>
        <source>Total files size: </source>
        <translation>文件总大小： </translation>
    </message>
    <message>
        <source>Save hash</source>
        <translation>保存哈希</translation>
    </message>
    <message>
        <source>The HTML list was not written.</source>
        <translation>HTML 列表未写入。</translation>
    </message>
    <message>
        <source>Hash values saved in the HTML.</source>
        <translation>哈希值已保存到 HTML。</translation>
    </message>
    <message>
        <source>Hash saving process aborted.</source>
        <translation>哈希保存过程已中止。</translation>
    </message>
    <message numerus="yes">
        <source>%n log(s) were not written:</source>
        <translation>
            <numerusform>%n 个日志未写入：</numerusform>
        </translation>
    </message>
    <message>
        <source>Some hash logs were not written.</source>
        <translation>部分哈希日志未写入。</translation>
    </message>
    <message>
        <source>Hash values saved in the logs and HTML.</source>
        <translation>哈希值已保存到日志和 HTML。</translation>
    </message>
    <message>
        <source>Hash values saved in the logs.</source>
        <translation>哈希值已保存到日志。</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
</context>
<context>
    <name>ForensicHashSettingsWdgt</name>
    <message>
        <source>Category %1</source>
        <translation>类别 %1</translation>
    </message>
    <message>
        <source>Forensic Settings</source>
        <translation>取证设置</translation>
    </message>
    <message>
        <source>Select Hash Algorithms</source>
        <translation>选择哈希算法</translation>
    </message>
    <message>
        <source>Hash list folder</source>
        <translation>哈希列表文件夹</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash values will be calculated using the selected algorithms. Choose any two algorithms and click 'Apply'.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;将使用所选算法计算哈希值。请任选两种算法并单击“应用”。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Generate Hash Options</source>
        <translation>生成哈希选项</translation>
    </message>
    <message>
        <source>Save Hash Options</source>
        <translation>保存哈希选项</translation>
    </message>
    <message>
        <source>Tagging Options</source>
        <translation>标记选项</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>报告选项</translation>
    </message>
    <message>
        <source>Generate hash of files while scanning</source>
        <translation>扫描时生成文件哈希</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Additional time will be required to calculate the hash of files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;计算文件哈希需要额外的时间。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Generate hash of files while saving</source>
        <translation>保存时生成文件哈希</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saving hash values along with files will require additional time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;将哈希值与文件一起保存需要额外的时间。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Don't calculate hash of system files</source>
        <translation>不计算系统文件的哈希</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This will save time since hash calculation of system files will be skipped.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;将跳过系统文件的哈希计算，从而节省时间。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save the hash value of each file individually</source>
        <translation>单独保存每个文件的哈希值</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The hash value of each file will be saved in the same location.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;每个文件的哈希值将保存在同一位置。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Export hash in HTML </source>
        <translation>将哈希导出为 HTML </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash values will be saved with the file list as HTML.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;哈希值将与文件列表一起保存为 HTML。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save HTML in the #Root folder of recovered data</source>
        <translation>将 HTML 保存在恢复数据的 #Root 文件夹中</translation>
    </message>
    <message>
        <source>Choose different location to save HTML</source>
        <translation>选择其他位置保存 HTML</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Change the name of tagging as per your own choice..</source>
        <translation>可按需更改标签名称。</translation>
    </message>
    <message>
        <source>Include photo preview in the report</source>
        <translation>在报告中包含照片预览</translation>
    </message>
    <message>
        <source>Prompt for evidence details if unavailable before report save</source>
        <translation>保存报告前如缺少证据详情则提示输入</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Name of tag %1</source>
        <translation>标签 %1 的名称</translation>
    </message>
    <message>
        <source>Hash Algorithm</source>
        <translation>哈希算法</translation>
    </message>
    <message>
        <source>Hash algorithms marked.</source>
        <translation>已标记哈希算法。</translation>
    </message>
    <message>
        <source>The selected hash algorithms are marked and will be used to calculate hash values.</source>
        <translation>已标记所选哈希算法，将用于计算哈希值。</translation>
    </message>
    <message>
        <source>No algorithm selected.</source>
        <translation>未选择算法。</translation>
    </message>
    <message>
        <source>Select any two hash algorithms to calculate the hash values.</source>
        <translation>任选两种哈希算法来计算哈希值。</translation>
    </message>
    <message>
        <source>One algorithm has been selected.</source>
        <translation>已选择一种算法。</translation>
    </message>
    <message>
        <source>More than two algorithms selected.</source>
        <translation>选择了两种以上的算法。</translation>
    </message>
    <message>
        <source>Select a maximum of two hash algorithms to calculate hash values.</source>
        <translation>最多选择两种哈希算法来计算哈希值。</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>The category text is empty</source>
        <translation>类别文本为空</translation>
    </message>
    <message>
        <source>Enter a valid category name</source>
        <translation>请输入有效的类别名称</translation>
    </message>
    <message>
        <source>Category text exceeds 30 characters</source>
        <translation>类别文本超过 30 个字符</translation>
    </message>
    <message>
        <source>Enter text under 30 characters</source>
        <translation>请输入 30 个字符以内的文本</translation>
    </message>
    <message>
        <source>Category name updated</source>
        <translation>类别名称已更新</translation>
    </message>
    <message>
        <source>Category name has been updated successfully</source>
        <translation>类别名称已成功更新</translation>
    </message>
    <message>
        <source>Category name reset</source>
        <translation>类别名称已重置</translation>
    </message>
    <message>
        <source>Category name has been reset successfully</source>
        <translation>类别名称已成功重置</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>选择位置</translation>
    </message>
</context>
<context>
    <name>HashSaveConfirmDlg</name>
    <message>
        <source>Save Hash</source>
        <translation>保存哈希</translation>
    </message>
    <message>
        <source>Export hash in HTML </source>
        <translation>将哈希导出为 HTML </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select location to save file list with the hash values.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;选择保存含哈希值的文件列表的位置。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save the hash value of each file individually</source>
        <translation>单独保存每个文件的哈希值</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash value of each file is saved in the same location.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;每个文件的哈希值保存在同一位置。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Destination of the HTML list</source>
        <translation>HTML 列表的目标位置</translation>
    </message>
    <message>
        <source>Save File List</source>
        <translation>保存文件列表</translation>
    </message>
</context>
</TS>
