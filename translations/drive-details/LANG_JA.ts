<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>DriveInfoWidgetAction</name>
    <message>
        <source>Model Number : </source>
        <translation>モデル番号 : </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>シリアル番号 : </translation>
    </message>
    <message>
        <source>Total Sectors : </source>
        <translation>総セクター数 : </translation>
    </message>
    <message>
        <source>Capacity : </source>
        <translation>容量 : </translation>
    </message>
    <message>
        <source>Partition : </source>
        <translation>パーティション : </translation>
    </message>
    <message>
        <source>Temperature : </source>
        <translation>温度 : </translation>
    </message>
    <message>
        <source>Health : </source>
        <translation>状態 : </translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>名前のないディスク</translation>
    </message>
    <message>
        <source>000000000000</source>
        <translation>000000000000</translation>
    </message>
    <message>
        <source>SMART Not Supported</source>
        <translation>SMART 非対応</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>不良</translation>
    </message>
    <message>
        <source>Drive details</source>
        <translation>ドライブの詳細</translation>
    </message>
</context>
</TS>
