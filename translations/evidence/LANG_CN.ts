<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>EvidenceOnSavingDlg</name>
    <message>
        <source>Evidence Details</source>
        <translation>证据详细信息</translation>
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
        <source>Enter a case number.</source>
        <translation>请输入案例编号。</translation>
    </message>
    <message>
        <source>Enter an evidence number.</source>
        <translation>请输入证据编号。</translation>
    </message>
    <message>
        <source>Enter examiner name.</source>
        <translation>请输入检查员姓名。</translation>
    </message>
    <message>
        <source>Enter unique description.</source>
        <translation>请输入唯一描述。</translation>
    </message>
    <message>
        <source>Enter case notes.</source>
        <translation>请输入案例备注。</translation>
    </message>
</context>
<context>
    <name>TaggingWdgt</name>
    <message>
        <source>Category 1</source>
        <translation>类别 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>类别 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>类别 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>类别 4</translation>
    </message>
    <message>
        <source>Category 5</source>
        <translation>类别 5</translation>
    </message>
    <message>
        <source>Category 6</source>
        <translation>类别 6</translation>
    </message>
    <message>
        <source>Category 7</source>
        <translation>类别 7</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>书签</translation>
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
        <source>Select Tags</source>
        <translation>选择标签</translation>
    </message>
</context>
<context>
    <name>EvidenceOnSavingWdgt</name>
    <message>
        <source>Fill details for report &amp; click on 'Save &amp; Continue' to proceed.</source>
        <translation>填写报告详细信息，然后单击“保存并继续”。</translation>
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
        <source>Don't show this message again</source>
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Skip &amp;&amp; Continue</source>
        <translation>跳过并继续</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Continue</source>
        <translation>保存并继续</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Creating fresh list...</source>
        <translation>正在创建新列表...</translation>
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
        <source>No tagged items found...</source>
        <translation>未找到已标记的项目...</translation>
    </message>
    <message>
        <source>Export File List</source>
        <translation>导出文件列表</translation>
    </message>
    <message>
        <source>File list exported successfully.</source>
        <translation>文件列表导出成功。</translation>
    </message>
    <message>
        <source>The file list could not be written: %1</source>
        <translation>无法写入文件列表：%1</translation>
    </message>
    <message>
        <source>Save File List</source>
        <translation>保存文件列表</translation>
    </message>
    <message>
        <source>Category 1</source>
        <translation>类别 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>类别 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>类别 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>类别 4</translation>
    </message>
    <message>
        <source>Category 5</source>
        <translation>类别 5</translation>
    </message>
    <message>
        <source>Category 6</source>
        <translation>类别 6</translation>
    </message>
    <message>
        <source>Category 7</source>
        <translation>类别 7</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>书签</translation>
    </message>
</context>
</TS>
