<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>DriveInfoWidgetAction</name>
    <message>
        <source>Model Number : </source>
        <translation>Modelnummer : </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>Serienummer : </translation>
    </message>
    <message>
        <source>Total Sectors : </source>
        <translation>Totaal aantal sectoren : </translation>
    </message>
    <message>
        <source>Capacity : </source>
        <translation>Capaciteit : </translation>
    </message>
    <message>
        <source>Partition : </source>
        <translation>Partitie : </translation>
    </message>
    <message>
        <source>Temperature : </source>
        <translation>Temperatuur : </translation>
    </message>
    <message>
        <source>Health : </source>
        <translation>Gezondheid : </translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Naamloze schijf</translation>
    </message>
    <message>
        <source>000000000000</source>
        <translation>000000000000</translation>
    </message>
    <message>
        <source>SMART Not Supported</source>
        <translation>SMART niet ondersteund</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Slecht</translation>
    </message>
    <message>
        <source>Drive details</source>
        <translation>Stationsdetails</translation>
    </message>
</context>
</TS>
