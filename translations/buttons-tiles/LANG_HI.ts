<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>EditSizeWidget</name>
    <message>
        <source>Edit size</source>
        <translation>आकार बदलें</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>इकाई</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>बदलाव लागू करें</translation>
    </message>
</context>
<context>
    <name>CustomHardDriveButton</name>
    <message>
        <source>Drive details</source>
        <translation>ड्राइव विवरण</translation>
    </message>
</context>
<context>
    <name>SourceTiles</name>
    <message>
        <source>Select</source>
        <translation>चुनें</translation>
    </message>
</context>
</TS>
