<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>DriveInfoWidgetAction</name>
    <message>
        <source>Model Number : </source>
        <translation>Numéro de modèle : </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>Numéro de série : </translation>
    </message>
    <message>
        <source>Total Sectors : </source>
        <translation>Secteurs au total : </translation>
    </message>
    <message>
        <source>Capacity : </source>
        <translation>Capacité : </translation>
    </message>
    <message>
        <source>Partition : </source>
        <translation>Partition : </translation>
    </message>
    <message>
        <source>Temperature : </source>
        <translation>Température : </translation>
    </message>
    <message>
        <source>Health : </source>
        <translation>État de santé : </translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disque sans nom</translation>
    </message>
    <message>
        <source>000000000000</source>
        <translation>000000000000</translation>
    </message>
    <message>
        <source>SMART Not Supported</source>
        <translation>SMART non pris en charge</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Mauvais</translation>
    </message>
    <message>
        <source>Drive details</source>
        <translation>Détails du lecteur</translation>
    </message>
</context>
</TS>
