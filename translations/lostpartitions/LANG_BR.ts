<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>FindInfoDialog</name>
    <message>
        <source>Select Folder to find Virtual Machine Image file.</source>
        <translation>Selecione uma pasta para procurar imagens de máquinas virtuais.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Find Image</source>
        <translation>Localizar imagem</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>Escolher local</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>the file is not there</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>it is not a readable virtual disk</source>
        <translation>não é um disco virtual legível</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sem nome</translation>
    </message>
    <message>
        <source>Searching Partitions</source>
        <translation>Procurando partições</translation>
    </message>
    <message>
        <source>Select Partition</source>
        <translation>Selecionar partição</translation>
    </message>
    <message>
        <source>Searched Lost Partition History</source>
        <translation>Histórico de partições perdidas pesquisadas</translation>
    </message>
    <message>
        <source>Search Lost Partitions</source>
        <translation>Procurar partições perdidas</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files.</source>
        <translation>Selecione a partição para verificar e recuperar arquivos.</translation>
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
        <source>Disk Size: </source>
        <translation>Tamanho do disco: </translation>
    </message>
    <message>
        <source>Extensive Partition Search</source>
        <translation>Pesquisa completa de partições</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Clique aqui</translation>
    </message>
    <message>
        <source>If you can't find the desired search results, click on 'Deep Scan' to run more thorough scan.</source>
        <translation>Se não encontrar os resultados desejados, clique em 'Análise profunda' para uma verificação mais completa.</translation>
    </message>
    <message>
        <source>If you can't find the desired search results, click on 'Extensive Partition Search' to run more thorough scan.</source>
        <translation>Se não encontrar os resultados desejados, clique em 'Pesquisa completa de partições' para uma pesquisa mais completa.</translation>
    </message>
    <message>
        <source>Enable in case of a severe corruption for a thorough scan</source>
        <translation>Ative em caso de corrupção grave para uma verificação completa</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Análise profunda</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Espécie</translation>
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
        <source>Start Sector</source>
        <translation>Setor inicial</translation>
    </message>
    <message>
        <source>Partitions</source>
        <translation>Partições</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>Número da unidade</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>Tipo de entrada</translation>
    </message>
    <message>
        <source>Lost Partitions Found: </source>
        <translation>Partições perdidas encontradas: </translation>
    </message>
    <message>
        <source>Selected RAID Disk: </source>
        <translation>Disco RAID selecionado: </translation>
    </message>
    <message>
        <source>Selected Virtual Disk: </source>
        <translation>Disco virtual selecionado: </translation>
    </message>
    <message>
        <source>Selected Disk Image: </source>
        <translation>Imagem de disco selecionada: </translation>
    </message>
    <message>
        <source>Selected Disk: </source>
        <translation>Disco selecionado: </translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Disco virtual</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partição</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>Disco RAID</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>Disco local</translation>
    </message>
    <message>
        <source>Total Lost/Deleted Partitions Found: </source>
        <translation>Total de partições perdidas/excluídas encontradas: </translation>
    </message>
    <message>
        <source>If the desired partition is not visible, run 'Extensive Partition Search'.</source>
        <translation>Se a partição desejada não estiver visível, execute a 'Pesquisa completa de partições'.</translation>
    </message>
    <message>
        <source>Search Complete</source>
        <translation>Pesquisa concluída</translation>
    </message>
    <message>
        <source>Process to search lost partitions completed.</source>
        <translation>A pesquisa de partições perdidas foi concluída.</translation>
    </message>
    <message>
        <source>Search Aborted</source>
        <translation>Pesquisa cancelada</translation>
    </message>
    <message>
        <source>Process to search lost partitions aborted.</source>
        <translation>A pesquisa de partições perdidas foi cancelada.</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>Cancelar verificação</translation>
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
        <source>Choose a partition to scan for data.</source>
        <translation>Escolha uma partição para verificar dados.</translation>
    </message>
    <message>
        <source>Load Scan</source>
        <translation>Carregar verificação</translation>
    </message>
    <message>
        <source>Lost Partitions Scan Information</source>
        <translation>Informações de verificação de partições perdidas</translation>
    </message>
    <message>
        <source>Veltran Data Recovery Scan</source>
        <translation>Verificação do Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Save Scan</source>
        <translation>Salvar verificação</translation>
    </message>
    <message>
        <source>Scan Saved</source>
        <translation>Verificação salva</translation>
    </message>
    <message>
        <source>Lost Partitions Scan Information is saved successfully.</source>
        <translation>As informações de verificação de partições perdidas foram salvas.</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Salvar as informações de verificação de partições perdidas?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Clique em Sim se quiser retomar a recuperação mais tarde.</translation>
    </message>
</context>
<context>
    <name>LostVolumeSearchWdgt</name>
    <message>
        <source>Go back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>Selecionar disco</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Discos físicos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Choose a source to search for volumes.</source>
        <translation>Escolha uma origem para procurar volumes.</translation>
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
        <translation>Atualizando unidade</translation>
    </message>
</context>
<context>
    <name>OnlineNASRecoveryWdgt</name>
    <message>
        <source>Recover NAS Online</source>
        <translation>Recuperar NAS online</translation>
    </message>
