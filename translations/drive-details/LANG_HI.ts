<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>DriveInfoWidgetAction</name>
    <message>
        <source>Model Number : </source>
        <translation>मॉडल नंबर : </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>सीरियल नंबर : </translation>
    </message>
    <message>
        <source>Total Sectors : </source>
        <translation>कुल सेक्टर : </translation>
    </message>
    <message>
        <source>Capacity : </source>
        <translation>क्षमता : </translation>
    </message>
    <message>
        <source>Partition : </source>
        <translation>पार्टीशन : </translation>
    </message>
    <message>
        <source>Temperature : </source>
        <translation>तापमान : </translation>
    </message>
    <message>
        <source>Health : </source>
        <translation>सेहत : </translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>बिना नाम की डिस्क</translation>
    </message>
    <message>
        <source>000000000000</source>
        <translation>000000000000</translation>
    </message>
    <message>
        <source>SMART Not Supported</source>
        <translation>SMART समर्थित नहीं</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>अच्छा</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>खराब</translation>
    </message>
    <message>
        <source>Drive details</source>
        <translation>ड्राइव विवरण</translation>
    </message>
</context>
</TS>
