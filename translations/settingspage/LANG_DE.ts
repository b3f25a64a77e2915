<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>GeneralWidget</name>
    <message>
        <source>Set application scaling as per system DPI</source>
        <translation>Anwendung gemäß System-DPI skalieren</translation>
    </message>
    <message>
        <source>The application will be scaled as per the DPI chosen in your system. Recommended while using bigger monitors.</source>
        <translation>Die Anwendung wird gemäß der in Ihrem System gewählten DPI skaliert. Empfohlen für größere Bildschirme.</translation>
    </message>
    <message>
        <source>Show file preview instead of file icon</source>
        <translation>Dateivorschau statt Dateisymbol anzeigen</translation>
    </message>
    <message>
        <source>This will show preview of files in thumbnail view instead of associated file icon. This may result in slower performance.</source>
        <translation>In der Miniaturansicht wird eine Vorschau der Dateien statt des zugehörigen Dateisymbols angezeigt. Dies kann die Leistung verringern.</translation>
    </message>
    <message>
        <source>Preview raw formats/corrupt files in safe mode</source>
        <translation>Vorschau von RAW-Formaten/beschädigten Dateien im abgesicherten Modus</translation>
    </message>
    <message>
        <source>This option shows preview of raw formats/corrupt files in safe mode. It takes some additional time in processing.</source>
        <translation>Diese Option zeigt die Vorschau von RAW-Formaten/beschädigten Dateien im abgesicherten Modus. Die Verarbeitung dauert etwas länger.</translation>
    </message>
    <message>
        <source>Show message before displaying preview of large files</source>
        <translation>Vor der Vorschau großer Dateien eine Meldung anzeigen</translation>
    </message>
    <message>
        <source>Skip bad blocks while creating drive image</source>
        <translation>Fehlerhafte Blöcke beim Erstellen eines Laufwerksabbilds überspringen</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Sprache wählen</translation>
    </message>
    <message>
        <source>Change theme</source>
        <translation>Design ändern</translation>
    </message>
    <message>
        <source>Hide partitions with size less than or equals to</source>
        <translation>Partitionen bis zu dieser Größe ausblenden</translation>
    </message>
    <message>
        <source>While searching for lost/deleted partitions, a number of small size lost/deleted partitions are listed.</source>
        <translation>Bei der Suche nach verlorenen/gelöschten Partitionen werden viele kleine verlorene/gelöschte Partitionen aufgeführt.</translation>
    </message>
    <message>
        <source>Vibrant</source>
        <translation>Farbenfroh</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>Portugiesisch (Brasilien)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
</context>
<context>
    <name>GeneralWdgt</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>App neu starten</translation>
    </message>
    <message>
        <source>Restart app to let the changes take effect.</source>
        <translation>Starten Sie die App neu, damit die Änderungen wirksam werden.</translation>
    </message>
</context>
</TS>