</context>
<context>
    <name>VirtualMachineDriveWindow</name>
    <message>
        <source>Select Partition</source>
        <translation>Selecionar partição</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files.</source>
        <translation>Selecione a partição para verificar e recuperar arquivos.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Sistema de arquivos</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Partitions</source>
        <translation>Partições</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>Número da unidade</translation>
    </message>
    <message>
        <source>Drive type</source>
        <translation>Tipo de unidade</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>Tipo de entrada</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Invalid File</source>
        <translation>Arquivo inválido</translation>
    </message>
    <message>
        <source>Invalid or corrupted virtual machine image. Select a valid image to recover data.</source>
        <translation>Imagem de máquina virtual inválida ou corrompida. Selecione uma imagem válida para recuperar dados.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinâmico</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Estático</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixo</translation>
    </message>
    <message>
        <source>APFS Disk</source>
        <translation>Disco APFS</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partição</translation>
    </message>
    <message>
        <source>Corrupt Image</source>
        <translation>Imagem corrompida</translation>
    </message>
    <message>
        <source>Corrupt Virtual Machine image.</source>
        <translation>Imagem de máquina virtual corrompida.</translation>
    </message>
    <message>
        <source>Select virtual disk and click 'Scan' to search for lost partitions.</source>
        <translation>Selecione o disco virtual e clique em 'Verificar' para procurar partições perdidas.</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Disco virtual</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disco físico</translation>
    </message>
    <message>
        <source>Choose a partition to scan for data.</source>
        <translation>Escolha uma partição para verificar dados.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem nome</translation>
    </message>
    <message>
        <source>VMware</source>
        <translation>VMware</translation>
    </message>
    <message>
        <source>VirtualBox</source>
        <translation>VirtualBox</translation>
    </message>
    <message>
        <source>VirtualPC</source>
        <translation>VirtualPC</translation>
    </message>
    <message>
        <source>Hyper-V</source>
        <translation>Hyper-V</translation>
    </message>
</context>
<context>
    <name>VirtualMachineWindow</name>
    <message>
        <source>Virtual Machine Recovery</source>
        <translation>Recuperação de máquinas virtuais</translation>
    </message>
    <message>
        <source>Select the virtual machine image (VMDK, VDI, VHD, VHDX) to recover data.</source>
        <translation>Selecione a imagem da máquina virtual (VMDK, VDI, VHD, VHDX) para recuperar dados.</translation>
    </message>
    <message>
        <source>Add an image to the list</source>
        <translation>Adicionar uma imagem à lista</translation>
    </message>
    <message>
        <source>Remove an image from the list</source>
        <translation>Remover uma imagem da lista</translation>
    </message>
    <message>
        <source>Find VM Image</source>
        <translation>Localizar imagem de VM</translation>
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
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Virtual machine images</source>
        <translation>Imagens de máquinas virtuais</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>Tipo de imagem</translation>
    </message>
    <message>
        <source>Image path</source>
        <translation>Caminho da imagem</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>VM Images(*.vmdk *.vdi *.vhd *.vhdx)</source>
        <translation>Imagens de VM(*.vmdk *.vdi *.vhd *.vhdx)</translation>
    </message>
    <message>
        <source>Select VM image</source>
        <translation>Selecionar imagem de VM</translation>
    </message>
    <message>
        <source>Select a listed VM image to mount.</source>
        <translation>Selecione uma imagem de VM da lista para montar.</translation>
    </message>
    <message>
        <source>Alternatively, click '+' to add a VM image to the list.</source>
        <translation>Ou clique em '+' para adicionar uma imagem de VM à lista.</translation>
    </message>
    <message>
        <source>Select path</source>
        <translation>Selecionar caminho</translation>
    </message>
    <message>
        <source>Select a path to search for VM image files.</source>
        <translation>Selecione um caminho para procurar arquivos de imagem de VM.</translation>
    </message>
    <message>
        <source>Selected folder: </source>
        <translation>Pasta selecionada: </translation>
    </message>
    <message>
        <source>Searching in: </source>
        <translation>Procurando em: </translation>
    </message>
    <message>
        <source>No VM Image Found</source>
        <translation>Nenhuma imagem de VM encontrada</translation>
    </message>
    <message>
        <source>No Virtual Machine Image found in the selected folder.</source>
        <translation>Nenhuma imagem de máquina virtual foi encontrada na pasta selecionada.</translation>
    </message>
    <message>
        <source>Abort Search</source>
        <translation>Cancelar pesquisa</translation>
    </message>
    <message>
        <source>Search process cannot be resumed from the current stage.</source>
        <translation>A pesquisa não poderá ser retomada a partir desta etapa.</translation>
    </message>
    <message>
        <source>Do you wish to abort the process?</source>
        <translation>Deseja cancelar o processo?</translation>
    </message>
</context>
<context>
    <name>ThreadForSearchVolume</name>
    <message>
        <source>Std Vol </source>
        <translation>Vol pad </translation>
    </message>
    <message>
        <source>Adv Vol </source>
        <translation>Vol av </translation>
    </message>
    <message>
        <source>HFS+ Vol </source>
        <translation>Vol HFS+ </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Reading Sector</source>
        <translation>Lendo o setor</translation>
    </message>
    <message>
        <source>Reading Sector </source>
        <translation>Lendo o setor </translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
</context>
</TS>
