<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>ForensicCasePopUpDlg</name>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Forensic - Create New Case</source>
        <translation>取证 - 创建新案例</translation>
    </message>
    <message>
        <source>To create a new case, click 'Create New Case' or 'Load Case' to continue working with an existing case.</source>
        <translation>要创建新案例，请单击“创建新案例”；要继续处理现有案例，请单击“加载案例”。</translation>
    </message>
    <message>
        <source>Create New Case</source>
        <translation>创建新案例</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>加载案例</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ForensicDriveListWdgt</name>
    <message>
        <source>Create New Case</source>
        <translation>创建新案例</translation>
    </message>
    <message>
        <source>Select evidence drive to create a new case.</source>
        <translation>选择用于创建新案例的证据驱动器。</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>已连接的驱动器</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>物理磁盘</translation>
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
        <source>Refreshing drive list, Please wait...</source>
        <translation>正在刷新驱动器列表，请稍候...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>正在刷新驱动器</translation>
    </message>
    <message>
        <source>Choose an evidence to create case.</source>
        <translation>请选择用于创建案例的证据。</translation>
    </message>
</context>
<context>
    <name>ForensicFormWdgt</name>
    <message>
        <source>Case Details</source>
        <translation>案例详细信息</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>案例编号</translation>
    </message>
    <message>
        <source>Enter a case number.</source>
        <translation>请输入案例编号。</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>证据编号</translation>
    </message>
    <message>
        <source>Enter an evidence number.</source>
        <translation>请输入证据编号。</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>检查员姓名</translation>
    </message>
    <message>
        <source>Enter examiner name.</source>
        <translation>请输入检查员姓名。</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>唯一描述</translation>
    </message>
    <message>
        <source>Enter unique description.</source>
        <translation>请输入唯一描述。</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Enter case notes.</source>
        <translation>请输入案例备注。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>返回上一步</translation>
    </message>
</context>
<context>
    <name>ForensicImageOptionsWdgt</name>
    <message>
        <source>New Case Options</source>
        <translation>新案例选项</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>选择位置</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>案例名称</translation>
    </message>
    <message>
        <source>Enter case name to proceed.</source>
        <translation>请输入案例名称以继续。</translation>
    </message>
    <message>
        <source>Destination Path</source>
        <translation>目标路径</translation>
    </message>
    <message>
        <source>Enter destination path to save case.</source>
        <translation>请输入保存案例的目标路径。</translation>
    </message>
    <message>
        <source>Fragment Size</source>
        <translation>分段大小</translation>
    </message>
    <message>
        <source>Fragment size needs to be entered.</source>
        <translation>需要输入分段大小。</translation>
    </message>
    <message>
        <source>Fragment size must be greater than 500 MB.</source>
        <translation>分段大小必须大于 500 MB。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>返回上一步</translation>
    </message>
    <message>
        <source>Encase (E01)</source>
        <translation>Encase (E01)</translation>
    </message>
    <message>
        <source>DD (001)</source>
        <translation>DD (001)</translation>
    </message>
