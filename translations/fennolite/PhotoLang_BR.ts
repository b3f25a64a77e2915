<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
</context>
<context>
    <name>QRepairThread</name>
    <message>
        <source>Repairing file </source>
        <translation>Reparando arquivo </translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Reparado</translation>
    </message>
    <message>
        <source>Extracted</source>
        <translation>Extraído</translation>
    </message>
</context>
<context>
    <name>fennolite::AboutDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::AdvancedRepair</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>fennolite::AdvancedRepairDlg</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>fennolite::AlreadyExistFileDlg</name>
    <message>
        <source>File Exists</source>
        <translation>O arquivo existe</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Nome :</translation>
    </message>
    <message>
        <source>Rename to :</source>
        <translation>Renomear para :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Ignorar todos</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>Renomear todos</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>Substituir todos</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
</context>
<context>
    <name>fennolite::BackApplicationDlg</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Esta ação apagará os resultados do reparo.
Deseja voltar para a tela anterior?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>fennolite::BackDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::BrowseRepairDlg</name>
    <message>
        <source>Select Images</source>
        <translation>Selecionar imagens</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Nome do arquivo</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> Caminho</translation>
    </message>
    <message>
        <source> Size (KB)</source>
        <translation> Tamanho (KB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> Data de modificação</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> Data de criação</translation>
    </message>
    <message>
        <source>Already added files</source>
        <translation>Arquivos já adicionados</translation>
    </message>
    <message>
        <source>File name already added to list.</source>
        <translation>O arquivo já está na lista.</translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Deseja mesmo sair?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Repair damaged photos</source>
        <translation>Repare fotos danificadas</translation>
    </message>
    <message>
        <source>Add the photos you want to repair.</source>
        <translation>Adicione as fotos que deseja reparar.</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Mais ferramentas</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Adicionar arquivo</translation>
    </message>
    <message>
        <source>Photos to repair</source>
        <translation>Fotos para reparar</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image. 
Click Next to add a &apos; sample HEIC image</source>
        <translation>Reparo avançado

Use esta opção para reparar imagens HEIC muito danificadas.
Clique em Avançar para adicionar uma 'imagem HEIC de exemplo</translation>
    </message>
    <message>
        <source> of the same format.The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation> do mesmo formato. O exemplo e o HEIC danificado não são alterados.</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged JPEG. 
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device.The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>Reparo avançado

Use esta opção para reparar JPEGs muito danificados.
Clique em Avançar para adicionar um 'JPEG de exemplo' do mesmo formato,
feito com o mesmo dispositivo. O exemplo e os JPEGs danificados não são alterados.</translation>
    </message>
</context>
<context>
    <name>fennolite::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Deseja mesmo sair?</translation>
    </message>
</context>
<context>
    <name>fennolite::CloseDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::FolderExist</name>
    <message>
        <source>Folder Exists</source>
        <translation>A pasta existe</translation>
    </message>
    <message>
        <source>Folder Name : </source>
        <translation>Nome da pasta : </translation>
    </message>
    <message>
        <source>Rename to : </source>
        <translation>Renomear para : </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nome da pasta</translation>
    </message>
    <message>
        <source>Rename to</source>
        <translation>Renomear para</translation>
    </message>
</context>
<context>
    <name>fennolite::MenusToolbar</name>
    <message>
        <source>Recover Data</source>
        <translation>Recuperar dados</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>Recuperar fotos</translation>
    </message>
    <message>
        <source>Repair Video</source>
        <translation>Reparar vídeos</translation>
    </message>
    <message>
        <source>Monitor Drive</source>
        <translation>Monitorar unidade</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>%1 is not installed in %2.</source>
        <translation>%1 não está instalado em %2.</translation>
    </message>
    <message>
        <source>The repaired photos are not saved yet. Do you want to leave them and start %1?</source>
        <translation>As fotos reparadas ainda não foram salvas. Deseja deixá-las e iniciar %1?</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>Não foi possível iniciar %1.</translation>
    </message>
</context>
<context>
    <name>fennolite::QDownloadApp</name>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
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
        <source>The update is checked for its signature before it is installed.</source>
        <translation>A assinatura da atualização é verificada antes da instalação.</translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Update successfully installed</source>
        <translation>Atualização instalada</translation>
    </message>
    <message>
        <source>Update of Veltran Fennolite  downloaded and installed successfully.</source>
        <translation>A atualização do Veltran Fennolite foi baixada e instalada.</translation>
    </message>
    <message>
        <source>Click on OK and restart </source>
        <translation>Clique em OK e reinicie o </translation>
    </message>
    <message>
        <source> to run updated </source>
        <translation> para usar a versão atualizada do </translation>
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
        <source>Download progress</source>
        <translation>Progresso do download</translation>
    </message>
</context>
<context>
    <name>fennolite::QShowUpdate</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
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
        <source>Update details</source>
        <translation>Detalhes da atualização</translation>
    </message>
</context>
<context>
    <name>fennolite::ReferenceFileDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample JPEG:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adicionar um JPEG de exemplo:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Adicionar arquivo</translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Apply to all JPEG of same format.</source>
        <translation>Aplicar a todos os JPEGs do mesmo formato.</translation>
    </message>
    <message>
        <source>Add a sample HEIC :</source>
        <translation>Adicionar um HEIC de exemplo:</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>Adicionar um JPEG de exemplo:</translation>
    </message>
    <message>
        <source>Sample file</source>
        <translation>Arquivo de exemplo</translation>
    </message>
</context>
<context>
    <name>fennolite::RepairPage</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Show Thumbnail</source>
        <translation>Mostrar miniatura</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>Salvar arquivos reparados</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Nome do arquivo</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> Tipo</translation>
    </message>
    <message>
        <source> Resolution</source>
        <translation> Resolução</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Repaired photos</source>
        <translation>Fotos reparadas</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
</context>
<context>
    <name>fennolite::RepairRun</name>
    <message>
        <source>Repaired</source>
        <translation>Reparado</translation>
    </message>
    <message>
        <source>Repaired: the lower %1 % is lost</source>
        <translation>Reparado: os %1 % inferiores foram perdidos</translation>
    </message>
    <message>
        <source>Repaired: %1</source>
        <translation>Reparado: %1</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Arquivo vazio</translation>
    </message>
    <message>
        <source>Not a photo</source>
        <translation>Não é uma foto</translation>
    </message>
    <message>
        <source>Not repaired</source>
        <translation>Não reparado</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>Não reparado: %1</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>Clique em 'Salvar arquivos reparados' para salvar as fotos reparadas. Clique em um arquivo para visualizá-lo. </translation>
    </message>
    <message>
        <source>Repairing selected photos</source>
        <translation>Reparando as fotos selecionadas</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>Isso pode demorar, conforme o número de fotos e o tamanho delas. Aguarde a conclusão do processo.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Repair process stopped.</source>
        <translation>Reparo interrompido.</translation>
    </message>
    <message>
        <source>Repair with the sample failed.</source>
        <translation>O reparo com o exemplo falhou.</translation>
    </message>
    <message>
        <source>Repair with the sample failed for %1 of %2 photos.</source>
        <translation>O reparo com o exemplo falhou em %1 de %2 fotos.</translation>
    </message>
    <message>
        <source>Repair process completed.</source>
        <translation>Reparo concluído.</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Reparo avançado</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>The preview of this HEIC file is not supported.</source>
        <translation>A visualização deste arquivo HEIC não é compatível.</translation>
    </message>
    <message>
        <source>Click a repaired file to preview it.</source>
        <translation>Clique em um arquivo reparado para visualizá-lo.</translation>
    </message>
    <message>
        <source>Row action of %1</source>
        <translation>Ação da linha %1</translation>
    </message>
    <message>
        <source>Repair Stopped</source>
        <translation>Reparo interrompido</translation>
    </message>
    <message>
        <source>Repair process stopped.

The photos repaired before the stop are listed and can be saved.</source>
        <translation>Reparo interrompido.

As fotos reparadas antes da interrupção estão listadas e podem ser salvas.</translation>
    </message>
    <message>
        <source>Repair Failed</source>
        <translation>Falha no reparo</translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation>Reparo concluído</translation>
    </message>
    <message>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>Reparo concluído.

As miniaturas aparecem como 'nomearquivo_Tx', se houver.
São imagens pequenas de JPEGs grandes.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Salvamento</translation>
    </message>
    <message>
        <source>%1 of %2 image(s) could not be saved:</source>
        <translation>Não foi possível salvar %1 de %2 imagem(ns):</translation>
    </message>
</context>
<context>
    <name>fennolite::SavingFinishDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Clique aqui</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to open containing folder.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;para abrir a pasta.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Saving Complete</source>
        <translation>Salvamento concluído</translation>
    </message>
    <message>
        <source>Image(s) saved successfully.</source>
        <translation>Imagem(ns) salva(s).</translation>
    </message>
    <message>
        <source>to open containing folder.</source>
        <translation>para abrir a pasta.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open the saved folder</source>
        <translation>Abrir a pasta salva</translation>
    </message>
</context>
<context>
    <name>fennolite::StopDlg</name>
    <message>
        <source>Stop Repair</source>
        <translation>Parar reparo</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. Photos already repaired are kept.</source>
        <translation>Não será possível retomar o processo a partir daqui. As fotos já reparadas são mantidas.</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Deseja parar o processo atual?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>fennolite::repairFinishDialog</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation>Reparo concluído</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
