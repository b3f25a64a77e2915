<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>ExtendedMediumMessageDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ExtendedSmallMessageDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>查看详细信息</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Veltran Zudev Ororudod is already running.</source>
        <translation>Veltran Zudev Ororudod 已在运行。</translation>
    </message>
</context>
<context>
    <name>QWaitClass</name>
    <message>
        <source>Initializing Veltran Zudev Ororudod...</source>
        <translation>正在初始化 Veltran Zudev Ororudod...</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
</TS>
