<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>GeneralWidget</name>
    <message>
        <source>Set application scaling as per system DPI</source>
        <translation>Toepassing schalen volgens systeem-DPI</translation>
    </message>
    <message>
        <source>The application will be scaled as per the DPI chosen in your system. Recommended while using bigger monitors.</source>
        <translation>De toepassing wordt geschaald volgens de DPI van uw systeem. Aanbevolen bij grote beeldschermen.</translation>
    </message>
    <message>
        <source>Show file preview instead of file icon</source>
        <translation>Voorbeeld tonen in plaats van bestandspictogram</translation>
    </message>
    <message>
        <source>This will show preview of files in thumbnail view instead of associated file icon. This may result in slower performance.</source>
        <translation>In de miniatuurweergave wordt een voorbeeld van de bestanden getoond in plaats van het pictogram. Dit kan trager zijn.</translation>
    </message>
    <message>
        <source>Preview raw formats/corrupt files in safe mode</source>
        <translation>Voorbeeld van RAW-formaten/beschadigde bestanden in veilige modus</translation>
    </message>
    <message>
        <source>This option shows preview of raw formats/corrupt files in safe mode. It takes some additional time in processing.</source>
        <translation>Deze optie toont een voorbeeld van RAW-formaten en beschadigde bestanden in veilige modus. De verwerking duurt wat langer.</translation>
    </message>
    <message>
        <source>Show message before displaying preview of large files</source>
        <translation>Melding tonen vóór een voorbeeld van grote bestanden</translation>
    </message>
    <message>
        <source>Skip bad blocks while creating drive image</source>
        <translation>Beschadigde blokken overslaan bij het maken van een kopie</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch controleren op updates</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Taal kiezen</translation>
    </message>
    <message>
        <source>Change theme</source>
        <translation>Thema wijzigen</translation>
    </message>
    <message>
        <source>Hide partitions with size less than or equals to</source>
        <translation>Partities verbergen met een grootte tot en met</translation>
    </message>
    <message>
        <source>While searching for lost/deleted partitions, a number of small size lost/deleted partitions are listed.</source>
        <translation>Bij het zoeken naar verloren/verwijderde partities worden veel kleine partities getoond.</translation>
    </message>
    <message>
        <source>Vibrant</source>
        <translation>Levendig</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinees</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>Portugees (Brazilië)</translation>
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
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>App herstarten</translation>
    </message>
    <message>
        <source>Restart app to let the changes take effect.</source>
        <translation>Herstart de app om de wijzigingen toe te passen.</translation>
    </message>
</context>
</TS>
