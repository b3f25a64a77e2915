<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>RL_HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source> of </source>
        <translation> di </translation>
    </message>
    <message>
        <source>Help page not found.</source>
        <translation>Pagina della guida non trovata.</translation>
    </message>
    <message>
        <source>The help document %1 is missing or cannot be read.</source>
        <translation>Il documento della guida %1 manca o non è leggibile.</translation>
    </message>
</context>
<context>
    <name>EulaDialog</name>
    <message>
        <source>License Agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The license agreement %1 is missing or cannot be read.</source>
        <translation>Il contratto di licenza %1 manca o non è leggibile.</translation>
    </message>
</context>
</TS>
