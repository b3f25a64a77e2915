<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>DriveInfoWidgetAction</name>
    <message>
        <source>Model Number : </source>
        <translation>型号 : </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>序列号 : </translation>
    </message>
    <message>
        <source>Total Sectors : </source>
        <translation>扇区总数 : </translation>
    </message>
    <message>
        <source>Capacity : </source>
        <translation>容量 : </translation>
    </message>
    <message>
        <source>Partition : </source>
        <translation>分区 : </translation>
    </message>
    <message>
        <source>Temperature : </source>
        <translation>温度 : </translation>
    </message>
    <message>
        <source>Health : </source>
        <translation>运行状况 : </translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>未命名磁盘</translation>
    </message>
    <message>
        <source>000000000000</source>
        <translation>000000000000</translation>
    </message>
    <message>
        <source>SMART Not Supported</source>
        <translation>不支持 SMART</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>差</translation>
    </message>
    <message>
        <source>Drive details</source>
        <translation>驱动器详细信息</translation>
    </message>
</context>
</TS>
