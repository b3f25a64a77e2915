<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>ForensicCasePopUpDlg</name>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Forensic - Create New Case</source>
        <translation>Forense - Criar novo caso</translation>
    </message>
    <message>
        <source>To create a new case, click 'Create New Case' or 'Load Case' to continue working with an existing case.</source>
        <translation>Clique em "Criar novo caso" ou em "Carregar caso" para continuar um caso existente.</translation>
    </message>
    <message>
        <source>Create New Case</source>
        <translation>Criar novo caso</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Carregar caso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ForensicDriveListWdgt</name>
    <message>
        <source>Create New Case</source>
        <translation>Criar novo caso</translation>
    </message>
    <message>
        <source>Select evidence drive to create a new case.</source>
        <translation>Escolha a unidade de evidência para o novo caso.</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>Unidades conectadas</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Discos físicos</translation>
    </message>
    <message>
        <source>Select Disk Segment</source>
        <translation>Selecionar segmento do disco</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART: não compatível</translation>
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
        <source>Choose an evidence to create case.</source>
        <translation>Escolha uma evidência para criar o caso.</translation>
    </message>
</context>
<context>
    <name>ForensicFormWdgt</name>
    <message>
        <source>Case Details</source>
        <translation>Detalhes do caso</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>Número do caso</translation>
    </message>
    <message>
        <source>Enter a case number.</source>
        <translation>Digite um número de caso.</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>Número da evidência</translation>
    </message>
    <message>
        <source>Enter an evidence number.</source>
        <translation>Digite um número de evidência.</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>Nome do examinador</translation>
    </message>
    <message>
        <source>Enter examiner name.</source>
        <translation>Digite o nome do examinador.</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>Descrição única</translation>
    </message>
    <message>
        <source>Enter unique description.</source>
        <translation>Digite uma descrição única.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Enter case notes.</source>
        <translation>Digite as notas do caso.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>ForensicImageOptionsWdgt</name>
    <message>
        <source>New Case Options</source>
        <translation>Opções do novo caso</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Boa</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>Escolher local</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>Nome do caso</translation>
    </message>
    <message>
        <source>Enter case name to proceed.</source>
        <translation>Digite o nome do caso para continuar.</translation>
    </message>
    <message>
        <source>Destination Path</source>
        <translation>Caminho de destino</translation>
    </message>
    <message>
        <source>Enter destination path to save case.</source>
        <translation>Digite o caminho de destino do caso.</translation>
    </message>
    <message>
        <source>Fragment Size</source>
        <translation>Tamanho do fragmento</translation>
    </message>
    <message>
        <source>Fragment size needs to be entered.</source>
        <translation>Digite o tamanho do fragmento.</translation>
    </message>
    <message>
        <source>Fragment size must be greater than 500 MB.</source>
        <translation>O tamanho do fragmento deve ser maior que 500 MB.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Encase (E01)</source>
        <translation>Encase (E01)</translation>
    </message>
    <message>
        <source>DD (001)</source>
        <translation>DD (001)</translation>
    </message>
