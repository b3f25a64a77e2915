<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>CustomRecoveryOptionWidget</name>
    <message>
        <source>What To Recover</source>
        <translation>Cosa recuperare</translation>
    </message>
    <message>
        <source>Recover From</source>
        <translation>Recupera da</translation>
    </message>
    <message>
        <source>Recover Non Boot PC</source>
        <translation>PC che non si avvia</translation>
    </message>
    <message>
        <source>Resume Recovery</source>
        <translation>Riprendi recupero</translation>
    </message>
    <message>
        <source>Recover NAS Online</source>
        <translation>Recupera NAS online</translation>
    </message>
    <message>
        <source>Create Image</source>
        <translation>Crea immagine</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>Recupera da immagine</translation>
    </message>
    <message>
        <source>Create New Case</source>
        <translation>Crea nuovo caso</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Carica caso</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Forensic Settings</source>
        <translation>Impostazioni forensi</translation>
    </message>
    <message>
        <source>Add Raw File Formats</source>
        <translation>Aggiungi formati di file RAW</translation>
    </message>
    <message>
        <source>Virtual Machine Recovery</source>
        <translation>Recupero di macchine virtuali</translation>
    </message>
    <message>
        <source>RAID Recovery</source>
        <translation>Recupero RAID</translation>
    </message>
    <message>
        <source>More ...</source>
        <translation>Altro ...</translation>
    </message>
    <message>
        <source>Data Recovery</source>
        <translation>Recupero dati</translation>
    </message>
    <message>
        <source>Disk Image</source>
        <translation>Immagine disco</translation>
    </message>
    <message>
        <source>Forensic Case</source>
        <translation>Caso forense</translation>
    </message>
    <message>
        <source>Other Recovery Options</source>
        <translation>Altre opzioni di recupero</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Forensic Options</source>
        <translation>Opzioni forensi</translation>
    </message>
    <message>
        <source>Create Hash</source>
        <translation>Crea hash</translation>
    </message>
    <message>
        <source>Verify Case by Hash</source>
        <translation>Verifica caso tramite hash</translation>
    </message>
    <message>
        <source>Find File by Hash</source>
        <translation>Trova file tramite hash</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
<context>
    <name>CustomScanWidget</name>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recupera</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Monta</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pausa/Riprendi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
</TS>
