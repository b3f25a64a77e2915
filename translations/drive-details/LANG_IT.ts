<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>DriveInfoWidgetAction</name>
    <message>
        <source>Model Number : </source>
        <translation>Numero di modello : </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>Numero di serie : </translation>
    </message>
    <message>
        <source>Total Sectors : </source>
        <translation>Settori totali : </translation>
    </message>
    <message>
        <source>Capacity : </source>
        <translation>Capacità : </translation>
    </message>
    <message>
        <source>Partition : </source>
        <translation>Partizione : </translation>
    </message>
    <message>
        <source>Temperature : </source>
        <translation>Temperatura : </translation>
    </message>
    <message>
        <source>Health : </source>
        <translation>Stato : </translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco senza nome</translation>
    </message>
    <message>
        <source>000000000000</source>
        <translation>000000000000</translation>
    </message>
    <message>
        <source>SMART Not Supported</source>
        <translation>SMART non supportato</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buona</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Critico</translation>
    </message>
    <message>
        <source>Drive details</source>
        <translation>Dettagli unità</translation>
    </message>
</context>
</TS>
