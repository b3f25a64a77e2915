<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>DriveInfoWidgetAction</name>
    <message>
        <source>Model Number : </source>
        <translation>Modellnummer : </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>Seriennummer : </translation>
    </message>
    <message>
        <source>Total Sectors : </source>
        <translation>Sektoren gesamt : </translation>
    </message>
    <message>
        <source>Capacity : </source>
        <translation>Kapazität : </translation>
    </message>
    <message>
        <source>Partition : </source>
        <translation>Partition : </translation>
    </message>
    <message>
        <source>Temperature : </source>
        <translation>Temperatur : </translation>
    </message>
    <message>
        <source>Health : </source>
        <translation>Zustand : </translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Unbenannter Datenträger</translation>
    </message>
    <message>
        <source>000000000000</source>
        <translation>000000000000</translation>
    </message>
    <message>
        <source>SMART Not Supported</source>
        <translation>SMART nicht unterstützt</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>Drive details</source>
        <translation>Laufwerksdetails</translation>
    </message>
</context>
</TS>
