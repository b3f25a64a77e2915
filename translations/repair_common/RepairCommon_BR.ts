<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>repair::AboutDlg</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Informações do produto</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informações do sistema</translation>
    </message>
    <message>
        <source>O. S.</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>View User License</source>
        <translation>Ver licença</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Copyright © Veltran. All rights reserved.</source>
        <translation>Copyright © Veltran. Todos os direitos reservados.</translation>
    </message>
</context>
<context>
    <name>repair::OpenForUser</name>
    <message>
        <source>The licence agreement is not in the program&apos;s folder:
%1</source>
        <translation>O contrato de licença não está na pasta do programa:
%1</translation>
    </message>
    <message>
        <source>No program on this computer could open it. Open it by hand:
%1</source>
        <translation>Nenhum programa deste computador conseguiu abri-lo. Abra-o manualmente:
%1</translation>
    </message>
</context>
<context>
    <name>repair::QDownloadApp</name>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Baixando arquivos</translation>
    </message>
    <message>
        <source>The update is checked for its signature before it is installed.</source>
        <translation>A assinatura da atualização é verificada antes da instalação.</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progresso do download</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Download em andamento...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Tempo decorrido: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB copiados) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>Taxa de transferência: </translation>
    </message>
    <message>
        <source> KB/sec</source>
        <translation> KB/s</translation>
    </message>
</context>
<context>
    <name>repair::QShowUpdate</name>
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
        <source>Update details</source>
        <translation>Detalhes da atualização</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>repair::UpdateFlow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>Nenhuma atualização disponível.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>A verificação de atualizações falhou.</translation>
    </message>
    <message>
        <source>Update failed 

 The downloaded update could not be started.</source>
        <translation>Falha na atualização 

 Não foi possível iniciar a atualização baixada.</translation>
    </message>
    <message>
        <source>Update failed 

 </source>
        <translation>Falha na atualização 

 </translation>
    </message>
</context>
<context>
    <name>update::TransferWorker</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>O servidor não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not allowed.</source>
        <translation>O servidor redirecionou para um endereço não permitido.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>O servidor enviou mais dados do que o esperado.</translation>
    </message>
    <message>
        <source>The download could not be written: %1</source>
        <translation>Não foi possível gravar o download: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>O servidor respondeu com o status %1.</translation>
    </message>
    <message>
        <source>The download is incomplete.</source>
        <translation>O download está incompleto.</translation>
    </message>
</context>
<context>
    <name>update::UpdateEngine</name>
    <message>
        <source>No update address is configured.</source>
        <translation>Nenhum endereço de atualização está configurado.</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address.</source>
        <translation>O endereço de atualização não é um endereço seguro (https).</translation>
    </message>
    <message>
        <source>The installed version is not known.</source>
        <translation>A versão instalada não é conhecida.</translation>
    </message>
    <message>
        <source>The installation holds no key to check the update with.</source>
        <translation>A instalação não contém nenhuma chave para verificar a atualização.</translation>
    </message>
    <message>
        <source>The download folder %1 could not be prepared.</source>
        <translation>Não foi possível preparar a pasta de download %1.</translation>
    </message>
    <message>
        <source>The version information on the server is empty.</source>
        <translation>As informações de versão no servidor estão vazias.</translation>
    </message>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>A atualização falhou devido a um download parcial.</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by the publisher.</source>
        <translation>A atualização baixada não é assinada pelo editor.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
</context>
</TS>
