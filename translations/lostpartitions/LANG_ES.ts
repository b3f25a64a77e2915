<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>FindInfoDialog</name>
    <message>
        <source>Select Folder to find Virtual Machine Image file.</source>
        <translation>Seleccione una carpeta para buscar imágenes de máquinas virtuales.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Find Image</source>
        <translation>Buscar imagen</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>Elegir ubicación</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>the file is not there</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is not a readable virtual disk</source>
        <translation>no es un disco virtual legible</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sin nombre</translation>
    </message>
    <message>
        <source>Searching Partitions</source>
        <translation>Buscando particiones</translation>
    </message>
    <message>
        <source>Select Partition</source>
        <translation>Seleccionar partición</translation>
    </message>
    <message>
        <source>Searched Lost Partition History</source>
        <translation>Historial de particiones perdidas buscadas</translation>
    </message>
    <message>
        <source>Search Lost Partitions</source>
        <translation>Buscar particiones perdidas</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files.</source>
        <translation>Seleccione la partición que desea analizar para recuperar archivos.</translation>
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
        <source>Disk Size: </source>
        <translation>Tamaño del disco: </translation>
    </message>
    <message>
        <source>Extensive Partition Search</source>
        <translation>Búsqueda exhaustiva de particiones</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Haga clic aquí</translation>
    </message>
    <message>
        <source>If you can't find the desired search results, click on 'Deep Scan' to run more thorough scan.</source>
        <translation>Si no encuentra los resultados deseados, haga clic en 'Análisis profundo' para un análisis más completo.</translation>
    </message>
    <message>
        <source>If you can't find the desired search results, click on 'Extensive Partition Search' to run more thorough scan.</source>
        <translation>Si no encuentra los resultados deseados, haga clic en 'Búsqueda exhaustiva de particiones' para una búsqueda más completa.</translation>
    </message>
    <message>
        <source>Enable in case of a severe corruption for a thorough scan</source>
        <translation>Actívelo en caso de daños graves para un análisis completo</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Análisis profundo</translation>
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
        <translation>Clase</translation>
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
        <source>Start Sector</source>
        <translation>Sector inicial</translation>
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
        <translation>Clase de entrada</translation>
    </message>
    <message>
        <source>Lost Partitions Found: </source>
        <translation>Particiones perdidas encontradas: </translation>
    </message>
    <message>
        <source>Selected RAID Disk: </source>
        <translation>Disco RAID seleccionado: </translation>
    </message>
    <message>
        <source>Selected Virtual Disk: </source>
        <translation>Disco virtual seleccionado: </translation>
    </message>
    <message>
        <source>Selected Disk Image: </source>
        <translation>Imagen de disco seleccionada: </translation>
    </message>
    <message>
        <source>Selected Disk: </source>
        <translation>Disco seleccionado: </translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Disco virtual</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partición</translation>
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
        <translation>Total de particiones perdidas/eliminadas encontradas: </translation>
    </message>
    <message>
        <source>If the desired partition is not visible, run 'Extensive Partition Search'.</source>
        <translation>Si la partición deseada no aparece, ejecute la 'Búsqueda exhaustiva de particiones'.</translation>
    </message>
    <message>
        <source>Search Complete</source>
        <translation>Búsqueda completada</translation>
    </message>
    <message>
        <source>Process to search lost partitions completed.</source>
        <translation>La búsqueda de particiones perdidas ha finalizado.</translation>
    </message>
    <message>
        <source>Search Aborted</source>
        <translation>Búsqueda cancelada</translation>
    </message>
    <message>
        <source>Process to search lost partitions aborted.</source>
        <translation>La búsqueda de particiones perdidas se ha cancelado.</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>Cancelar análisis</translation>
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
        <source>Choose a partition to scan for data.</source>
        <translation>Elija una partición para buscar datos.</translation>
    </message>
    <message>
        <source>Load Scan</source>
        <translation>Cargar análisis</translation>
    </message>
    <message>
        <source>Lost Partitions Scan Information</source>
        <translation>Información de análisis de particiones perdidas</translation>
    </message>
    <message>
        <source>Veltran Data Recovery Scan</source>
        <translation>Análisis de Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Save Scan</source>
        <translation>Guardar análisis</translation>
    </message>
    <message>
        <source>Scan Saved</source>
        <translation>Análisis guardado</translation>
    </message>
    <message>
        <source>Lost Partitions Scan Information is saved successfully.</source>
        <translation>La información de análisis de particiones perdidas se ha guardado.</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>¿Guardar la información de análisis de particiones perdidas?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Haga clic en Sí si desea reanudar la recuperación más adelante.</translation>
    </message>
