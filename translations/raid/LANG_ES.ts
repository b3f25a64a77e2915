<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>RAIDBuildDialog</name>
    <message>
        <source>RAID Reconstruction</source>
        <translation>Reconstrucción de RAID</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Move disks to reconstruct RAID</source>
        <translation>Mueva los discos para reconstruir el RAID</translation>
    </message>
    <message>
        <source>Set the disk order as per RAID config</source>
        <translation>Establezca el orden de discos según la config. RAID</translation>
    </message>
    <message>
        <source>RAID Parity Order Map</source>
        <translation>Mapa del orden de paridad RAID</translation>
    </message>
    <message>
        <source>Auto determine RAID parameters</source>
        <translation>Determinar automáticamente los parámetros RAID</translation>
    </message>
    <message>
        <source>Successfully rebuilds RAID in most of the cases</source>
        <translation>Reconstruye el RAID en la mayoría de los casos</translation>
    </message>
    <message>
        <source>Manually select RAID parameters</source>
        <translation>Seleccionar manualmente los parámetros RAID</translation>
    </message>
    <message>
        <source>Choose parameters manually to reconstruct RAID</source>
        <translation>Elija los parámetros para reconstruir el RAID</translation>
    </message>
    <message>
        <source>Select Start Sectors</source>
        <translation>Seleccionar sectores iniciales</translation>
    </message>
    <message>
        <source>Select Strip/Block size</source>
        <translation>Seleccionar tamaño de franja/bloque</translation>
    </message>
    <message>
        <source>Select Parity Order/Rotation</source>
        <translation>Seleccionar orden/rotación de paridad</translation>
    </message>
    <message>
        <source>Select Parity Repetition/Delay</source>
        <translation>Seleccionar repetición/retardo de paridad</translation>
    </message>
    <message>
        <source>RAID 6 Type</source>
        <translation>Tipo de RAID 6</translation>
    </message>
    <message>
        <source>Select one or more probable start sectors.</source>
        <translation>Seleccione uno o más sectores iniciales probables.</translation>
    </message>
    <message>
        <source>Add start sector, if not listed here (Max 32 entries)</source>
        <translation>Añada un sector inicial si no aparece (máx. 32 entradas)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Select one or more block size</source>
        <translation>Seleccione uno o más tamaños de bloque</translation>
    </message>
    <message>
        <source>Select one or more Parity Order</source>
        <translation>Seleccione uno o más órdenes de paridad</translation>
    </message>
    <message>
        <source>Build RAID</source>
        <translation>Construir RAID</translation>
    </message>
    <message>
        <source>Disk No</source>
        <translation>N.º de disco</translation>
    </message>
    <message>
        <source>Disk Make</source>
        <translation>Marca del disco</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Sectores totales</translation>
    </message>
    <message>
        <source>RAID Start Sector</source>
        <translation>Sector inicial del RAID</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Discos</translation>
    </message>
    <message>
        <source>RAID disk order</source>
        <translation>Orden de discos RAID</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Sin usar</translation>
    </message>
    <message>
        <source>Add disk</source>
        <translation>Añadir disco</translation>
    </message>
    <message>
        <source>Remove disk</source>
        <translation>Quitar disco</translation>
    </message>
    <message>
        <source>Move disk up</source>
        <translation>Subir disco</translation>
    </message>
    <message>
        <source>Move disk down</source>
        <translation>Bajar disco</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Start sectors</source>
        <translation>Sectores iniciales</translation>
    </message>
    <message>
        <source>Block sizes</source>
        <translation>Tamaños de bloque</translation>
    </message>
    <message>
        <source>Parity orders</source>
        <translation>Órdenes de paridad</translation>
    </message>
    <message>
        <source>Parity delay</source>
        <translation>Retardo de paridad</translation>
    </message>
    <message>
        <source>Start sector</source>
        <translation>Sector inicial</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Left Synchronous (backward dynamic)</source>
        <translation>Izquierda síncrona (hacia atrás dinámica)</translation>
    </message>
    <message>
        <source>Left Asynchronous (backward)</source>
        <translation>Izquierda asíncrona (hacia atrás)</translation>
    </message>
    <message>
        <source>Right Synchronous (forward dynamic)</source>
        <translation>Derecha síncrona (hacia delante dinámica)</translation>
    </message>
    <message>
        <source>Right Asynchronous (forward)</source>
        <translation>Derecha asíncrona (hacia delante)</translation>
    </message>
    <message>
        <source>Raid 6 - Reed Solomon</source>
        <translation>RAID 6 - Reed-Solomon</translation>
    </message>
    <message>
        <source>Missing or Corrupt</source>
        <translation>Ausente o dañado</translation>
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
        <translation>Disco sin nombre</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Unable to add more sectors.
Max entries added.</source>
        <translation>No se pueden añadir más sectores.
