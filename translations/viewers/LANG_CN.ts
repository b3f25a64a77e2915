<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>RL_HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Help page not found.</source>
        <translation>未找到帮助页面。</translation>
    </message>
    <message>
        <source>The help document %1 is missing or cannot be read.</source>
        <translation>帮助文档 %1 缺失或无法读取。</translation>
    </message>
</context>
<context>
    <name>EulaDialog</name>
    <message>
        <source>License Agreement</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The license agreement %1 is missing or cannot be read.</source>
        <translation>许可协议 %1 缺失或无法读取。</translation>
    </message>
</context>
</TS>
