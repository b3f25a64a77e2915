<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>QSavingFilesThread</name>
    <message>
        <source>Saving Files...</source>
        <translation>Dateien werden gespeichert...</translation>
    </message>
    <message>
        <source>Creating hash of selected files...</source>
        <translation>Hash der ausgewählten Dateien wird erstellt...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>#Root</source>
        <translation>#Root</translation>
    </message>
    <message>
        <source>Some sectors of %1 cannot be read. Save the file with the unreadable parts left empty?</source>
        <translation>Einige Sektoren von %1 können nicht gelesen werden. Die Datei mit leeren Stellen für die unlesbaren Teile speichern?</translation>
    </message>
    <message>
        <source>No destination folder was chosen.</source>
        <translation>Es wurde kein Zielordner gewählt.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; cannot be created.</source>
        <translation>Der Zielordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created: %2</source>
        <translation>Das Archiv „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created.</source>
        <translation>Das Archiv „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be completed.</source>
        <translation>Das Archiv „%1“ kann nicht fertiggestellt werden.</translation>
    </message>
    <message>
        <source>No folder for the recovered files can be made in &quot;%1&quot;.</source>
        <translation>In „%1“ kann kein Ordner für die wiederhergestellten Dateien angelegt werden.</translation>
    </message>
</context>
</TS>
