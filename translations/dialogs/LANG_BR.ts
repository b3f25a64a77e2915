<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
    <context>
        <name>FullVersionDlg</name>
        <message>
            <source>Preview</source>
            <translation>Visualização</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Prosseguir</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>Não mostrar esta mensagem novamente</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Generating preview of files with size more than 25 MB will take some time.&lt;/p&gt;&lt;p&gt;Click 'Proceed' to preview file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A visualização de arquivos maiores que 25 MB levará algum tempo.&lt;/p&gt;&lt;p&gt;Clique em &quot;Prosseguir&quot; para visualizar o arquivo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>ImageCreatedMessageDlg</name>
        <message>
            <source>Image Created</source>
            <translation>Imagem criada</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Imaging Successful</source>
            <translation>Imagem concluída</translation>
        </message>
        <message>
            <source>Image created successfully.</source>
            <translation>Imagem criada com sucesso.</translation>
        </message>
        <message>
            <source>Imaging Aborted</source>
            <translation>Imagem cancelada</translation>
        </message>
        <message>
            <source>Image Aborted.</source>
            <translation>Imagem cancelada.</translation>
        </message>
        <message>
            <source>Case Created</source>
            <translation>Caso criado</translation>
        </message>
        <message>
            <source>Case created successfully.</source>
            <translation>Caso criado com sucesso.</translation>
        </message>
    </context>
    <context>
        <name>LowMemoryDlgBase</name>
        <message>
            <source>Low Memory</source>
            <translation>Pouca memória</translation>
        </message>
    </context>
    <context>
        <name>MemoryWarnConfirm</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The software will continue to scan but may terminate abruptly due to low memory.&lt;/p&gt;&lt;p&gt;In case program terminates, run the scan on a different computer with more memory (RAM).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O software continuará a verificação, mas pode ser encerrado de repente por falta de memória.&lt;/p&gt;&lt;p&gt;Se o programa for encerrado, execute a verificação em outro computador com mais memória (RAM).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>MemoryWarning</name>
        <message>
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Abort Scan</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Computer is low on memory.&lt;/p&gt;&lt;p&gt;To restore enough memory for program to work correctly, you may close all open applications. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seu computador está com pouca memória.&lt;/p&gt;&lt;p&gt;Para liberar memória suficiente para o programa, feche todos os aplicativos abertos. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>RawRecoveryMessage</name>
        <message>
            <source>Confirm Physical Disk Scan</source>
            <translation>Confirmar verificação do disco físico</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Prosseguir</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In this case, selected physical disk will be scanned using the file signatures.&lt;/p&gt;&lt;p&gt;Scan results will show file names as a combination of alphanumeric characters in place of original names.&lt;/p&gt;&lt;p&gt;This option is useful when no other recovery option is successful. It is highly recommended to scan ‘Connected Drives’ before scanning a physical disk.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O disco físico selecionado será verificado por meio das assinaturas de arquivo.&lt;/p&gt;&lt;p&gt;Os resultados mostrarão nomes formados por letras e números no lugar dos nomes originais.&lt;/p&gt;&lt;p&gt;Esta opção é útil quando nenhuma outra recuperação dá certo. É altamente recomendável verificar as &quot;Unidades conectadas&quot; antes de um disco físico.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>SaveMessageWdgt</name>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data saved successfully at the selected destination.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dados salvos com sucesso no destino selecionado.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>View Data</source>
            <translation>Ver dados</translation>
        </message>
        <message>
            <source>View Hash</source>
            <translation>Ver hash</translation>
        </message>
    </context>
    <context>
        <name>SwitchToDeepScanDialog</name>
        <message>
            <source>Deep Scan</source>
            <translation>Análise profunda</translation>
        </message>
        <message>
            <source>Switching to deep scan...</source>
            <translation>Mudando para análise profunda...</translation>
        </message>
        <message>
            <source>No data found in quick scan!</source>
            <translation>Nenhum dado encontrado na verificação rápida!</translation>
        </message>
        <message>
            <source>Switching to deep scan to find data in selected drive.</source>
            <translation>Mudando para análise profunda para encontrar dados na unidade selecionada.</translation>
        </message>
    </context>
<context>
    <name>QObject</name>
    <message>
        <source>Total </source>
        <translation>Total </translation>
    </message>
    <message>
        <source> in </source>
        <translation> em </translation>
    </message>
    <message>
        <source> Files</source>
        <translation> arquivos</translation>
    </message>
    <message>
        <source> Folders</source>
        <translation> pastas</translation>
    </message>
</context>
    <context>
        <name>LabConsultDlgForBadSectorData</name>
        <message>
            <source>Bad Sectors Found</source>
            <translation>Setores defeituosos encontrados</translation>
        </message>
        <message>
            <source>Go to Lab Services</source>
            <translation>Ir ao laboratório</translation>
        </message>
        <message>
            <source>Continue Scan</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Abort Scan</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Many sectors of the drive could not be read.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The drive may be physically damaged, and scanning it further can make the damage worse. Our data recovery lab can recover data from damaged drives.&lt;/p&gt;&lt;p&gt;Do you wish to continue the scan?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Muitos setores da unidade não puderam ser lidos.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;A unidade pode estar danificada fisicamente, e continuar a verificação pode piorar o dano. Nosso laboratório de recuperação pode recuperar dados de unidades danificadas.&lt;/p&gt;&lt;p&gt;Deseja continuar a verificação?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>BitlockerDlg</name>
        <message>
            <source>Enter Bitlocker Password/Recovery Key</source>
            <translation>Senha/chave de recuperação</translation>
        </message>
        <message>
            <source>Select Bitlocker Startup Key (.BEK)</source>
            <translation>Chave de inicialização (.BEK)</translation>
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
            <source>Recover Data</source>
            <translation>Recuperar dados</translation>
        </message>
        <message>
            <source>Show Password</source>
            <translation>Mostrar senha</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Procurar</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Abrir arquivo</translation>
        </message>
    </context>
    <context>
        <name>ExtendedMessageDlg</name>
        <message>
            <source>Yes</source>
            <translation>Sim</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Não</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
</TS>
