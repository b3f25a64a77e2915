<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>QSavingFilesThread</name>
    <message>
        <source>File Path: </source>
        <translation>Caminho do arquivo: </translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Nome do arquivo: </translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Tamanho do arquivo: </translation>
    </message>
    <message>
        <source>File Created On: </source>
        <translation>Arquivo criado em: </translation>
    </message>
    <message>
        <source>File Modified On: </source>
        <translation>Arquivo modificado em: </translation>
    </message>
    <message>
        <source>Hash Created and Saved On: </source>
        <translation>Hash criado e salvo em: </translation>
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
