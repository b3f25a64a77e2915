<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>RAIDBuildDialog</name>
    <message>
        <source>RAID Reconstruction</source>
        <translation>Reconstrução de RAID</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Move disks to reconstruct RAID</source>
        <translation>Mova os discos para reconstruir o RAID</translation>
    </message>
    <message>
        <source>Set the disk order as per RAID config</source>
        <translation>Defina a ordem dos discos conforme a config. RAID</translation>
    </message>
    <message>
        <source>RAID Parity Order Map</source>
        <translation>Mapa da ordem de paridade RAID</translation>
    </message>
    <message>
        <source>Auto determine RAID parameters</source>
        <translation>Determinar automaticamente os parâmetros RAID</translation>
    </message>
    <message>
        <source>Successfully rebuilds RAID in most of the cases</source>
        <translation>Reconstrói o RAID na maioria dos casos</translation>
    </message>
    <message>
        <source>Manually select RAID parameters</source>
        <translation>Selecionar manualmente os parâmetros RAID</translation>
    </message>
    <message>
        <source>Choose parameters manually to reconstruct RAID</source>
        <translation>Escolha os parâmetros para reconstruir o RAID</translation>
    </message>
    <message>
        <source>Select Start Sectors</source>
        <translation>Selecionar setores iniciais</translation>
    </message>
    <message>
        <source>Select Strip/Block size</source>
        <translation>Selecionar tamanho de faixa/bloco</translation>
    </message>
    <message>
        <source>Select Parity Order/Rotation</source>
        <translation>Selecionar ordem/rotação de paridade</translation>
    </message>
    <message>
        <source>Select Parity Repetition/Delay</source>
        <translation>Selecionar repetição/atraso de paridade</translation>
    </message>
    <message>
        <source>RAID 6 Type</source>
        <translation>Tipo de RAID 6</translation>
    </message>
    <message>
        <source>Select one or more probable start sectors.</source>
        <translation>Selecione um ou mais setores iniciais prováveis.</translation>
    </message>
    <message>
        <source>Add start sector, if not listed here (Max 32 entries)</source>
        <translation>Adicione um setor inicial se não listado (máx. 32 entradas)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Select one or more block size</source>
        <translation>Selecione um ou mais tamanhos de bloco</translation>
    </message>
    <message>
        <source>Select one or more Parity Order</source>
        <translation>Selecione uma ou mais ordens de paridade</translation>
    </message>
    <message>
        <source>Build RAID</source>
        <translation>Construir RAID</translation>
    </message>
    <message>
        <source>Disk No</source>
        <translation>Nº do disco</translation>
    </message>
    <message>
        <source>Disk Make</source>
        <translation>Marca do disco</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Total de setores</translation>
    </message>
    <message>
        <source>RAID Start Sector</source>
        <translation>Setor inicial do RAID</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Discos</translation>
    </message>
    <message>
        <source>RAID disk order</source>
        <translation>Ordem dos discos RAID</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Não usado</translation>
    </message>
    <message>
        <source>Add disk</source>
        <translation>Adicionar disco</translation>
    </message>
    <message>
        <source>Remove disk</source>
        <translation>Remover disco</translation>
    </message>
    <message>
        <source>Move disk up</source>
        <translation>Mover disco para cima</translation>
    </message>
    <message>
        <source>Move disk down</source>
        <translation>Mover disco para baixo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Start sectors</source>
        <translation>Setores iniciais</translation>
    </message>
    <message>
        <source>Block sizes</source>
        <translation>Tamanhos de bloco</translation>
    </message>
    <message>
        <source>Parity orders</source>
        <translation>Ordens de paridade</translation>
    </message>
    <message>
        <source>Parity delay</source>
        <translation>Atraso de paridade</translation>
    </message>
    <message>
        <source>Start sector</source>
        <translation>Setor inicial</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Left Synchronous (backward dynamic)</source>
        <translation>Esquerda síncrona (reversa dinâmica)</translation>
    </message>
    <message>
        <source>Left Asynchronous (backward)</source>
        <translation>Esquerda assíncrona (reversa)</translation>
    </message>
    <message>
        <source>Right Synchronous (forward dynamic)</source>
        <translation>Direita síncrona (direta dinâmica)</translation>
    </message>
    <message>
        <source>Right Asynchronous (forward)</source>
        <translation>Direita assíncrona (direta)</translation>
    </message>
    <message>
        <source>Raid 6 - Reed Solomon</source>
        <translation>RAID 6 - Reed-Solomon</translation>
    </message>
    <message>
        <source>Missing or Corrupt</source>
        <translation>Ausente ou corrompido</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>Disco RAID</translation>
    </message>
    <message>
        <source>RAID Disk1</source>
        <translation>Disco RAID 1</translation>
    </message>
    <message>
        <source>RAID Disk2</source>
        <translation>Disco RAID 2</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sem nome</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Unable to add more sectors.
Max entries added.</source>
        <translation>Não é possível adicionar mais setores.