</context>
<context>
    <name>ForensicImagingWdgt</name>
    <message>
        <source>Physical Disk: </source>
        <translation>物理磁盘： </translation>
    </message>
    <message>
        <source>CD: </source>
        <translation>CD： </translation>
    </message>
    <message>
        <source>Removable Disk: </source>
        <translation>可移动磁盘： </translation>
    </message>
    <message>
        <source>Local Disk: </source>
        <translation>本地磁盘： </translation>
    </message>
    <message>
        <source>Creating Case</source>
        <translation>正在创建案例</translation>
    </message>
    <message>
        <source>Case Summary</source>
        <translation>案例摘要</translation>
    </message>
    <message>
        <source>No evidence or case details were chosen.</source>
        <translation>未选择证据或案例详细信息。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>单个文件</translation>
    </message>
    <message>
        <source>Fragmented File</source>
        <translation>分段文件</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Start Sector: </source>
        <translation>起始扇区： </translation>
    </message>
    <message>
        <source>End Sector: </source>
        <translation>结束扇区： </translation>
    </message>
    <message>
        <source>Case creation cannot be resumed from the current stage.</source>
        <translation>案例创建无法从当前阶段恢复。</translation>
    </message>
    <message>
        <source>Do you wish to abort the process?</source>
        <translation>是否中止该过程？</translation>
    </message>
    <message>
        <source>Abort Case Creation</source>
        <translation>中止创建案例</translation>
    </message>
    <message>
        <source>Case Creation Stopped</source>
        <translation>案例创建已停止</translation>
    </message>
    <message>
        <source>Case creation was stopped. The image holds the %1 sectors read before the stop.</source>
        <translation>案例创建已停止。映像包含停止前读取的 %1 个扇区。</translation>
    </message>
    <message>
        <source>Case Creation Failed</source>
        <translation>案例创建失败</translation>
    </message>
    <message>
        <source>The case could not be created.</source>
        <translation>无法创建案例。</translation>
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
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>返回上一步</translation>
    </message>
    <message>
        <source>Encase (.E01)</source>
        <translation>Encase (.E01)</translation>
    </message>
    <message>
        <source>DD (.001)</source>
        <translation>DD (.001)</translation>
    </message>
</context>
<context>
    <name>ForensicImagingWidget</name>
    <message>
        <source>Case Details:</source>
        <translation>案例详细信息：</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>案例编号：</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>证据编号：</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>检查员姓名：</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>唯一描述：</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>Image File Type:</source>
        <translation>映像文件类型：</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>压缩：</translation>
    </message>
    <message>
        <source>Fragment Size:</source>
        <translation>分段大小：</translation>
    </message>
    <message>
        <source>Image Hash:</source>
        <translation>映像哈希：</translation>
    </message>
    <message>
        <source>Evidence Drive:</source>
        <translation>证据驱动器：</translation>
    </message>
    <message>
        <source>Destination Path:</source>
        <translation>目标路径：</translation>
    </message>
    <message>
        <source>Reading Sectors:</source>
        <translation>读取扇区：</translation>
    </message>
</context>
<context>
    <name>ImageCreatedMessageDlg</name>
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
    <name>ForensicImageOptionsWidget</name>
    <message>
        <source>Image Type</source>
        <translation>映像类型</translation>
    </message>
    <message>
        <source>You can choose either Encase (E01) or DD (001) image type.</source>
        <translation>可选择 Encase (E01) 或 DD (001) 映像类型。</translation>
    </message>
    <message>
        <source>Compression Type</source>
        <translation>压缩类型</translation>
    </message>
    <message>
        <source>Compression level to be used for the evidence aquisition.</source>
        <translation>获取证据时使用的压缩级别。</translation>
    </message>
    <message>
        <source>Fragmentation Type</source>
        <translation>分段类型</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单个</translation>
    </message>
    <message>
        <source>Fragmented</source>
        <translation>分段</translation>
    </message>
    <message>
        <source>(Fragment Size)</source>
        <translation>（分段大小）</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Hash Algorithm</source>
        <translation>哈希算法</translation>
    </message>
    <message>
        <source>Generated hash will be saved in a log file.</source>
        <translation>生成的哈希将保存到日志文件中。</translation>
    </message>
    <message>
        <source>Verify after aquiring evidence</source>
        <translation>获取证据后验证</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>案例名称</translation>
    </message>
    <message>
        <source>(No extension required)</source>
        <translation>（无需扩展名）</translation>
    </message>
    <message>
        <source>Destination folder to save case</source>
        <translation>保存案例的目标文件夹</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
</context>
<context>
    <name>ForensicFormWidget</name>
    <message>
        <source>These details help you identify the case and will also be used in the case report.</source>
        <translation>这些信息用于识别案例，也将用于案例报告。</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>案例编号：</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>证据编号：</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>检查员姓名：</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>唯一描述：</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>备注：</translation>
    </message>
</context>
</TS>
