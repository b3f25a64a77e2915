<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
</context>
</TS>
