<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>DriveInfoWidgetAction</name>
    <message>
        <source>Model Number : </source>
        <translation>Número de modelo : </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>Número de serie : </translation>
    </message>
    <message>
        <source>Total Sectors : </source>
        <translation>Sectores totales : </translation>
    </message>
    <message>
        <source>Capacity : </source>
        <translation>Capacidad : </translation>
    </message>
    <message>
        <source>Partition : </source>
        <translation>Partición : </translation>
    </message>
    <message>
        <source>Temperature : </source>
        <translation>Temperatura : </translation>
    </message>
    <message>
        <source>Health : </source>
        <translation>Estado : </translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sin nombre</translation>
    </message>
    <message>
        <source>000000000000</source>
        <translation>000000000000</translation>
    </message>
    <message>
        <source>SMART Not Supported</source>
        <translation>SMART no admitido</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Malo</translation>
    </message>
    <message>
        <source>Drive details</source>
        <translation>Detalles de la unidad</translation>
    </message>
</context>
</TS>
