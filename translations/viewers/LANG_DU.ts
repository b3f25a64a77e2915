<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>RL_HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source> of </source>
        <translation> van </translation>
    </message>
    <message>
        <source>Help page not found.</source>
        <translation>Helppagina niet gevonden.</translation>
    </message>
    <message>
        <source>The help document %1 is missing or cannot be read.</source>
        <translation>Het helpdocument %1 ontbreekt of is onleesbaar.</translation>
    </message>
</context>
<context>
    <name>EulaDialog</name>
    <message>
        <source>License Agreement</source>
        <translation>Licentieovereenkomst</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The license agreement %1 is missing or cannot be read.</source>
        <translation>De licentieovereenkomst %1 ontbreekt of is onleesbaar.</translation>
    </message>
</context>
</TS>
