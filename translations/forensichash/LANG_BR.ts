<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>ForensicCalculateHashWdgt</name>
    <message>
        <source>Create Hash</source>
        <translation>Criar hash</translation>
    </message>
    <message>
        <source>Select files to generate hash. Click 'Continue' to proceed.</source>
        <translation>Selecione os arquivos para gerar o hash. Clique em "Continuar" para prosseguir.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Files to hash</source>
        <translation>Arquivos para hash</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Selecionar arquivos</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Adicionar arquivos à lista</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Add folder to the list</source>
        <translation>Adicionar pasta à lista</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove file from the list</source>
        <translation>Remover arquivo da lista</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Selecione um ou mais arquivos para abrir</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Selecionar pasta</translation>
    </message>
</context>
<context>
    <name>ForensicHashResultWdgt</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forensic Hash Result</source>
        <translation>Resultado do hash forense</translation>
    </message>
    <message>
        <source>Select a file to view hashing details. To save the hash along with the files, click 'Save' button.</source>
        <translation>Escolha um arquivo para ver o hash. "Salvar" o grava com os arquivos.</translation>
    </message>
    <message>
        <source>Hash Details</source>
        <translation>Detalhes do hash</translation>
    </message>
    <message>
        <source>Hashed files</source>
        <translation>Arquivos com hash</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>File Id</source>
        <translation>ID do arquivo</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>File number</source>
        <translation>Número do arquivo</translation>
    </message>
    <message>
        <source>Full path</source>
        <translation>Caminho completo</translation>
    </message>
    <message>
        <source>First algorithm</source>
        <translation>Primeiro algoritmo</translation>
    </message>
    <message>
        <source>Second algorithm</source>
        <translation>Segundo algoritmo</translation>
    </message>
    <message>
        <source>Processing file</source>
        <translation>Processando arquivo</translation>
    </message>
    <message>
        <source>This PC</source>
        <translation>Este computador</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegível</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Nome do arquivo: </translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Caminho: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Tamanho: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Processo interrompido</translation>
    </message>
    <message>
        <source>Hash generation process aborted.</source>
        <translation>Geração de hash interrompida.</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>Processo concluído</translation>
    </message>
    <message>
        <source>Hash generation complete.</source>
        <translation>Geração de hash concluída.</translation>
    </message>
    <message>
        <source>Abort Hashing</source>
        <translation>Interromper hash</translation>
    </message>
    <message>
        <source>Hashing Process cannot be resumed from the current stage.</source>
        <translation>O cálculo de hash não poderá ser retomado deste ponto.</translation>
    </message>
    <message>
        <source>Do you wish to abort the hashing process?</source>
        <translation>Deseja interromper o cálculo de hash?</translation>
    </message>
    <message>
        <source>Hashing Process Running.</source>
        <translation>Cálculo de hash em andamento.</translation>
    </message>
    <message>
        <source>You need to abort process to go back.</source>
        <translation>Interrompa o processo para voltar.</translation>
    </message>
    <message>
        <source>Hash result will be lost if you move away from this page.</source>
        <translation>O resultado do hash será perdido se você sair desta página.</translation>
    </message>
    <message>
        <source>Are you sure to close this screen?</source>
        <translation>Tem certeza de que deseja fechar esta tela?</translation>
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
        <source>Choose a valid destination to save file list with the hash values.</source>
        <translation>Escolha um destino válido para a lista de arquivos com os hashes.</translation>
    </message>
    <message>
        <source>No Destination Selected</source>
        <translation>Nenhum destino selecionado</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>Destino inválido</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>The file name has no extension.</source>
        <translation>O nome do arquivo não tem extensão.</translation>
    </message>
    <message>
        <source>The file list cannot replace a file whose hash values it lists.</source>
        <translation>A lista não pode substituir um arquivo cujo hash ela contém.</translation>
    </message>
    <message>
        <source>Total files: </source>
        <translation>Total de arquivos: </translation>
    </message>
    <message>
        <source>Total files size: </source>
        <translation>Tamanho total dos arquivos: </translation>
    </message>
    <message>
        <source>Save hash</source>
        <translation>Salvar hash</translation>
    </message>
    <message>
        <source>The HTML list was not written.</source>
        <translation>A lista HTML não foi gravada.</translation>
    </message>
    <message>
        <source>Hash values saved in the HTML.</source>
        <translation>Hashes salvos no HTML.</translation>
    </message>
    <message>
        <source>Hash saving process aborted.</source>
        <translation>Salvamento do hash interrompido.</translation>
    </message>
    <message numerus="yes">
        <source>%n log(s) were not written:</source>
        <translation>
            <numerusform>%n log(s) não gravado(s):</numerusform>
            <numerusform>%n log(s) não gravado(s):</numerusform>
        </translation>
    </message>
    <message>
        <source>Some hash logs were not written.</source>
        <translation>Alguns logs de hash não foram gravados.</translation>
    </message>
    <message>
        <source>Hash values saved in the logs and HTML.</source>
        <translation>Hashes salvos nos logs e no HTML.</translation>
    </message>
    <message>
        <source>Hash values saved in the logs.</source>
        <translation>Hashes salvos nos logs.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
    </message>
