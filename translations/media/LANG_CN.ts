<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>Player</name>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Click here for full screen preview.</source>
        <translation>单击此处全屏预览。</translation>
    </message>
    <message>
        <source>Wait while preparing preview…</source>
        <translation>正在准备预览，请稍候…</translation>
    </message>
    <message>
        <source>Wait while preparing to preview file %1%</source>
        <translation>正在准备文件预览，请稍候 %1%</translation>
    </message>
    <message>
        <source>Stalled %1%</source>
        <translation>已停滞 %1%</translation>
    </message>
    <message>
        <source>Buffering %1%</source>
        <translation>正在缓冲 %1%</translation>
    </message>
</context>
<context>
    <name>PlayerControls</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>卷</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Double-click to open or exit full screen preview.</source>
        <translation>双击打开或退出全屏预览。</translation>
    </message>
</context>
</TS>
