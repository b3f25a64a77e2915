<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source>Resume Recovery</source>
        <translation>Retomar recuperação</translation>
    </message>
    <message>
        <source>Enter APFS Volume Password</source>
        <translation>Digite a senha do volume APFS</translation>
    </message>
    <message>
        <source>Select the scan information and click on 'Resume' to resume recovery.</source>
        <translation>Selecione as informações da verificação e clique em &quot;Retomar&quot; para retomar a recuperação.</translation>
    </message>
    <message>
        <source>Add scan information to the list</source>
        <translation>Adicionar informações de verificação à lista</translation>
    </message>
    <message>
        <source>Remove scan information from the list</source>
        <translation>Remover informações de verificação da lista</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Checking connected drives...</source>
        <translation>Verificando unidades conectadas...</translation>
    </message>
    <message>
        <source>Refreshing list...</source>
        <translation>Atualizando lista...</translation>
    </message>
    <message>
        <source>Refreshing Drive List, Please wait...</source>
        <translation>Atualizando a lista de unidades, aguarde...</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Atualizando a lista de unidades, aguarde...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Atualizando unidade</translation>
    </message>
    <message>
        <source>Invalid Saved Scan</source>
        <translation>Verificação salva inválida</translation>
    </message>
    <message>
        <source>It is not a valid scan file.</source>
        <translation>Não é um arquivo de verificação válido.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Data Forensic.</source>
        <translation>Selecione um arquivo de verificação válido criado pelo Veltran Data Forensic.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Forensic ToolKit.</source>
        <translation>Selecione um arquivo de verificação válido criado pelo Veltran Forensic ToolKit.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Data Recovery.</source>
        <translation>Selecione um arquivo de verificação válido criado pelo Veltran Data Recovery.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Zudev Ororudod.</source>
        <translation>Selecione um arquivo de verificação válido criado pelo Veltran Zudev Ororudod.</translation>
    </message>
    <message>
        <source>Incompatible Saved Scan</source>
        <translation>Verificação salva incompatível</translation>
    </message>
    <message>
        <source>Selected scan information is incompatible as it was saved using an older version of the software. You need to rescan the drive to recover data.</source>
        <translation>As informações de verificação selecionadas são incompatíveis porque foram salvas com uma versão anterior do software. Verifique a unidade novamente para recuperar os dados.</translation>
    </message>
    <message>
        <source>Source Not Found</source>
        <translation>Origem não encontrada</translation>
    </message>
    <message>
        <source>Please make sure to connect the media whose scan information is being used for recovery.</source>
        <translation>Conecte a mídia cujas informações de verificação estão sendo usadas na recuperação.</translation>
    </message>
    <message>
        <source>If scan information is of an image file please verify that it is present at the same location.</source>
        <translation>Se as informações de verificação forem de um arquivo de imagem, confira se ele está no mesmo local.</translation>
    </message>
    <message>
        <source>Drive/Media or Image Name : </source>
        <translation>Unidade/mídia ou nome da imagem : </translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>QVN Scan</source>
        <translation>QVN Scan</translation>
    </message>
    <message>
        <source>QVM Scan</source>
        <translation>QVM Scan</translation>
    </message>
    <message>
        <source>SaveScanInformation</source>
        <translation>Salvar informações da verificação</translation>
    </message>
    <message>
        <source>Save Scan Information</source>
        <translation>Salvar informações da verificação</translation>
    </message>
    <message>
        <source>The scan information of this source cannot be saved.</source>
        <translation>Não é possível salvar as informações de verificação desta origem.</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>Destino inválido</translation>
    </message>
    <message>
        <source>You can't save on the partition from which you are recovering data. Select a different partition to proceed.</source>
        <translation>Não é possível salvar na partição da qual você está recuperando dados. Selecione outra partição.</translation>
    </message>
    <message>
        <source>Saving scan information, Please wait...</source>
        <translation>Salvando as informações da verificação, aguarde...</translation>
    </message>
    <message>
        <source>Save Scan Aborted</source>
        <translation>Salvamento da verificação cancelado</translation>
    </message>
    <message>
        <source>Scan information saving aborted.</source>
        <translation>O salvamento das informações da verificação foi cancelado.</translation>
    </message>
    <message>
        <source>Scan Saved</source>
        <translation>Verificação salva</translation>
    </message>
    <message>
        <source>Scan information is saved successfully.</source>
        <translation>As informações da verificação foram salvas com sucesso.</translation>
    </message>
    <message>
        <source>Scan information could not be saved.</source>
        <translation>Não foi possível salvar as informações da verificação.</translation>
    </message>
</context>
</TS>
