<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>QSavingFilesThread</name>
    <message>
        <source>File Path: </source>
        <translation>文件路径: </translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>文件名： </translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>文件大小: </translation>
    </message>
    <message>
        <source>File Created On: </source>
        <translation>文件创建时间: </translation>
    </message>
    <message>
        <source>File Modified On: </source>
        <translation>文件修改时间: </translation>
    </message>
    <message>
        <source>Hash Created and Saved On: </source>
        <translation>哈希创建并保存时间: </translation>
    </message>
</context>
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
</context>
</TS>
