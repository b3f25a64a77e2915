<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>GeneralWidget</name>
    <message>
        <source>Set application scaling as per system DPI</source>
        <translation>Adatta l&apos;applicazione ai DPI di sistema</translation>
    </message>
    <message>
        <source>The application will be scaled as per the DPI chosen in your system. Recommended while using bigger monitors.</source>
        <translation>L&apos;applicazione verrà ridimensionata in base ai DPI scelti nel sistema. Consigliato con monitor grandi.</translation>
    </message>
    <message>
        <source>Show file preview instead of file icon</source>
        <translation>Mostra l&apos;anteprima invece dell&apos;icona del file</translation>
    </message>
    <message>
        <source>This will show preview of files in thumbnail view instead of associated file icon. This may result in slower performance.</source>
        <translation>Nella vista miniature verrà mostrata l&apos;anteprima dei file invece dell&apos;icona associata. Le prestazioni potrebbero ridursi.</translation>
    </message>
    <message>
        <source>Preview raw formats/corrupt files in safe mode</source>
        <translation>Anteprima di formati RAW/file danneggiati in modalità provvisoria</translation>
    </message>
    <message>
        <source>This option shows preview of raw formats/corrupt files in safe mode. It takes some additional time in processing.</source>
        <translation>Questa opzione mostra l&apos;anteprima di formati RAW e file danneggiati in modalità provvisoria. L&apos;elaborazione richiede più tempo.</translation>
    </message>
    <message>
        <source>Show message before displaying preview of large files</source>
        <translation>Avvisa prima dell&apos;anteprima di file grandi</translation>
    </message>
    <message>
        <source>Skip bad blocks while creating drive image</source>
        <translation>Salta i blocchi danneggiati durante la creazione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Verifica automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Seleziona lingua</translation>
    </message>
    <message>
        <source>Change theme</source>
        <translation>Cambia tema</translation>
    </message>
    <message>
        <source>Hide partitions with size less than or equals to</source>
        <translation>Nascondi le partizioni di dimensione fino a</translation>
    </message>
    <message>
        <source>While searching for lost/deleted partitions, a number of small size lost/deleted partitions are listed.</source>
        <translation>Durante la ricerca di partizioni perse/eliminate vengono elencate molte partizioni di piccole dimensioni.</translation>
    </message>
    <message>
        <source>Vibrant</source>
        <translation>Vivace</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>Portoghese (Brasile)</translation>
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
        <translation>Generale</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>Riavvia l&apos;app</translation>
    </message>
    <message>
        <source>Restart app to let the changes take effect.</source>
        <translation>Riavvia l&apos;app per rendere effettive le modifiche.</translation>
    </message>
</context>
</TS>