</context>
<context>
    <name>LostVolumeSearchWdgt</name>
    <message>
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>Seleccionar disco</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Discos físicos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Choose a source to search for volumes.</source>
        <translation>Elija un origen en el que buscar volúmenes.</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART: no compatible</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>Health: Good</source>
        <translation>Estado: bueno</translation>
    </message>
    <message>
        <source>Health: Bad</source>
        <translation>Estado: malo</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Actualizando la lista de unidades, espere...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Actualizando unidad</translation>
    </message>
</context>
<context>
    <name>OnlineNASRecoveryWdgt</name>
    <message>
        <source>Recover NAS Online</source>
        <translation>Recuperar NAS en línea</translation>
    </message>
</context>
<context>
    <name>VirtualMachineDriveWindow</name>
    <message>
        <source>Select Partition</source>
        <translation>Seleccionar partición</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files.</source>
        <translation>Seleccione la partición que desea analizar para recuperar archivos.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Sistema de archivos</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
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
        <source>Drive type</source>
        <translation>Tipo de unidad</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>Clase de entrada</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Invalid File</source>
        <translation>Archivo no válido</translation>
    </message>
    <message>
        <source>Invalid or corrupted virtual machine image. Select a valid image to recover data.</source>
        <translation>Imagen de máquina virtual no válida o dañada. Seleccione una imagen válida para recuperar datos.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinámico</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Estático</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>APFS Disk</source>
        <translation>Disco APFS</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partición</translation>
    </message>
    <message>
        <source>Corrupt Image</source>
        <translation>Imagen dañada</translation>
    </message>
    <message>
        <source>Corrupt Virtual Machine image.</source>
        <translation>Imagen de máquina virtual dañada.</translation>
    </message>
    <message>
        <source>Select virtual disk and click 'Scan' to search for lost partitions.</source>
        <translation>Seleccione el disco virtual y haga clic en 'Analizar' para buscar particiones perdidas.</translation>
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
        <translation>Elija una partición para buscar datos.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin nombre</translation>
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
        <translation>Recuperación de máquinas virtuales</translation>
    </message>
    <message>
        <source>Select the virtual machine image (VMDK, VDI, VHD, VHDX) to recover data.</source>
        <translation>Seleccione la imagen de la máquina virtual (VMDK, VDI, VHD, VHDX) para recuperar datos.</translation>
    </message>
    <message>
        <source>Add an image to the list</source>
        <translation>Añadir una imagen a la lista</translation>
    </message>
    <message>
        <source>Remove an image from the list</source>
        <translation>Quitar una imagen de la lista</translation>
    </message>
    <message>
        <source>Find VM Image</source>
        <translation>Buscar imagen de VM</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Virtual machine images</source>
        <translation>Imágenes de máquinas virtuales</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>Tipo de imagen</translation>
    </message>
    <message>
        <source>Image path</source>
        <translation>Ruta de la imagen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>VM Images(*.vmdk *.vdi *.vhd *.vhdx)</source>
        <translation>Imágenes de VM(*.vmdk *.vdi *.vhd *.vhdx)</translation>
    </message>
    <message>
        <source>Select VM image</source>
        <translation>Seleccionar imagen de VM</translation>
    </message>
    <message>
        <source>Select a listed VM image to mount.</source>
        <translation>Seleccione una imagen de VM de la lista para montarla.</translation>
    </message>
    <message>
        <source>Alternatively, click '+' to add a VM image to the list.</source>
        <translation>También puede hacer clic en '+' para añadir una imagen de VM a la lista.</translation>
    </message>
    <message>
        <source>Select path</source>
        <translation>Seleccionar ruta</translation>
    </message>
    <message>
        <source>Select a path to search for VM image files.</source>
        <translation>Seleccione una ruta en la que buscar archivos de imagen de VM.</translation>
    </message>
    <message>
        <source>Selected folder: </source>
        <translation>Carpeta seleccionada: </translation>
    </message>
    <message>
        <source>Searching in: </source>
        <translation>Buscando en: </translation>
    </message>
    <message>
        <source>No VM Image Found</source>
        <translation>No se encontró ninguna imagen de VM</translation>
    </message>
    <message>
        <source>No Virtual Machine Image found in the selected folder.</source>
        <translation>No se encontró ninguna imagen de máquina virtual en la carpeta seleccionada.</translation>
    </message>
    <message>
        <source>Abort Search</source>
        <translation>Cancelar búsqueda</translation>
    </message>
    <message>
        <source>Search process cannot be resumed from the current stage.</source>
        <translation>La búsqueda no podrá reanudarse desde esta fase.</translation>
    </message>
    <message>
        <source>Do you wish to abort the process?</source>
        <translation>¿Desea cancelar el proceso?</translation>
    </message>
</context>
<context>
    <name>ThreadForSearchVolume</name>
    <message>
        <source>Std Vol </source>
        <translation>Vol est </translation>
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
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Reading Sector</source>
        <translation>Leyendo el sector</translation>
    </message>
    <message>
        <source>Reading Sector </source>
        <translation>Leyendo el sector </translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
</context>
</TS>