</context>
<context>
    <name>ForensicHashSettingsWdgt</name>
    <message>
        <source>Category %1</source>
        <translation>Categoria %1</translation>
    </message>
    <message>
        <source>Forensic Settings</source>
        <translation>Configurações forenses</translation>
    </message>
    <message>
        <source>Select Hash Algorithms</source>
        <translation>Selecionar algoritmos de hash</translation>
    </message>
    <message>
        <source>Hash list folder</source>
        <translation>Pasta da lista de hash</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash values will be calculated using the selected algorithms. Choose any two algorithms and click 'Apply'.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Os hashes serão calculados com os algoritmos escolhidos. Escolha dois algoritmos e clique em "Aplicar".&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Generate Hash Options</source>
        <translation>Opções de geração de hash</translation>
    </message>
    <message>
        <source>Save Hash Options</source>
        <translation>Opções de salvamento do hash</translation>
    </message>
    <message>
        <source>Tagging Options</source>
        <translation>Opções de etiquetas</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>Opções do relatório</translation>
    </message>
    <message>
        <source>Generate hash of files while scanning</source>
        <translation>Gerar hash ao verificar arquivos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Additional time will be required to calculate the hash of files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Calcular o hash dos arquivos exigirá tempo adicional.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Generate hash of files while saving</source>
        <translation>Gerar hash ao salvar arquivos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saving hash values along with files will require additional time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Salvar os hashes junto com os arquivos exigirá tempo adicional.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Don't calculate hash of system files</source>
        <translation>Não calcular hash dos arquivos de sistema</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This will save time since hash calculation of system files will be skipped.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Economiza tempo, pois o hash dos arquivos de sistema será ignorado.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save the hash value of each file individually</source>
        <translation>Salvar o hash de cada arquivo separadamente</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The hash value of each file will be saved in the same location.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O hash de cada arquivo será salvo no mesmo local.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Export hash in HTML </source>
        <translation>Exportar hash em HTML </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash values will be saved with the file list as HTML.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Os hashes serão salvos com a lista de arquivos em HTML.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save HTML in the #Root folder of recovered data</source>
        <translation>Salvar o HTML na pasta #Root dos dados recuperados</translation>
    </message>
    <message>
        <source>Choose different location to save HTML</source>
        <translation>Escolher outro local para o HTML</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Change the name of tagging as per your own choice..</source>
        <translation>Altere o nome das etiquetas como preferir.</translation>
    </message>
    <message>
        <source>Include photo preview in the report</source>
        <translation>Incluir prévia das fotos no relatório</translation>
    </message>
    <message>
        <source>Prompt for evidence details if unavailable before report save</source>
        <translation>Pedir os detalhes da evidência, se ausentes, antes de salvar o relatório</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Name of tag %1</source>
        <translation>Nome da etiqueta %1</translation>
    </message>
    <message>
        <source>Hash Algorithm</source>
        <translation>Algoritmo de hash</translation>
    </message>
    <message>
        <source>Hash algorithms marked.</source>
        <translation>Algoritmos de hash marcados.</translation>
    </message>
    <message>
        <source>The selected hash algorithms are marked and will be used to calculate hash values.</source>
        <translation>Os algoritmos escolhidos estão marcados e serão usados para calcular os hashes.</translation>
    </message>
    <message>
        <source>No algorithm selected.</source>
        <translation>Nenhum algoritmo selecionado.</translation>
    </message>
    <message>
        <source>Select any two hash algorithms to calculate the hash values.</source>
        <translation>Selecione dois algoritmos de hash para calcular os valores.</translation>
    </message>
    <message>
        <source>One algorithm has been selected.</source>
        <translation>Um algoritmo foi selecionado.</translation>
    </message>
    <message>
        <source>More than two algorithms selected.</source>
        <translation>Mais de dois algoritmos selecionados.</translation>
    </message>
    <message>
        <source>Select a maximum of two hash algorithms to calculate hash values.</source>
        <translation>Selecione no máximo dois algoritmos de hash.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>The category text is empty</source>
        <translation>O texto da categoria está vazio</translation>
    </message>
    <message>
        <source>Enter a valid category name</source>
        <translation>Digite um nome de categoria válido</translation>
    </message>
    <message>
        <source>Category text exceeds 30 characters</source>
        <translation>O texto passa de 30 caracteres</translation>
    </message>
    <message>
        <source>Enter text under 30 characters</source>
        <translation>Digite menos de 30 caracteres</translation>
    </message>
    <message>
        <source>Category name updated</source>
        <translation>Nome da categoria atualizado</translation>
    </message>
    <message>
        <source>Category name has been updated successfully</source>
        <translation>O nome da categoria foi atualizado</translation>
    </message>
    <message>
        <source>Category name reset</source>
        <translation>Nome da categoria redefinido</translation>
    </message>
    <message>
        <source>Category name has been reset successfully</source>
        <translation>O nome da categoria foi redefinido</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>Escolher local</translation>
    </message>
</context>
<context>
    <name>HashSaveConfirmDlg</name>
    <message>
        <source>Save Hash</source>
        <translation>Salvar hash</translation>
    </message>
    <message>
        <source>Export hash in HTML </source>
        <translation>Exportar hash em HTML </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select location to save file list with the hash values.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Escolha onde salvar a lista de arquivos com os hashes.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save the hash value of each file individually</source>
        <translation>Salvar o hash de cada arquivo separadamente</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash value of each file is saved in the same location.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O hash de cada arquivo é salvo no mesmo local.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Destination of the HTML list</source>
        <translation>Destino da lista HTML</translation>
    </message>
    <message>
        <source>Save File List</source>
        <translation>Salvar lista de arquivos</translation>
    </message>
</context>
</TS>
