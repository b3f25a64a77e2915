<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>EditSizeWidget</name>
    <message>
        <source>Edit size</source>
        <translation>编辑大小</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>应用更改</translation>
    </message>
</context>
<context>
    <name>CustomHardDriveButton</name>
    <message>
        <source>Drive details</source>
        <translation>驱动器详细信息</translation>
    </message>
</context>
<context>
    <name>SourceTiles</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
</TS>
