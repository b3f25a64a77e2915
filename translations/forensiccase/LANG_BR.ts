<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>FindFileByHashWdgt</name>
    <message>
        <source>Search stopped.</source>
        <translation>Pesquisa interrompida.</translation>
    </message>
    <message>
        <source>%1 files hashed, %2 found.</source>
        <translation>%1 arquivos com hash, %2 encontrados.</translation>
    </message>
    <message>
        <source>%1 files could not be read.</source>
        <translation>%1 arquivos não puderam ser lidos.</translation>
    </message>
    <message>
        <source>Find File By Hash</source>
        <translation>Localizar arquivo por hash</translation>
    </message>
    <message>
        <source>Find Files if we give hash values as input.</source>
        <translation>Localiza arquivos a partir dos hashes informados.</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>Pesquisar em</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>Hash values</source>
        <translation>Valores de hash</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
        <source>Files found</source>
        <translation>Arquivos encontrados</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Enter one %1 value in hexadecimal per line.</source>
        <translation>Digite um valor %1 em hexadecimal por linha.</translation>
    </message>
    <message>
        <source>Choose a folder to search in.</source>
        <translation>Escolha uma pasta para pesquisar.</translation>
    </message>
    <message>
        <source>Searching. Please wait...</source>
        <translation>Pesquisando. Aguarde...</translation>
    </message>
</context>
<context>
    <name>ForensicDiskImageWdgt</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Select Source</source>
        <translation>Selecionar origem</translation>
    </message>
    <message>
        <source>Select a disk or volume from the list below to recover data.</source>
        <translation>Escolha abaixo um disco ou volume para recuperar dados.</translation>
    </message>
    <message>
        <source>Scan for lost partitions</source>
        <translation>Procurar partições perdidas</translation>
    </message>
    <message>
        <source>Raw Recovery on disk image</source>
        <translation>Recuperação bruta na imagem de disco</translation>
    </message>
    <message>
        <source>Search and list all the lost or deleted volumes in the disk image.</source>
        <translation>Procura e lista todos os volumes perdidos ou excluídos da imagem de disco.</translation>
    </message>
    <message>
        <source>Perform a file signature based scan on all the sectors of disk image.</source>
        <translation>Verificação por assinatura de arquivo em todos os setores da imagem de disco.</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Origens</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Sistema de arquivos</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Source number</source>
        <translation>Número da origem</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>Tipo de origem</translation>
    </message>
    <message>
        <source>Choose a source to search for volumes.</source>
        <translation>Escolha uma origem para procurar volumes.</translation>
    </message>
</context>
<context>
    <name>ForensicLoadImageWdgt</name>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Carregar caso</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>Selecione uma imagem para verificar e recuperar arquivos.</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Informações do arquivo</translation>
    </message>
    <message>
        <source>Select Forensic Image</source>
        <translation>Selecionar imagem forense</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Select forensic image for data recovery</source>
        <translation>Escolher imagem forense para recuperação</translation>
    </message>
    <message>
        <source>Remove image from the list</source>
        <translation>Remover imagem da lista</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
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
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Image number</source>
        <translation>Número da imagem</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Não usado</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Arquivo de imagem</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>Imagem inválida</translation>
    </message>
    <message>
        <source>Scanning will not be processed due to the selected file being invalid or corrupted.</source>
        <translation>A verificação não será feita porque o arquivo escolhido é inválido ou está corrompido.</translation>
    </message>
    <message>
        <source>Selected Forensic Image is already added in the list.</source>
        <translation>A imagem forense escolhida já está na lista.</translation>
    </message>
    <message>
        <source>Unsupported or corrupted image format.</source>
        <translation>Formato de imagem incompatível ou corrompido.</translation>
    </message>
    <message>
        <source>Invalid or corrupted image.</source>
        <translation>Imagem inválida ou corrompida.</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Nome da aquisição</translation>
    </message>
    <message>
        <source>Acquisition Path</source>
        <translation>Caminho da aquisição</translation>
    </message>
    <message>
        <source>Acquisition Format</source>
        <translation>Formato de aquisição</translation>
    </message>
    <message>
        <source>Analyzing forensic image. Please wait...</source>
        <translation>Analisando a imagem forense. Aguarde...</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>Analisando</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>Número do caso</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>Número da evidência</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>Nome do examinador</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>Descrição única</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Acquisition Date</source>
        <translation>Data de aquisição</translation>
    </message>
    <message>
        <source>MD5 Hash</source>
        <translation>Hash MD5</translation>
    </message>
    <message>
        <source>SHA1 Hash</source>
        <translation>Hash SHA1</translation>
    </message>
    <message>
        <source>System Date</source>
        <translation>Data do sistema</translation>
    </message>
    <message>
        <source>Operating System Used</source>
        <translation>Sistema operacional usado</translation>
    </message>
    <message>
        <source>Software Name</source>
        <translation>Nome do software</translation>
    </message>
    <message>
        <source>Fragments Count</source>
        <translation>Número de fragmentos</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Versão do software</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Setores</translation>
    </message>
    <message>
        <source>Bytes Per Sector</source>
        <translation>Bytes por setor</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Tipo de mídia</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Device Label</source>
        <translation>Rótulo do dispositivo</translation>
    </message>
    <message>
        <source>Password hash</source>
        <translation>Hash da senha</translation>
    </message>
    <message>
        <source>Process Identifier</source>
        <translation>Identificador do processo</translation>
    </message>
    <message>
        <source>Extents of Memory Acquired</source>
        <translation>Extensões de memória adquiridas</translation>
    </message>
    <message>
        <source>Image Status</source>
        <translation>Status da imagem</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Número do modelo</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Nome da imagem</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Setor inicial</translation>
    </message>
    <message>
        <source>End Sector</source>
        <translation>Setor final</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Sistema de arquivos</translation>
    </message>
    <message>
        <source>AccessData FTK Imager</source>
        <translation>AccessData FTK Imager</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disco físico</translation>
    </message>
    <message>
        <source>Removable Disk</source>
        <translation>Disco removível</translation>
    </message>
</context>
<context>
    <name>VerifyImageByHashWdgt</name>
    <message>
        <source>Verify Case Image</source>
        <translation>Verificar imagem do caso</translation>
    </message>
    <message>
        <source>Verify case image if we give hash value as input.</source>
        <translation>Verifica a imagem do caso com um valor de hash informado.</translation>
    </message>
    <message>
        <source>Case image</source>
        <translation>Imagem do caso</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>Hash value</source>
        <translation>Valor de hash</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Enter the image's %1 value in hexadecimal.</source>
        <translation>Digite o valor %1 da imagem em hexadecimal.</translation>
    </message>
    <message>
        <source>Unsupported or corrupted image format.</source>
        <translation>Formato de imagem incompatível ou corrompido.</translation>
    </message>
    <message>
        <source>Verifying the case image. Please wait...</source>
        <translation>Verificando a imagem do caso. Aguarde...</translation>
    </message>
    <message>
        <source>Verification stopped.</source>
        <translation>Verificação interrompida.</translation>
    </message>
    <message>
        <source>The image could not be verified: %1</source>
        <translation>Não foi possível verificar a imagem: %1</translation>
    </message>
    <message>
        <source>Verified: the image's %1 value matches.
%2</source>
        <translation>Verificada: o valor %1 da imagem confere.
%2</translation>
    </message>
    <message>
        <source>Not verified: the image's %1 value is different.
%2</source>
        <translation>Não verificada: o valor %1 da imagem é diferente.
%2</translation>
    </message>
</context>
</TS>
