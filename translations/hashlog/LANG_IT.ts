<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>QSavingFilesThread</name>
    <message>
        <source>File Path: </source>
        <translation>Percorso file: </translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Nome file: </translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Dimensione file: </translation>
    </message>
    <message>
        <source>File Created On: </source>
        <translation>File creato il: </translation>
    </message>
    <message>
        <source>File Modified On: </source>
        <translation>File modificato il: </translation>
    </message>
    <message>
        <source>Hash Created and Saved On: </source>
        <translation>Hash creato e salvato il: </translation>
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