Máximo atingido.</translation>
    </message>
    <message>
        <source>The disk of row %1 cannot be read.</source>
        <translation>O disco da linha %1 não pode ser lido.</translation>
    </message>
    <message>
        <source>The RAID start sector of row %1 is not a sector number.</source>
        <translation>O setor inicial RAID da linha %1 não é um número de setor.</translation>
    </message>
    <message>
        <source>Select at least 2 disks to Build RAID.</source>
        <translation>Selecione pelo menos 2 discos para construir o RAID.</translation>
    </message>
    <message>
        <source>Select at least 3 disks to Build RAID.
Add 'Missing or Corrupt' Disk to replace a failed disk.</source>
        <translation>Selecione pelo menos 3 discos para construir o RAID.
Adicione um disco "Ausente ou corrompido" para substituir um disco com falha.</translation>
    </message>
    <message>
        <source>Select at least 4 disks to Build RAID.
Add 'Missing or Corrupt' Disk to replace a failed disk.</source>
        <translation>Selecione pelo menos 4 discos para construir o RAID.
Adicione um disco "Ausente ou corrompido" para substituir um disco com falha.</translation>
    </message>
    <message>
        <source>Select at least one block size.</source>
        <translation>Selecione pelo menos um tamanho de bloco.</translation>
    </message>
    <message>
        <source>Select at least one parity order.</source>
        <translation>Selecione pelo menos uma ordem de paridade.</translation>
    </message>
    <message>
        <source>Select at least one sector size.</source>
        <translation>Selecione pelo menos um setor inicial.</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Ausente</translation>
    </message>
</context>
<context>
    <name>RAIDMainPageWdgt</name>
    <message>
        <source>RAID Recovery</source>
        <translation>Recuperação de RAID</translation>
    </message>
    <message>
        <source>Recover data from RAID 0, RAID 5 and RAID 6. Connect the storage drives of the RAID configuration to your computer without the RAID Controller card and proceed with recovery process.</source>
        <translation>Recupere dados de RAID 0, RAID 5 e RAID 6. Conecte as unidades do RAID ao computador sem a placa controladora RAID e prossiga com a recuperação.</translation>
    </message>
</context>
<context>
    <name>RAIDProcessDialog</name>
    <message>
        <source>Select Constructed RAID</source>
        <translation>Selecionar RAID construído</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Scanning RAID Drives</source>
        <translation>Verificando unidades RAID</translation>
    </message>
    <message>
        <source>Show Volume List</source>
        <translation>Mostrar volumes</translation>
    </message>
    <message>
        <source>Create Virtual RAID Drive</source>
        <translation>Criar unidade RAID virtual</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Searching RAID Partitions...</source>
        <translation>Procurando partições RAID...</translation>
    </message>
    <message>
        <source>Lab Services</source>
        <translation>Serviços de laboratório</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Parity Order</source>
        <translation>Ordem de paridade</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>Bloco</translation>
    </message>
    <message>
        <source>Result number</source>
        <translation>Número do resultado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Scanning for RAID Partitions</source>
        <translation>Procurando partições RAID</translation>
    </message>
    <message>
        <source>Partitions found</source>
        <translation>Partições encontradas</translation>
    </message>
    <message>
        <source>HDD Order</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>Select probable RAID reconstruction from above list and click 'Show Volume List' button. You can select only one list at a time.</source>
        <translation>Escolha acima a reconstrução RAID provável e clique em "Mostrar volumes". Só é possível escolher uma lista por vez.</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>Informação importante</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>Sem paridade</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>No RAID Partitions found based on given parameters.</source>
        <translation>Nenhuma partição RAID encontrada com esses parâmetros.</translation>
    </message>
    <message>
        <source>It is recommended to avail 'Lab Services' for data recovery from your RAID.</source>
        <translation>Recomendamos os "Serviços de laboratório" para recuperar os dados do seu RAID.</translation>
    </message>
    <message>
        <source>Build RAID</source>
        <translation>Construir RAID</translation>
    </message>
    <message>
        <source>Try again by providing different set of parameters.</source>
        <translation>Tente novamente com outros parâmetros.</translation>
    </message>
    <message>
        <source>No RAID Partitions found. Create virtual RAID hard drive to search for lost partitions.</source>
        <translation>Nenhuma partição RAID encontrada. Crie uma unidade RAID virtual para procurar partições perdidas.</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>A verificação não poderá ser retomada a partir deste ponto.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>Deseja interromper a verificação?</translation>
    </message>
    <message>
        <source>Abort Process</source>
        <translation>Interromper processo</translation>
    </message>
    <message>
        <source>Select RAID</source>
        <translation>Selecionar RAID</translation>
    </message>
    <message>
        <source>Select RAID from the list to proceed.</source>
        <translation>Selecione um RAID da lista para continuar.</translation>
    </message>
    <message>
        <source>Do you want to go back to reconstruct RAID again with new parameters ?</source>
        <translation>Deseja voltar para reconstruir o RAID com novos parâmetros?</translation>
    </message>
    <message>
        <source>Reconstruct RAID</source>
        <translation>Reconstruir RAID</translation>
    </message>
