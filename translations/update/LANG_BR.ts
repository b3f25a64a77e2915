<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>QCheckUpdate</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:12pt; font-weight:600;"&gt;Checking For Update ...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:12pt; font-weight:600;"&gt;Verificando atualizações...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>QShowUpdate</name>
    <message>
        <source>A new minor update </source>
        <translation>Uma nova atualização secundária </translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation>Uma nova versão principal </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> está disponível. Clique em Atualizar para continuar.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <source>Time Elapsed: </source>
        <translation>Tempo decorrido: </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB copiados) </translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Baixando arquivos</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Download em andamento...</translation>
    </message>
    <message>
        <source>No download address is set for this language.</source>
        <translation>Nenhum endereço de download definido para este idioma.</translation>
    </message>
    <message>
        <source>The downloaded update could not be started.</source>
        <translation>Não foi possível iniciar a atualização baixada.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>O servidor de atualização não respondeu a tempo.</translation>
    </message>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>Falha na atualização: download incompleto.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Falha na atualização</translation>
    </message>
</context>
</TS>
