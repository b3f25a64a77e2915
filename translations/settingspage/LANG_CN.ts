<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>GeneralWidget</name>
    <message>
        <source>Set application scaling as per system DPI</source>
        <translation>按系统 DPI 缩放应用程序</translation>
    </message>
    <message>
        <source>The application will be scaled as per the DPI chosen in your system. Recommended while using bigger monitors.</source>
        <translation>应用程序将按系统中选择的 DPI 缩放。建议在使用较大显示器时启用。</translation>
    </message>
    <message>
        <source>Show file preview instead of file icon</source>
        <translation>显示文件预览而非文件图标</translation>
    </message>
    <message>
        <source>This will show preview of files in thumbnail view instead of associated file icon. This may result in slower performance.</source>
        <translation>缩略图视图中将显示文件预览而非关联的文件图标。这可能会降低性能。</translation>
    </message>
    <message>
        <source>Preview raw formats/corrupt files in safe mode</source>
        <translation>在安全模式下预览 RAW 格式/损坏的文件</translation>
    </message>
    <message>
        <source>This option shows preview of raw formats/corrupt files in safe mode. It takes some additional time in processing.</source>
        <translation>此选项在安全模式下显示 RAW 格式/损坏文件的预览，处理时需要额外的时间。</translation>
    </message>
    <message>
        <source>Show message before displaying preview of large files</source>
        <translation>预览大文件前显示提示</translation>
    </message>
    <message>
        <source>Skip bad blocks while creating drive image</source>
        <translation>创建驱动器映像时跳过坏块</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>选择语言</translation>
    </message>
    <message>
        <source>Change theme</source>
        <translation>更改主题</translation>
    </message>
    <message>
        <source>Hide partitions with size less than or equals to</source>
        <translation>隐藏大小小于或等于以下值的分区</translation>
    </message>
    <message>
        <source>While searching for lost/deleted partitions, a number of small size lost/deleted partitions are listed.</source>
        <translation>搜索丢失/删除的分区时，会列出许多小的丢失/删除分区。</translation>
    </message>
    <message>
        <source>Vibrant</source>
        <translation>鲜艳</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>葡萄牙语（巴西）</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>印地语</translation>
    </message>
</context>
<context>
    <name>GeneralWdgt</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>重新启动应用</translation>
    </message>
    <message>
        <source>Restart app to let the changes take effect.</source>
        <translation>重新启动应用以使更改生效。</translation>
    </message>
</context>
</TS>
