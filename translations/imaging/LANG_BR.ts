<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>CreateImageWdgt</name>
    <message>
        <source>Create Image</source>
        <translation>Criar imagem</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Discos físicos</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>Unidades conectadas</translation>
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
        <source>Temperature: </source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>Health: Good</source>
        <translation>Saúde: boa</translation>
    </message>
    <message>
        <source>Health: Bad</source>
        <translation>Saúde: ruim</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Atualizando a lista de unidades, aguarde...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Atualizando unidades</translation>
    </message>
    <message>
        <source>Choose a source to create an image.</source>
        <translation>Escolha uma origem para criar uma imagem.</translation>
    </message>
    <message>
        <source>Creating Media Image to Save</source>
        <translation>Salvar a imagem da mídia</translation>
    </message>
    <message>
        <source>Check File Path</source>
        <translation>Verifique o caminho do arquivo</translation>
    </message>
    <message>
        <source>Exceeded limit of file name or file location.</source>
        <translation>O nome ou o local do arquivo excede o limite.</translation>
    </message>
    <message>
        <source>Please use short file name or file location to create image.</source>
        <translation>Use um nome ou local de arquivo mais curto para criar a imagem.</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>Destino inválido</translation>
    </message>
    <message>
        <source>You are trying to save the image on the disk being imaged. Select a different disk to proceed.</source>
        <translation>Você está tentando salvar a imagem no disco do qual ela está sendo criada. Selecione outro disco para continuar.</translation>
    </message>
    <message>
        <source>You are trying to save the image on the same partition. Select a different partition to proceed.</source>
        <translation>Você está tentando salvar a imagem na mesma partição. Selecione outra partição para continuar.</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>Espaço insuficiente</translation>
    </message>
    <message>
        <source>Insufficient space at selected destination path.</source>
        <translation>Espaço insuficiente no caminho de destino selecionado.</translation>
    </message>
    <message>
        <source>Required Space: </source>
        <translation>Espaço necessário: </translation>
    </message>
    <message>
        <source>Available Space: </source>
        <translation>Espaço disponível: </translation>
    </message>
    <message>
        <source>The selected folder cannot be written. Select a different folder.</source>
        <translation>Não é possível gravar na pasta selecionada. Selecione outra pasta.</translation>
    </message>
</context>
<context>
    <name>ImageCreationWdgt</name>
    <message>
        <source>Physical Disk:</source>
        <translation>Disco físico:</translation>
    </message>
    <message>
        <source>CD:</source>
        <translation>CD:</translation>
    </message>
    <message>
        <source>Local Disk:</source>
        <translation>Disco local:</translation>
    </message>
    <message>
        <source>Removable Disk:</source>
        <translation>Disco removível:</translation>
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
        <source>Creating Image</source>
        <translation>Criando imagem</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>Recuperar da imagem</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>Selecione uma imagem para verificar e recuperar arquivos.</translation>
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
        <source>Created image</source>
        <translation>Imagem criada</translation>
    </message>
    <message>
        <source>Source number</source>
        <translation>Número da origem</translation>
    </message>
    <message>
        <source>Disk:</source>
        <translation>Disco:</translation>
    </message>
    <message>
        <source>Start Sector:</source>
        <translation>Setor inicial:</translation>
    </message>
    <message>
        <source>End Sector:</source>
        <translation>Setor final:</translation>
    </message>
    <message>
        <source>Imaging in progress</source>
        <translation>Criação da imagem em andamento</translation>
    </message>
    <message>
        <source>Saving image at: </source>
        <translation>Salvando a imagem em: </translation>
    </message>
    <message>
        <source>Imaging process cannot be resumed from the current stage.</source>
        <translation>A criação da imagem não poderá ser retomada a partir desta etapa.</translation>
    </message>
    <message>
        <source>Do you wish to abort the imaging process?</source>
        <translation>Deseja cancelar a criação da imagem?</translation>
    </message>
    <message>
        <source>Abort Imaging</source>
        <translation>Cancelar criação da imagem</translation>
    </message>
    <message>
        <source>Image saved at: </source>
        <translation>Imagem salva em: </translation>
    </message>
    <message>
        <source>Imaging Failed</source>
        <translation>Falha ao criar a imagem</translation>
    </message>
    <message>
        <source>The image could not be created.</source>
        <translation>Não foi possível criar a imagem.</translation>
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
        <source>Invalid Image</source>
        <translation>Imagem inválida</translation>
    </message>
    <message>
        <source>Undefined Image Format</source>
        <translation>Formato de imagem indefinido</translation>
    </message>
</context>
<context>
    <name>ImageDeepScanFrame</name>
    <message>
        <source>Deep Scan</source>
        <translation>Análise profunda</translation>
    </message>
    <message>
        <source>Enable in case of a severe corruption for a thorough scan</source>
        <translation>Ative em caso de corrupção grave para uma verificação completa</translation>
    </message>
</context>
<context>
    <name>RecoveryFromImage</name>
    <message>
        <source>Recover From Image</source>
        <translation>Recuperar da imagem</translation>
    </message>
    <message>
        <source>Add image to the list</source>
        <translation>Adicionar imagem à lista</translation>
    </message>
    <message>
        <source>Remove image from the list</source>
        <translation>Remover imagem da lista</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>Selecione uma imagem para verificar e recuperar arquivos.</translation>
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
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Start sector</source>
        <translation>Setor inicial</translation>
    </message>
    <message>
        <source>Image kind</source>
        <translation>Tipo de imagem</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Arquivo de imagem</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Sistema de arquivos</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Please select a valid image (*.img) file that is created by Veltran Data Recovery.</source>
        <translation>Selecione um arquivo de imagem (*.img) válido criado pelo Veltran Data Recovery.</translation>
    </message>
    <message>
        <source>Please select a valid image (*.img) file that is created by Veltran Zudev Ororudod.</source>
        <translation>Selecione um arquivo de imagem (*.img) válido criado pelo Veltran Zudev Ororudod.</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>Imagem inválida</translation>
    </message>
    <message>
        <source>It is not a valid image file.</source>
        <translation>Não é um arquivo de imagem válido.</translation>
    </message>
    <message>
        <source>Undefined Image Format</source>
        <translation>Formato de imagem indefinido</translation>
    </message>
    <message>
        <source>There is no image to scan. Add an image to the list first.</source>
        <translation>Não há imagem para verificar. Adicione primeiro uma imagem à lista.</translation>
    </message>
</context>
<context>
    <name>SelectRegionDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Select Starting &amp;amp; Ending Sector OR Select Range on Scale below.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Selecione os setores inicial e final OU um intervalo na escala abaixo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Starting Sector</source>
        <translation>Setor inicial</translation>
    </message>
    <message>
        <source>Ending Sector</source>
        <translation>Setor final</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SelectRegionDlg</name>
    <message>
        <source>Select Disk Segment</source>
        <translation>Selecionar segmento do disco</translation>
    </message>
    <message>
        <source>Invalid range selected.</source>
        <translation>Intervalo selecionado inválido.</translation>
    </message>
    <message>
        <source>In case of invalid range, complete sectors will be selected by default.</source>
        <translation>Em caso de intervalo inválido, todos os setores serão selecionados por padrão.</translation>
    </message>
</context>
</TS>
