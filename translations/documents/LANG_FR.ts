<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source> of </source>
        <translation> sur </translation>
    </message>
</context>
</TS>