</context>
<context>
    <name>RAIDRecovery</name>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Select Partition</source>
        <translation>Selecionar partição</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files. If your partition is not listed below, select Physical Disk and click 'Scan' to search for lost partition.</source>
        <translation>Selecione uma partição para verificar e recuperar. Se não estiver listada, escolha o disco físico e clique em "Scan".</translation>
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
        <source>Reconstruct RAID</source>
        <translation>Reconstruir RAID</translation>
    </message>
    <message>
        <source>Load Reconstructed RAID</source>
        <translation>Carregar RAID reconstruído</translation>
    </message>
    <message>
        <source>Media Name</source>
        <translation>Nome da mídia</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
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
        <source>File System</source>
        <translation>Sistema de arquivos</translation>
    </message>
    <message>
        <source>Disk No</source>
        <translation>Nº do disco</translation>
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
        <source>Source kind</source>
        <translation>Tipo de origem</translation>
    </message>
    <message>
        <source>Source count</source>
        <translation>Número de origens</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disco físico</translation>
    </message>
    <message>
        <source>Virtual Drive</source>
        <translation>Unidade virtual</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Atualizando a lista de unidades, aguarde...</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Atualizando</translation>
    </message>
</context>
<context>
    <name>RaidSearch</name>
    <message>
        <source>At most %1 disks can be searched.</source>
        <translation>É possível pesquisar no máximo %1 discos.</translation>
    </message>
    <message>
        <source>Block size %1 KB is not possible.</source>
        <translation>Um tamanho de bloco de %1 KB não é possível.</translation>
    </message>
    <message>
        <source>Left Asynchronous</source>
        <translation>Esquerda assíncrona</translation>
    </message>
    <message>
        <source>Left Synchronous</source>
        <translation>Esquerda síncrona</translation>
    </message>
    <message>
        <source>Parity order %1 is not known.</source>
        <translation>A ordem de paridade %1 é desconhecida.</translation>
    </message>
    <message>
        <source>RAID %1 cannot be rebuilt with %2 missing disks.</source>
        <translation>O RAID %1 não pode ser reconstruído com %2 discos ausentes.</translation>
    </message>
    <message>
        <source>RAID level %1 cannot be rebuilt.</source>
        <translation>O nível RAID %1 não pode ser reconstruído.</translation>
    </message>
    <message>
        <source>Right Asynchronous</source>
        <translation>Direita assíncrona</translation>
    </message>
    <message>
        <source>Right Synchronous</source>
        <translation>Direita síncrona</translation>
    </message>
    <message>
        <source>Select at least %1 disks to Build RAID.</source>
        <translation>Selecione pelo menos %1 discos para montar o RAID.</translation>
    </message>
    <message>
        <source>Select at most %1 start sectors.</source>
        <translation>Selecione no máximo %1 setores iniciais.</translation>
    </message>
    <message>
        <source>Select at most 16 block sizes.</source>
        <translation>Selecione no máximo 16 tamanhos de bloco.</translation>
    </message>
    <message>
        <source>Start sector %1 is not possible.</source>
        <translation>O setor inicial %1 não é possível.</translation>
    </message>
    <message>
        <source>The member order does not fit the disks.</source>
        <translation>A ordem dos membros não corresponde aos discos.</translation>
    </message>
    <message>
        <source>The parity delay must be 1 to 32.</source>
        <translation>O atraso de paridade deve estar entre 1 e 32.</translation>
    </message>
    <message>
        <source>The search stops after %1 candidates; %2 were not tried. Select fewer parameters to try them.</source>
        <translation>A pesquisa para após %1 candidatos; %2 não foram testados. Selecione menos parâmetros para testá-los.</translation>
    </message>
    <message>
        <source>The search was stopped after %1 of %2 candidates.</source>
        <translation>A pesquisa foi interrompida após %1 de %2 candidatos.</translation>
    </message>
</context>
<context>
    <name>RaidDetection</name>
    <message>
        <source>No RAID Partitions found based on given parameters.</source>
        <translation>Nenhuma partição RAID encontrada com os parâmetros informados.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrompido.</translation>
    </message>
    <message>
        <source>The member order does not fit the disks.</source>
        <translation>A ordem dos membros não corresponde aos discos.</translation>
    </message>
    <message>
        <source>Virtual RAID</source>
        <translation>RAID virtual</translation>
    </message>
    <message>
        <source>Dynamic volumes</source>
        <translation>Volumes dinâmicos</translation>
    </message>
    <message>
        <source>No member holds a dynamic-disk header.</source>
        <translation>Nenhum membro contém um cabeçalho de disco dinâmico.</translation>
    </message>
    <message>
        <source>The dynamic-disk database cannot be read.</source>
        <translation>Não é possível ler o banco de dados do disco dinâmico.</translation>
    </message>
    <message>
        <source>The dynamic-disk database is incomplete.</source>
        <translation>O banco de dados do disco dinâmico está incompleto.</translation>
    </message>
    <message>
        <source>The dynamic-disk database lists %1 disks for %2 members.</source>
        <translation>O banco de dados do disco dinâmico lista %1 discos para %2 membros.</translation>
    </message>
</context>
</TS>
