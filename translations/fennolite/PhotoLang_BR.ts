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
        <source>Extracted</source>
        <translation>Extraído</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Reparado</translation>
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
    <name>fennolite::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>o arquivo não pode ser lido</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>no private work folder can be made</source>
        <translation>não é possível criar uma pasta de trabalho própria</translation>
    </message>
    <message>
        <source>the suffix &quot;%1&quot; is none of JPG, JPEG, jpg and jpeg</source>
        <translation>a extensão "%1" não é JPG, JPEG, jpg nem jpeg</translation>
    </message>
    <message>
        <source>no embedded JPEG preview found</source>
        <translation>nenhuma visualização JPEG incorporada foi encontrada</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>nenhuma saída</translation>
    </message>
    <message>
        <source>this file type is not repaired</source>
        <translation>este tipo de arquivo não é reparado</translation>
    </message>
    <message>
        <source>the photo itself cannot be repaired</source>
        <translation>a própria foto não pode ser reparada</translation>
    </message>
    <message>
        <source>the file holds no JPEG data</source>
        <translation>o arquivo não contém dados JPEG</translation>
    </message>
    <message>
        <source>the file cannot be repaired</source>
        <translation>o arquivo não pode ser reparado</translation>
    </message>
    <message>
        <source>no output decodes as an image</source>
        <translation>nenhuma saída pode ser decodificada como imagem</translation>
    </message>
    <message>
        <source>no embedded preview is a whole photo: %1</source>
        <translation>nenhuma visualização incorporada é uma foto completa: %1</translation>
    </message>
    <message>
        <source>the sample repair gave no photo that decodes</source>
        <translation>o reparo com o exemplo não gerou nenhuma foto que possa ser decodificada</translation>
    </message>
    <message>
        <source>the rebuilt photo does not decode: %1</source>
        <translation>a foto reconstruída não pode ser decodificada: %1</translation>
    </message>
    <message>
        <source>the sample repair failed</source>
        <translation>o reparo com o exemplo falhou</translation>
    </message>
    <message>
        <source>the boxes are in neither known layout</source>
        <translation>as caixas não seguem nenhum dos dois layouts conhecidos</translation>
    </message>
    <message>
        <source>no item boxes to copy</source>
        <translation>nenhuma caixa de item para copiar</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>não é possível ler o arquivo danificado</translation>
    </message>
    <message>
        <source>fewer slices (%1) than the layout&apos;s tiles (%2)</source>
        <translation>menos fatias (%1) do que blocos no layout (%2)</translation>
    </message>
    <message>
        <source>slice %1 runs past the end of the file</source>
        <translation>a fatia %1 ultrapassa o fim do arquivo</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB</source>
        <translation>o arquivo reparado passaria de 4 GiB</translation>
    </message>
    <message>
        <source>the output cannot be created: %1</source>
        <translation>não é possível criar a saída: %1</translation>
    </message>
    <message>
        <source>the output cannot be written</source>
        <translation>não é possível gravar a saída</translation>
    </message>
    <message>
        <source>the file was not checked</source>
        <translation>o arquivo não foi verificado</translation>
    </message>
    <message>
        <source>the sample cannot be read</source>
        <translation>o exemplo não pode ser lido</translation>
    </message>
    <message>
        <source>the sample cannot be read: %1</source>
        <translation>o exemplo não pode ser lido: %1</translation>
    </message>
    <message>
        <source>no HEVC slices in the damaged file</source>
        <translation>nenhuma fatia HEVC no arquivo danificado</translation>
    </message>
    <message>
        <source>decode failed</source>
        <translation>falha na decodificação</translation>
    </message>
    <message>
        <source>no file-type box</source>
        <translation>nenhuma caixa de tipo de arquivo</translation>
    </message>
    <message>
        <source>the file-type box is not at the start or its size is wrong</source>
        <translation>a caixa de tipo de arquivo não está no início ou tem tamanho errado</translation>
    </message>
    <message>
        <source>the meta box runs past the end of the file</source>
        <translation>a caixa meta ultrapassa o fim do arquivo</translation>
    </message>
    <message>
        <source>no item-information box inside the meta box</source>
        <translation>nenhuma caixa de informações de itens dentro da caixa meta</translation>
    </message>
    <message>
        <source>the item boxes of the meta box are not in the known order</source>
        <translation>as caixas de item da caixa meta não estão na ordem conhecida</translation>
    </message>
    <message>
        <source>no item-data box where the known layout has it</source>
        <translation>nenhuma caixa de dados de item onde o layout conhecido a coloca</translation>
    </message>
    <message>
        <source>no item-location box where the known layout has it</source>
        <translation>nenhuma caixa de localização de itens onde o layout conhecido a coloca</translation>
    </message>
    <message>
        <source>the media-data box runs past the end of the file</source>
        <translation>a caixa de dados de mídia ultrapassa o fim do arquivo</translation>
    </message>
    <message>
        <source>no meta box after the media data</source>
        <translation>nenhuma caixa meta após os dados de mídia</translation>
    </message>
    <message>
        <source>no item-information box where the known layout has it</source>
        <translation>nenhuma caixa de informações de itens onde o layout conhecido a coloca</translation>
    </message>
    <message>
        <source>no item-data or item-reference box where the known layout has it</source>
        <translation>nenhuma caixa de dados de item ou de referências de itens onde o layout conhecido a coloca</translation>
    </message>
    <message>
        <source>neither a meta box nor a media-data box follows the file-type box</source>
        <translation>após a caixa de tipo de arquivo não vem nem uma caixa meta nem uma caixa de dados de mídia</translation>
    </message>
    <message>
        <source>no HEVC slices of a known camera layout</source>
        <translation>nenhuma fatia HEVC de um layout de câmera conhecido</translation>
    </message>
    <message>
        <source>%1 slices: no known capture layout</source>
        <translation>%1 fatias: nenhum layout de captura conhecido</translation>
    </message>
    <message>
        <source>%1 slices: no capture layout of this box layout</source>
        <translation>%1 fatias: nenhum layout de captura deste layout de caixas</translation>
    </message>
    <message>
        <source>%1 items do not fit the capture layout</source>
        <translation>%1 itens não correspondem ao layout de captura</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>the photo&apos;s own tables or frame header are lost (only its thumbnail&apos;s are left)</source>
        <translation>as tabelas ou o cabeçalho de quadro da própria foto foram perdidos (só restam os da miniatura)</translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost: nothing of it is left but its thumbnail</source>
        <translation>a imagem da foto foi perdida: dela só resta a miniatura</translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost, and its thumbnail is damaged: nothing of it is left whole</source>
        <translation>a imagem da foto foi perdida e sua miniatura apresenta danos: nada dela restou inteiro</translation>
    </message>
    <message>
        <source>the photo is arithmetic-coded, and arithmetic coding is not repaired</source>
        <translation>a foto usa codificação aritmética, e a codificação aritmética não é reparada</translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost</source>
        <translation>o cabeçalho da foto foi perdido</translation>
    </message>
    <message>
        <source>the picture behind it is another photo&apos;s</source>
        <translation>a imagem depois dela pertence a outra foto</translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost: no tables, frame header and scan header that lead to its data are left</source>
        <translation>o cabeçalho da foto foi perdido: não restam tabelas, cabeçalho de quadro nem cabeçalho de varredura que levem aos seus dados</translation>
    </message>
    <message>
        <source>the start of its scan data is lost with its header: the picture is shifted</source>
        <translation>o início dos dados de varredura foi perdido junto com o cabeçalho: a imagem está deslocada</translation>
    </message>
    <message>
        <source>a picture behind the photo is saved on its own (no multi-picture index is left to say whose it is)</source>
        <translation>uma imagem depois da foto está em um arquivo à parte (não resta índice multi-imagem que diga de quem ela é)</translation>
    </message>
    <message>
        <source>the pictures behind the photo cannot be written</source>
        <translation>as imagens depois da foto não podem ser gravadas</translation>
    </message>
    <message>
        <source>the repaired photo cannot be read</source>
        <translation>a foto reparada não pode ser lida</translation>
    </message>
    <message>
        <source>the repaired photo has no start marker</source>
        <translation>a foto reparada não tem marcador de início</translation>
    </message>
    <message>
        <source>the repaired photo has no frame header</source>
        <translation>a foto reparada não tem cabeçalho de quadro</translation>
    </message>
    <message>
        <source>a quantization table that the photo&apos;s frame uses is lost</source>
        <translation>uma tabela de quantização usada pelo quadro da foto foi perdida</translation>
    </message>
    <message>
        <source>a quantization table of the photo is lost (it holds zero values) and no known table matches the surviving one</source>
        <translation>uma tabela de quantização da foto foi perdida (contém valores zero) e nenhuma tabela conhecida corresponde à que sobreviveu</translation>
    </message>
    <message>
        <source>the repaired photo does not decode</source>
        <translation>a foto reparada não pode ser decodificada</translation>
    </message>
    <message>
        <source>the frame header gives %1x%2 pixels, more than the photo&apos;s data can fill (%3 rows at most): the frame header is damaged</source>
        <translation>o cabeçalho de quadro indica %1x%2 pixels, mais do que os dados da foto podem preencher (%3 linhas no máximo): o cabeçalho de quadro está danificado</translation>
    </message>
    <message>
        <source>the repaired photo decodes to flat grey or noise over %1 % of it: its picture data is lost or does not fit its header</source>
        <translation>a foto reparada é decodificada como cinza uniforme ou ruído em %1 % dela: seus dados de imagem foram perdidos ou não correspondem ao cabeçalho</translation>
    </message>
    <message>
        <source>the repaired photo decodes at %1x%2, its frame header gives %3x%4</source>
        <translation>a foto reparada é decodificada em %1x%2, seu cabeçalho de quadro indica %3x%4</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: with its header (%1x%2 pixels) the photo&apos;s rows come out scrambled</source>
        <translation>a amostra não corresponde a esta foto: com o cabeçalho dela (%1x%2 pixels), as linhas da foto saem embaralhadas</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are of another quality (the photo&apos;s colours come out beyond what a picture can hold)</source>
        <translation>a amostra não corresponde a esta foto: as tabelas de quantização dela são de outra qualidade (as cores da foto saem além do que uma imagem pode conter)</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are not the photo&apos;s (the steps between the photo&apos;s blocks do not follow their detail)</source>
        <translation>a amostra não corresponde a esta foto: as tabelas de quantização dela não são as da foto (os saltos entre os blocos da foto não seguem os detalhes deles)</translation>
    </message>
    <message>
        <source>a Huffman table of the photo is damaged (it lists a symbol twice): %1</source>
        <translation>uma tabela de Huffman da foto está danificada (lista um símbolo duas vezes): %1</translation>
    </message>
    <message>
        <source>the Huffman tables are lost or damaged and the standard ones do not fit: %1</source>
        <translation>as tabelas de Huffman foram perdidas ou estão danificadas e as padrão não servem: %1</translation>
    </message>
    <message>
        <source>the photo&apos;s header is broken</source>
        <translation>o cabeçalho da foto está corrompido</translation>
    </message>
    <message>
        <source>a Huffman table of the photo is broken</source>
        <translation>uma tabela de Huffman da foto está corrompida</translation>
    </message>
    <message>
        <source>the photo&apos;s frame or scan header is broken</source>
        <translation>o cabeçalho de quadro ou de varredura da foto está corrompido</translation>
    </message>
    <message>
        <source>the photo&apos;s scan header names no component of its frame</source>
        <translation>o cabeçalho de varredura da foto não cita nenhum componente de seu quadro</translation>
    </message>
    <message>
        <source>a Huffman table the photo uses is missing</source>
        <translation>falta uma tabela de Huffman usada pela foto</translation>
    </message>
    <message>
        <source>the photo has no scan</source>
        <translation>a foto não tem varredura</translation>
    </message>
    <message>
        <source>the photo cannot be read</source>
        <translation>a foto não pode ser lida</translation>
    </message>
    <message>
        <source>a restart marker of the photo&apos;s data is missing</source>
        <translation>falta um marcador de reinício nos dados da foto</translation>
    </message>
    <message>
        <source>the photo&apos;s data does not decode with its Huffman tables</source>
        <translation>os dados da foto não são decodificados com suas tabelas de Huffman</translation>
    </message>
    <message>
        <source>the photo&apos;s data ends before its last block</source>
        <translation>os dados da foto terminam antes do último bloco</translation>
    </message>
    <message>
        <source>the lower %1 % is lost</source>
        <translation>os %1 % inferiores foram perdidos</translation>
    </message>
    <message>
        <source>no damage was found in the photo&apos;s structure or data</source>
        <translation>nenhum dano foi encontrado na estrutura ou nos dados da foto</translation>
    </message>
    <message>
        <source>only part of its first scan survives, the photo is blurred</source>
        <translation>só parte de sua primeira varredura sobreviveu, a foto está borrada</translation>
    </message>
    <message>
        <source>only part of the first of its %1 scans survives, the photo is blurred</source>
        <translation>só parte da primeira de suas %1 varreduras sobreviveu, a foto está borrada</translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive, the photo is blurred</source>
        <translation>só as primeiras %1 de %2 varreduras sobreviveram, a foto está borrada</translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive whole, the photo is blurred</source>
        <translation>só as primeiras %1 de %2 varreduras sobreviveram inteiras, a foto está borrada</translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive, the photo is blurred</source>
        <translation>só %1 de suas %2 varreduras sobreviveram, a foto está borrada</translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive whole, the photo is blurred</source>
        <translation>só %1 de suas %2 varreduras sobreviveram inteiras, a foto está borrada</translation>
    </message>
    <message>
        <source>only %1 scans survive, the photo&apos;s finer detail is lost (blurred)</source>
        <translation>só %1 varreduras sobreviveram, os detalhes mais finos da foto foram perdidos (borrada)</translation>
    </message>
    <message>
        <source>only %1 scans survive whole, the photo&apos;s finer detail is lost (blurred)</source>
        <translation>só %1 varreduras sobreviveram inteiras, os detalhes mais finos da foto foram perdidos (borrada)</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo (the lower 100 %)</source>
        <translation>os detalhes grosseiros se perderam na foto inteira (os 100 % inferiores)</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo</source>
        <translation>os detalhes grosseiros se perderam na foto inteira</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo, which is off from row %1 (the lower %2 %)</source>
        <translation>os detalhes grosseiros se perderam na foto inteira, que se desvia a partir da linha %1 (os %2 % inferiores)</translation>
    </message>
    <message>
        <source>%1 of its scans survive only above row %2, the photo is blurred below it (the lower %3 %)</source>
        <translation>%1 de suas varreduras sobreviveram só acima da linha %2, a foto está borrada abaixo dela (os %3 % inferiores)</translation>
    </message>
    <message>
        <source>%1 of its scans do not decode with their tables, noise lies over the photo</source>
        <translation>%1 de suas varreduras não são decodificadas com suas tabelas, há ruído sobre a foto</translation>
    </message>
    <message>
        <source>the lower %1 % is in wrong colours</source>
        <translation>os %1 % inferiores estão com cores erradas</translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are in wrong colours</source>
        <translation>as linhas %1-%2 de %3 estão com cores erradas</translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are lost</source>
        <translation>as linhas %1-%2 de %3 foram perdidas</translation>
    </message>
    <message>
        <source>the other picture of its stereo pair</source>
        <translation>a outra imagem de seu par estéreo</translation>
    </message>
    <message>
        <source>picture %1 of its multi-picture index (an HDR gain map or another view)</source>
        <translation>a imagem %1 de seu índice multi-imagem (um mapa de ganho HDR ou outra vista)</translation>
    </message>
    <message>
        <source>its picture</source>
        <translation>sua imagem</translation>
    </message>
    <message>
        <source>its HDR gain map</source>
        <translation>seu mapa de ganho HDR</translation>
    </message>
    <message>
        <source>an auxiliary picture</source>
        <translation>uma imagem auxiliar</translation>
    </message>
    <message>
        <source>its thumbnail</source>
        <translation>sua miniatura</translation>
    </message>
    <message>
        <source>its EXIF data</source>
        <translation>seus dados EXIF</translation>
    </message>
    <message>
        <source>its XMP data</source>
        <translation>seus dados XMP</translation>
    </message>
    <message>
        <source>its ICC profile</source>
        <translation>seu perfil ICC</translation>
    </message>
    <message>
        <source>its Photoshop data</source>
        <translation>sua seção do Photoshop (dados IPTC)</translation>
    </message>
    <message>
        <source>its comment</source>
        <translation>seu comentário</translation>
    </message>
    <message>
        <source>its rotation</source>
        <translation>sua rotação</translation>
    </message>
    <message>
        <source>taken from the sample: %1</source>
        <translation>tirado da amostra: %1</translation>
    </message>
    <message>
        <source>its quantization tables</source>
        <translation>suas tabelas de quantização</translation>
    </message>
    <message>
        <source>its frame header</source>
        <translation>seu cabeçalho de quadro</translation>
    </message>
    <message>
        <source>its Huffman tables</source>
        <translation>suas tabelas de Huffman</translation>
    </message>
    <message>
        <source>its restart interval</source>
        <translation>seu intervalo de reinício</translation>
    </message>
    <message>
        <source>its scan header</source>
        <translation>seu cabeçalho de varredura</translation>
    </message>
    <message>
        <source>its picture may be decoded with the sample&apos;s settings, not its own</source>
        <translation>a imagem pode ter sido decodificada com as configurações do exemplo, não com as suas</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its picture settings are not the photo&apos;s (no tile of the picture decodes whole with them)</source>
        <translation>a amostra não corresponde a esta foto: as configurações de imagem dela não são as da foto (nenhum bloco da imagem é decodificado por inteiro com elas)</translation>
    </message>
    <message>
        <source>item %1 (%2)</source>
        <translation>item %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is damaged (tile %2 of %3)</source>
        <translation>%1 apresenta danos (bloco %2 de %3)</translation>
    </message>
    <message>
        <source>%1 is damaged (tiles %2 of %3)</source>
        <translation>%1 apresenta danos (blocos %2 de %3)</translation>
    </message>
    <message>
        <source>%1 is damaged or lost</source>
        <translation>%1 apresenta danos ou se perdeu</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 apresenta danos</translation>
    </message>
    <message>
        <source>%1 is saved on its own</source>
        <translation>%1 está em um arquivo à parte</translation>
    </message>
    <message>
        <source>not found in the file: %1</source>
        <translation>o arquivo não contém: %1</translation>
    </message>
    <message>
        <source>sample: %1</source>
        <translation>exemplo: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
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
        <source>Not changed: %1</source>
        <translation>Não alterado: %1</translation>
    </message>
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
