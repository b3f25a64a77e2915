<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>QPreviewWindow</name>
    <message>
        <source>List of files you can preview</source>
        <translation>可预览的文件列表</translation>
    </message>
    <message>
        <source>Know More</source>
        <translation>了解更多</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Archive Name</source>
        <translation>压缩文件名</translation>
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
        <source>Packed Size</source>
        <translation>压缩后大小</translation>
    </message>
    <message>
        <source>Modification Date</source>
        <translation>修改日期</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>No preview available for files having size greater than 100 MB.</source>
        <translation>大于 100 MB 的文件无法预览。</translation>
    </message>
    <message>
        <source>Fragmented Video Preview</source>
        <translation>碎片视频预览</translation>
    </message>
    <message>
        <source>Incomplete video fragments.</source>
        <translation>视频片段不完整。</translation>
    </message>
    <message>
        <source>You can preview this video after the scan is complete.</source>
        <translation>扫描完成后即可预览此视频。</translation>
    </message>
</context>
</TS>
