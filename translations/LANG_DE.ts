<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>ExtendedMessageDlg</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ExtendedMediumMessageDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ExtendedSmallMessageDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Details anzeigen</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Veltran Zudev Ororudod is already running.</source>
        <translation>Veltran Zudev Ororudod wird bereits ausgeführt.</translation>
    </message>
</context>
<context>
    <name>QWaitClass</name>
    <message>
        <source>Initializing Veltran Zudev Ororudod...</source>
        <translation>Veltran Zudev Ororudod wird gestartet...</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
</TS>
