<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>DriveInfoWidgetAction</name>
    <message>
        <source>Model Number : </source>
        <translation>Número do modelo : </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>Número de série : </translation>
    </message>
    <message>
        <source>Total Sectors : </source>
        <translation>Total de setores : </translation>
    </message>
    <message>
        <source>Capacity : </source>
        <translation>Capacidade : </translation>
    </message>
    <message>
        <source>Partition : </source>
        <translation>Partição : </translation>
    </message>
    <message>
        <source>Temperature : </source>
        <translation>Temperatura : </translation>
    </message>
    <message>
        <source>Health : </source>
        <translation>Saúde : </translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sem nome</translation>
    </message>
    <message>
        <source>000000000000</source>
        <translation>000000000000</translation>
    </message>
    <message>
        <source>SMART Not Supported</source>
        <translation>SMART não suportado</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Boa</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Ruim</translation>
    </message>
    <message>
        <source>Drive details</source>
        <translation>Detalhes da unidade</translation>
    </message>
</context>
</TS>
