<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>QSavingFilesThread</name>
    <message>
        <source>File Path: </source>
        <translation>फ़ाइल पथ: </translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>फ़ाइल नाम: </translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>फ़ाइल आकार: </translation>
    </message>
    <message>
        <source>File Created On: </source>
        <translation>फ़ाइल बनने की तारीख: </translation>
    </message>
    <message>
        <source>File Modified On: </source>
        <translation>फ़ाइल बदलने की तारीख: </translation>
    </message>
    <message>
        <source>Hash Created and Saved On: </source>
        <translation>हैश बनाने और सहेजने की तारीख: </translation>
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
