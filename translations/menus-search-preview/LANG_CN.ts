<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>ClearButton</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>CustomSearchWidget</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>查找下一个</translation>
    </message>
</context>
<context>
    <name>CustomPreviewLabel</name>
    <message>
        <source>Loading Preview</source>
        <translation>正在加载预览</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation>无预览</translation>
    </message>
    <message>
        <source>No preview as file is severely damaged</source>
        <translation>文件严重损坏，无法预览</translation>
    </message>
    <message>
        <source>Preview Not Supported</source>
        <translation>不支持预览</translation>
    </message>
    <message>
        <source>Save the file to view its contents</source>
        <translation>保存文件以查看其内容</translation>
    </message>
    <message>
        <source>Player Not Available</source>
        <translation>播放器不可用</translation>
    </message>
    <message>
        <source>The media player could not be opened: %1</source>
        <translation>无法打开媒体播放器: %1</translation>
    </message>
</context>
</TS>