</context>
<context>
    <name>ForensicImagingWdgt</name>
    <message>
        <source>Physical Disk: </source>
        <translation>Disco físico: </translation>
    </message>
    <message>
        <source>CD: </source>
        <translation>CD: </translation>
    </message>
    <message>
        <source>Removable Disk: </source>
        <translation>Disco removível: </translation>
    </message>
    <message>
        <source>Local Disk: </source>
        <translation>Disco local: </translation>
    </message>
    <message>
        <source>Creating Case</source>
        <translation>Criando caso</translation>
    </message>
    <message>
        <source>Case Summary</source>
        <translation>Resumo do caso</translation>
    </message>
    <message>
        <source>No evidence or case details were chosen.</source>
        <translation>Nenhuma evidência ou detalhe do caso foi escolhido.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Boa</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>Arquivo único</translation>
    </message>
    <message>
        <source>Fragmented File</source>
        <translation>Arquivo fragmentado</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Start Sector: </source>
        <translation>Setor inicial: </translation>
    </message>
    <message>
        <source>End Sector: </source>
        <translation>Setor final: </translation>
    </message>
    <message>
        <source>Case creation cannot be resumed from the current stage.</source>
        <translation>A criação do caso não poderá ser retomada deste ponto.</translation>
    </message>
    <message>
        <source>Do you wish to abort the process?</source>
        <translation>Deseja interromper o processo?</translation>
    </message>
    <message>
        <source>Abort Case Creation</source>
        <translation>Interromper criação do caso</translation>
    </message>
    <message>
        <source>Case Creation Stopped</source>
        <translation>Criação do caso interrompida</translation>
    </message>
    <message>
        <source>Case creation was stopped. The image holds the %1 sectors read before the stop.</source>
        <translation>A criação do caso foi interrompida. A imagem contém os %1 setores lidos antes.</translation>
    </message>
    <message>
        <source>Case Creation Failed</source>
        <translation>Falha ao criar o caso</translation>
    </message>
    <message>
        <source>The case could not be created.</source>
        <translation>Não foi possível criar o caso.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Deseja fechar o Veltran Data Recovery?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Deseja fechar o Veltran Zudev Ororudod?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Encase (.E01)</source>
        <translation>Encase (.E01)</translation>
    </message>
    <message>
        <source>DD (.001)</source>
        <translation>DD (.001)</translation>
    </message>
</context>
<context>
    <name>ForensicImagingWidget</name>
    <message>
        <source>Case Details:</source>
        <translation>Detalhes do caso:</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>Número do caso:</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>Número da evidência:</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>Nome do examinador:</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>Descrição única:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Image File Type:</source>
        <translation>Tipo de arquivo de imagem:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compactação:</translation>
    </message>
    <message>
        <source>Fragment Size:</source>
        <translation>Tamanho do fragmento:</translation>
    </message>
    <message>
        <source>Image Hash:</source>
        <translation>Hash da imagem:</translation>
    </message>
    <message>
        <source>Evidence Drive:</source>
        <translation>Unidade de evidência:</translation>
    </message>
    <message>
        <source>Destination Path:</source>
        <translation>Caminho de destino:</translation>
    </message>
    <message>
        <source>Reading Sectors:</source>
        <translation>Setores lidos:</translation>
    </message>
</context>
<context>
    <name>ImageCreatedMessageDlg</name>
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
    <name>ForensicImageOptionsWidget</name>
    <message>
        <source>Image Type</source>
        <translation>Tipo de imagem</translation>
    </message>
    <message>
        <source>You can choose either Encase (E01) or DD (001) image type.</source>
        <translation>Escolha o tipo de imagem Encase (E01) ou DD (001).</translation>
    </message>
    <message>
        <source>Compression Type</source>
        <translation>Tipo de compactação</translation>
    </message>
    <message>
        <source>Compression level to be used for the evidence aquisition.</source>
        <translation>Nível de compactação para a aquisição da evidência.</translation>
    </message>
    <message>
        <source>Fragmentation Type</source>
        <translation>Tipo de fragmentação</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Único</translation>
    </message>
    <message>
        <source>Fragmented</source>
        <translation>Fragmentado</translation>
    </message>
    <message>
        <source>(Fragment Size)</source>
        <translation>(Tamanho)</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Hash Algorithm</source>
        <translation>Algoritmo hash</translation>
    </message>
    <message>
        <source>Generated hash will be saved in a log file.</source>
        <translation>O hash gerado será salvo em um arquivo de log.</translation>
    </message>
    <message>
        <source>Verify after aquiring evidence</source>
        <translation>Verificar após a aquisição</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>Nome do caso</translation>
    </message>
    <message>
        <source>(No extension required)</source>
        <translation>(sem extensão)</translation>
    </message>
    <message>
        <source>Destination folder to save case</source>
        <translation>Pasta de destino do caso</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
</context>
<context>
    <name>ForensicFormWidget</name>
    <message>
        <source>These details help you identify the case and will also be used in the case report.</source>
        <translation>Estes dados identificam o caso e também serão usados no relatório.</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>Número do caso:</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>Número da evidência:</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>Nome do examinador:</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>Descrição única:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
</context>
</TS>