Se alcanzó el máximo.</translation>
    </message>
    <message>
        <source>The disk of row %1 cannot be read.</source>
        <translation>No se puede leer el disco de la fila %1.</translation>
    </message>
    <message>
        <source>The RAID start sector of row %1 is not a sector number.</source>
        <translation>El sector inicial RAID de la fila %1 no es un número de sector.</translation>
    </message>
    <message>
        <source>Select at least 2 disks to Build RAID.</source>
        <translation>Seleccione al menos 2 discos para construir el RAID.</translation>
    </message>
    <message>
        <source>Select at least 3 disks to Build RAID.
Add 'Missing or Corrupt' Disk to replace a failed disk.</source>
        <translation>Seleccione al menos 3 discos para construir el RAID.
Añada un disco «Ausente o dañado» para sustituir un disco averiado.</translation>
    </message>
    <message>
        <source>Select at least 4 disks to Build RAID.
Add 'Missing or Corrupt' Disk to replace a failed disk.</source>
        <translation>Seleccione al menos 4 discos para construir el RAID.
Añada un disco «Ausente o dañado» para sustituir un disco averiado.</translation>
    </message>
    <message>
        <source>Select at least one block size.</source>
        <translation>Seleccione al menos un tamaño de bloque.</translation>
    </message>
    <message>
        <source>Select at least one parity order.</source>
        <translation>Seleccione al menos un orden de paridad.</translation>
    </message>
    <message>
        <source>Select at least one sector size.</source>
        <translation>Seleccione al menos un sector inicial.</translation>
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
        <translation>Recuperación RAID</translation>
    </message>
    <message>
        <source>Recover data from RAID 0, RAID 5 and RAID 6. Connect the storage drives of the RAID configuration to your computer without the RAID Controller card and proceed with recovery process.</source>
        <translation>Recupere datos de RAID 0, RAID 5 y RAID 6. Conecte las unidades del RAID al equipo sin la tarjeta controladora RAID y continúe con la recuperación.</translation>
    </message>
</context>
<context>
    <name>RAIDProcessDialog</name>
    <message>
        <source>Select Constructed RAID</source>
        <translation>Seleccionar RAID construido</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Scanning RAID Drives</source>
        <translation>Analizando unidades RAID</translation>
    </message>
    <message>
        <source>Show Volume List</source>
        <translation>Mostrar volúmenes</translation>
    </message>
    <message>
        <source>Create Virtual RAID Drive</source>
        <translation>Crear unidad RAID virtual</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Searching RAID Partitions...</source>
        <translation>Buscando particiones RAID...</translation>
    </message>
    <message>
        <source>Lab Services</source>
        <translation>Servicios de laboratorio</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Parity Order</source>
        <translation>Orden de paridad</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>Bloque</translation>
    </message>
    <message>
        <source>Result number</source>
        <translation>Número de resultado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Scanning for RAID Partitions</source>
        <translation>Buscando particiones RAID</translation>
    </message>
    <message>
        <source>Partitions found</source>
        <translation>Particiones encontradas</translation>
    </message>
    <message>
        <source>HDD Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Select probable RAID reconstruction from above list and click 'Show Volume List' button. You can select only one list at a time.</source>
        <translation>Elija arriba la reconstrucción RAID probable y pulse «Mostrar volúmenes». Solo puede elegir una lista a la vez.</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>Información importante</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>Sin paridad</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>No RAID Partitions found based on given parameters.</source>
        <translation>No se encontraron particiones RAID con estos parámetros.</translation>
    </message>
    <message>
        <source>It is recommended to avail 'Lab Services' for data recovery from your RAID.</source>
        <translation>Se recomienda recurrir a los «Servicios de laboratorio» para recuperar los datos de su RAID.</translation>
    </message>
    <message>
        <source>Build RAID</source>
        <translation>Construir RAID</translation>
    </message>
    <message>
        <source>Try again by providing different set of parameters.</source>
        <translation>Inténtelo de nuevo con otros parámetros.</translation>
    </message>
    <message>
        <source>No RAID Partitions found. Create virtual RAID hard drive to search for lost partitions.</source>
        <translation>No se encontraron particiones RAID. Cree una unidad RAID virtual para buscar particiones perdidas.</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>El análisis no podrá reanudarse desde esta fase.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>¿Desea cancelar el análisis?</translation>
    </message>
    <message>
        <source>Abort Process</source>
        <translation>Cancelar proceso</translation>
    </message>
    <message>
        <source>Select RAID</source>
        <translation>Seleccionar RAID</translation>
    </message>
    <message>
        <source>Select RAID from the list to proceed.</source>
        <translation>Seleccione un RAID de la lista para continuar.</translation>
    </message>
    <message>
        <source>Do you want to go back to reconstruct RAID again with new parameters ?</source>
        <translation>¿Desea volver para reconstruir el RAID con nuevos parámetros?</translation>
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
        <translation>Seleccionar partición</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files. If your partition is not listed below, select Physical Disk and click 'Scan' to search for lost partition.</source>
        <translation>Seleccione una partición para analizar y recuperar archivos. Si no aparece, elija el disco físico y pulse «Scan».</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Reconstruct RAID</source>
        <translation>Reconstruir RAID</translation>
    </message>
    <message>
        <source>Load Reconstructed RAID</source>
        <translation>Cargar RAID reconstruido</translation>
    </message>
    <message>
        <source>Media Name</source>
        <translation>Nombre del medio</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Sistema de archivos</translation>
    </message>
    <message>
        <source>Disk No</source>
        <translation>N.º de disco</translation>
    </message>
    <message>
        <source>Partitions</source>
        <translation>Particiones</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>Número de unidad</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>Tipo de entrada</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>Tipo de origen</translation>
    </message>
    <message>
        <source>Source count</source>
        <translation>Número de orígenes</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disco físico</translation>
    </message>
    <message>
        <source>Virtual Drive</source>
        <translation>Unidad virtual</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Actualizando la lista de unidades, espere...</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Actualizando</translation>
    </message>
