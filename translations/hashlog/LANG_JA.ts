<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>QSavingFilesThread</name>
    <message>
        <source>File Path: </source>
        <translation>ファイル パス: </translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>ファイル名: </translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>ファイル サイズ: </translation>
    </message>
    <message>
        <source>File Created On: </source>
        <translation>ファイルの作成日時: </translation>
    </message>
    <message>
        <source>File Modified On: </source>
        <translation>ファイルの更新日時: </translation>
    </message>
    <message>
        <source>Hash Created and Saved On: </source>
        <translation>ハッシュの作成・保存日時: </translation>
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
