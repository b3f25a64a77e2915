<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Scanning</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sem nome</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Phase 1 of 1</source>
        <translation>Fase 1 de 1</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Change the item view type</source>
        <translation>Alterar o modo de exibição dos itens</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+9 sort the list by its first to ninth column.</source>
        <translation>Ctrl+1 a Ctrl+9 ordenam a lista da primeira à nona coluna.</translation>
    </message>
    <message>
        <source>Stop showing items</source>
        <translation>Parar de exibir os itens</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Fechar pesquisa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Serviços de laboratório da Veltran</translation>
    </message>
    <message>
        <source>Save Scan</source>
        <translation>Salvar verificação</translation>
    </message>
    <message>
        <source>Export File List</source>
        <translation>Exportar lista de arquivos</translation>
    </message>
    <message>
        <source>Generate Hash</source>
        <translation>Gerar hash</translation>
    </message>
    <message>
        <source>Submit Support Ticket</source>
        <translation>Enviar pedido de suporte</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>&amp;Recover...</source>
        <translation>&amp;Recuperar...</translation>
    </message>
    <message>
        <source>Classic List</source>
        <translation>Lista clássica</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Lista de arquivos</translation>
    </message>
    <message>
        <source>Deleted List</source>
        <translation>Excluídos</translation>
    </message>
    <message>
        <source>Tag List</source>
        <translation>Lista de marcas</translation>
    </message>
    <message>
        <source>No deleted data found...</source>
        <translation>Nenhum dado excluído encontrado...</translation>
    </message>
    <message>
        <source>No tagged items found...</source>
        <translation>Nenhum item etiquetado...</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Use a</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Análise profunda</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Clique aqui</translation>
    </message>
    <message>
        <source>Scanning details</source>
        <translation>Detalhes da verificação</translation>
    </message>
    <message>
        <source>If you can't find the desired files in the search result above, click on 'Deep Scan' to run more thorough scan.</source>
        <translation>Se não encontrar os arquivos desejados no resultado acima, clique em &quot;Análise profunda&quot; para uma verificação mais completa.</translation>
    </message>
    <message>
        <source>Click here to show the complete scanning details</source>
        <translation>Clique aqui para ver todos os detalhes da verificação</translation>
    </message>
    <message>
        <source>Looking In:</source>
        <translation>Procurando em:</translation>
    </message>
    <message>
        <source>Scanning Status:</source>
        <translation>Status da verificação:</translation>
    </message>
    <message>
        <source>Files Found:</source>
        <translation>Arquivos encontrados:</translation>
    </message>
    <message>
        <source>Scanning for files &amp; folders...</source>
        <translation>Procurando arquivos e pastas...</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>Scanning under progress, please wait...</source>
        <translation>Verificação em andamento, aguarde...</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Software is looking for your recoverable files.</source>
        <translation>O software está procurando seus arquivos recuperáveis.</translation>
    </message>
    <message>
        <source>This may take some time depending on the size and condition of your storage media.</source>
        <translation>Isso pode levar algum tempo, dependendo do tamanho e do estado da mídia.</translation>
    </message>
    <message>
        <source>Software is searching critical information and this process cannot be aborted.</source>
        <translation>O software está buscando informações essenciais; este processo não pode ser cancelado.</translation>
    </message>
    <message>
        <source>Software is looking for critical information and this process cannot be aborted.</source>
        <translation>O software está lendo informações essenciais; este processo não pode ser cancelado.</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Aguarde.</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>A verificação não poderá ser retomada a partir desta etapa.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>Deseja cancelar a verificação?</translation>
    </message>
    <message>
        <source>Scanning Completed Successfully!</source>
        <translation>Verificação concluída com sucesso!</translation>
    </message>
    <message>
        <source>Scanning Aborted</source>
        <translation>Verificação cancelada</translation>
    </message>
    <message>
        <source>The source could not be scanned.</source>
        <translation>Não foi possível verificar a origem.</translation>
    </message>
    <message>
        <source>Bad Sectors</source>
        <translation>Setores defeituosos</translation>
    </message>
    <message>
        <source>Too many sectors of the source could not be read.</source>
        <translation>Muitos setores da origem não puderam ser lidos.</translation>
    </message>
    <message>
        <source>Do you wish to continue the scanning process?</source>
        <translation>Deseja continuar a verificação?</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tempo</translation>
    </message>
    <message>
        <source>elapsed</source>
        <translation>decorrido</translation>
    </message>
    <message>
        <source>left</source>
        <translation>restante</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Scan Process Running.</source>
        <translation>Verificação em andamento.</translation>
    </message>
    <message>
        <source>You need to abort scanning to go back.</source>
        <translation>Cancele a verificação para voltar.</translation>
    </message>
    <message>
        <source>Scan result will be lost if you move away from this page.</source>
        <translation>O resultado da verificação será perdido se você sair desta página.</translation>
    </message>
    <message>
        <source>Are you sure to close this screen?</source>
        <translation>Tem certeza de que deseja fechar esta tela?</translation>
    </message>
    <message>
        <source>Save Scan Information?</source>
        <translation>Salvar as informações da verificação?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Clique em Sim se quiser retomar a recuperação mais tarde.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Application Running.</source>
        <translation>Aplicativo em execução.</translation>
    </message>
    <message>
        <source>Please halt the current process to Exit.</source>
        <translation>Pare o processo atual para sair.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Deseja fechar o Veltran Zudev Ororudod?</translation>
    </message>
    <message>
        <source>To list deleted data,</source>
        <translation>Para listar os dados excluídos,</translation>
    </message>
    <message>
        <source>Creating fresh filter list...</source>
        <translation>Criando uma nova lista de filtros...</translation>
    </message>
    <message>
        <source>Removing duplicate entries...</source>
        <translation>Removendo entradas duplicadas...</translation>
    </message>
    <message>
        <source>Filtering files...</source>
        <translation>Filtrando arquivos...</translation>
    </message>
    <message>
        <source>Marking items...</source>
        <translation>Marcando itens...</translation>
    </message>
    <message>
        <source>Updating list...</source>
        <translation>Atualizando lista...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Deleted File</source>
        <translation>Arquivo excluído</translation>
    </message>
    <message>
        <source>Deleted Folder</source>
        <translation>Pasta excluída</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivo compactado</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>NO EXTENSION FILES</source>
        <translation>ARQUIVOS SEM EXTENSÃO</translation>
    </message>
    <message>
        <source>Software is listing all recoverable data for your preview.</source>
        <translation>O software está listando todos os dados recuperáveis para visualização.</translation>
    </message>
    <message>
        <source>Forensic Report</source>
        <translation>Relatório forense</translation>
    </message>
    <message>
        <source>Saving Forensic Report...</source>
        <translation>Salvando o relatório forense...</translation>
    </message>
    <message>
        <source>Getting file details...</source>
        <translation>Obtendo detalhes do arquivo...</translation>
    </message>
    <message>
        <source>Select Data</source>
        <translation>Selecionar dados</translation>
    </message>
    <message>
        <source>No files selected.</source>
        <translation>Nenhum arquivo selecionado.</translation>
    </message>
    <message>
        <source>Select files/folders in the scan result, that you wish to recover.</source>
        <translation>Selecione no resultado da verificação os arquivos/pastas que deseja recuperar.</translation>
    </message>
    <message>
        <source>Choose a valid destination to save data.</source>
        <translation>Escolha um destino válido para salvar os dados.</translation>
    </message>
    <message>
        <source>Hash creation of the selected files has been aborted.</source>
        <translation>A criação de hash dos arquivos selecionados foi interrompida.</translation>
    </message>
    <message>
        <source>Hash of selected files created successfully. Refresh the folder or choose it again to view the file hashes.</source>
        <translation>Hash dos arquivos selecionados criado com sucesso. Atualize a pasta ou escolha-a novamente para ver os hashes dos arquivos.</translation>
    </message>
    <message>
        <source>Hashes for all selected files will be created using the hashing algorithm specified in the Forensic Settings.</source>
        <translation>Os hashes de todos os arquivos selecionados serão criados com o algoritmo definido nas Configurações forenses.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Salvando</translation>
    </message>
    <message>
        <source>Saving process aborted</source>
        <translation>Processo de salvamento interrompido</translation>
    </message>
    <message>
        <source>Saving stopped: %1</source>
        <translation>Salvamento interrompido: %1</translation>
    </message>
    <message>
        <source>Select files to generate hashes using the specified hashing algorithm in Forensic Settings.</source>
        <translation>Selecione os arquivos para gerar hashes com o algoritmo definido nas Configurações forenses.</translation>
    </message>
    <message>
        <source>The HTML hash list could not be written: %1</source>
        <translation>Não foi possível gravar a lista de hashes em HTML: %1</translation>
    </message>
    <message>
        <source>The selected destination cannot be written to. Select a different folder to proceed.</source>
        <translation>Não é possível gravar no destino selecionado. Selecione outra pasta para continuar.</translation>
    </message>
    <message>
        <source>This will generate the hash for all selected files.</source>
        <translation>Isto gerará o hash de todos os arquivos selecionados.</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>No Data Found</source>
        <translation>Nenhum dado encontrado</translation>
    </message>
    <message>
        <source>No data found after scanning media.</source>
        <translation>Nenhum dado encontrado após verificar a mídia.</translation>
    </message>
    <message>
        <source>Scan Aborted</source>
        <translation>Verificação cancelada</translation>
    </message>
    <message>
        <source>Scanning process aborted.</source>
        <translation>O processo de verificação foi cancelado.</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>Falha na verificação</translation>
    </message>
    <message>
        <source>Failed to scan encrypted drive.</source>
        <translation>Falha ao verificar a unidade criptografada.</translation>
    </message>
    <message>
        <source>Failed to validate the structure of APFS encrypted drive. Either the drive structure is corrupted or the password is invalid.</source>
        <translation>Falha ao validar a estrutura da unidade APFS criptografada. A estrutura da unidade está corrompida ou a senha é inválida.</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Marked </source>
        <translation>Marcados </translation>
    </message>
    <message>
        <source> in</source>
        <translation> em</translation>
    </message>
    <message>
        <source>files</source>
        <translation>arquivos</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>pastas</translation>
    </message>
    <message>
        <source>files found in</source>
        <translation>arquivos encontrados em</translation>
    </message>
    <message>
        <source>of Data Recoverable.</source>
        <translation>de dados recuperáveis.</translation>
    </message>
    <message>
        <source>Updating list, Please wait...</source>
        <translation>Atualizando a lista, aguarde...</translation>
    </message>
    <message>
        <source>Updating list</source>
        <translation>Atualizando lista</translation>
    </message>
    <message>
        <source>Cleaning temporary list, Please wait...</source>
        <translation>Limpando a lista temporária, aguarde...</translation>
    </message>
    <message>
        <source>Cleaning List</source>
        <translation>Limpando lista</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <source>Blank Media</source>
        <translation>Mídia virgem</translation>
    </message>
</context>
<context>
    <name>CustomHeader</name>
    <message>
        <source>Check all</source>
        <translation>Marcar tudo</translation>
    </message>
</context>
<context>
    <name>FindFile</name>
    <message>
        <source>No matching entries found.</source>
        <translation>Nenhuma entrada correspondente encontrada.</translation>
    </message>
    <message>
        <source>No more matching entries found.</source>
        <translation>Nenhuma outra entrada correspondente encontrada.</translation>
    </message>
</context>
</TS>