</context>
<context>
    <name>RaidSearch</name>
    <message>
        <source>At most %1 disks can be searched.</source>
        <translation>Se pueden buscar como máximo %1 discos.</translation>
    </message>
    <message>
        <source>Block size %1 KB is not possible.</source>
        <translation>Un tamaño de bloque de %1 KB no es posible.</translation>
    </message>
    <message>
        <source>Left Asynchronous</source>
        <translation>Izquierda asíncrona</translation>
    </message>
    <message>
        <source>Left Synchronous</source>
        <translation>Izquierda síncrona</translation>
    </message>
    <message>
        <source>Parity order %1 is not known.</source>
        <translation>El orden de paridad %1 no se conoce.</translation>
    </message>
    <message>
        <source>RAID %1 cannot be rebuilt with %2 missing disks.</source>
        <translation>RAID %1 no se puede reconstruir con %2 discos ausentes.</translation>
    </message>
    <message>
        <source>RAID level %1 cannot be rebuilt.</source>
        <translation>El nivel RAID %1 no se puede reconstruir.</translation>
    </message>
    <message>
        <source>Right Asynchronous</source>
        <translation>Derecha asíncrona</translation>
    </message>
    <message>
        <source>Right Synchronous</source>
        <translation>Derecha síncrona</translation>
    </message>
    <message>
        <source>Select at least %1 disks to Build RAID.</source>
        <translation>Seleccione al menos %1 discos para crear el RAID.</translation>
    </message>
    <message>
        <source>Select at most %1 start sectors.</source>
        <translation>Seleccione como máximo %1 sectores de inicio.</translation>
    </message>
    <message>
        <source>Select at most 16 block sizes.</source>
        <translation>Seleccione como máximo 16 tamaños de bloque.</translation>
    </message>
    <message>
        <source>Start sector %1 is not possible.</source>
        <translation>El sector de inicio %1 no es posible.</translation>
    </message>
    <message>
        <source>The member order does not fit the disks.</source>
        <translation>El orden de los miembros no corresponde a los discos.</translation>
    </message>
    <message>
        <source>The parity delay must be 1 to 32.</source>
        <translation>El retardo de paridad debe estar entre 1 y 32.</translation>
    </message>
    <message>
        <source>The search stops after %1 candidates; %2 were not tried. Select fewer parameters to try them.</source>
        <translation>La búsqueda se detiene tras %1 candidatos; %2 no se probaron. Seleccione menos parámetros para probarlos.</translation>
    </message>
    <message>
        <source>The search was stopped after %1 of %2 candidates.</source>
        <translation>La búsqueda se detuvo tras %1 de %2 candidatos.</translation>
    </message>
</context>
<context>
    <name>RaidDetection</name>
    <message>
        <source>No RAID Partitions found based on given parameters.</source>
        <translation>No se encontraron particiones RAID con los parámetros indicados.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
    <message>
        <source>The member order does not fit the disks.</source>
        <translation>El orden de los miembros no corresponde a los discos.</translation>
    </message>
    <message>
        <source>Virtual RAID</source>
        <translation>RAID virtual</translation>
    </message>
    <message>
        <source>Dynamic volumes</source>
        <translation>Volúmenes dinámicos</translation>
    </message>
    <message>
        <source>No member holds a dynamic-disk header.</source>
        <translation>Ningún miembro contiene un encabezado de disco dinámico.</translation>
    </message>
    <message>
        <source>The dynamic-disk database cannot be read.</source>
        <translation>No se puede leer la base de datos del disco dinámico.</translation>
    </message>
    <message>
        <source>The dynamic-disk database is incomplete.</source>
        <translation>La base de datos del disco dinámico está incompleta.</translation>
    </message>
    <message>
        <source>The dynamic-disk database lists %1 disks for %2 members.</source>
        <translation>La base de datos del disco dinámico indica %1 discos para %2 miembros.</translation>
    </message>
</context>
</TS>
