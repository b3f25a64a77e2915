<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>MsgInfoDlg</name>
    <message>
        <source>Scanning Completed Successfully!</source>
        <translation>¡Análisis completado correctamente!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>Análisis completado</translation>
    </message>
    <message>
        <source>files found in</source>
        <translation>archivos encontrados en</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>carpetas</translation>
    </message>
    <message>
        <source>of Data Recoverable.</source>
        <translation>de datos recuperables.</translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; to view all the data found in the Deep Scan.</source>
        <translation>Haga clic en «Aceptar» para ver todos los datos encontrados en el análisis profundo.</translation>
    </message>
    <message>
        <source>In case you do not find what you are looking for, please click on &apos;Deep Scan&apos; at the bottom of the results window for better results.</source>
        <translation>Si no encuentra lo que busca, haga clic en «Análisis profundo» en la parte inferior de la ventana de resultados.</translation>
    </message>
</context>
<context>
    <name>ScanDetailsWdgt</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ScanInfoText</name>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sin nombre</translation>
    </message>
    <message>
        <source>Saving the scan of this file system is not supported yet.</source>
        <translation>Todavía no se puede guardar el análisis de este sistema de archivos.</translation>
    </message>
    <message>
        <source>There is no scan to save.</source>
        <translation>No hay ningún análisis que guardar.</translation>
    </message>
    <message>
        <source>Invalid Handle</source>
        <translation>Identificador no válido</translation>
    </message>
    <message>
        <source>The scan information could not be written: %1</source>
        <translation>No se pudo escribir la información del análisis: %1</translation>
    </message>
    <message>
        <source>The scan file is damaged: %1</source>
        <translation>El archivo de análisis está dañado: %1</translation>
    </message>
    <message>
        <source>the FAT copy is cut short.</source>
        <translation>la copia de la FAT está truncada.</translation>
    </message>
    <message>
        <source>the cluster map is cut short.</source>
        <translation>el mapa de clústeres está truncado.</translation>
    </message>
    <message>
        <source>the folder records are cut short.</source>
        <translation>los registros de carpetas están truncados.</translation>
    </message>
    <message>
        <source>the $MFT run list is cut short.</source>
        <translation>la lista de extensiones de $MFT está truncada.</translation>
    </message>
    <message>
        <source>the journal records are cut short.</source>
        <translation>los registros del diario están truncados.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>memoria insuficiente.</translation>
    </message>
    <message>
        <source>the drive records are cut short.</source>
        <translation>los registros de unidades están truncados.</translation>
    </message>
    <message>
        <source>the selected source is cut short.</source>
        <translation>el origen seleccionado está truncado.</translation>
    </message>
    <message>
        <source>it ends inside a found record.</source>
        <translation>termina dentro de un registro encontrado.</translation>
    </message>
    <message>
        <source>the sector size is not possible.</source>
        <translation>el tamaño de sector no es posible.</translation>
    </message>
    <message>
        <source>the volume position is not possible.</source>
        <translation>la posición del volumen no es posible.</translation>
    </message>
    <message>
        <source>The file is not a scan information file.</source>
        <translation>El archivo no es un archivo de información de análisis.</translation>
    </message>
    <message>
        <source>Loading a saved scan of this file system is not supported yet.</source>
        <translation>Todavía no se puede cargar un análisis guardado de este sistema de archivos.</translation>
    </message>
    <message>
        <source>The source of the saved scan was not found.</source>
        <translation>No se encontró el origen del análisis guardado.</translation>
    </message>
    <message>
        <source>The source of the saved scan was not found. Please attach %1.</source>
        <translation>No se encontró el origen del análisis guardado. Conecte %1.</translation>
    </message>
    <message>
        <source>The source of the saved scan could not be opened: %1</source>
        <translation>No se pudo abrir el origen del análisis guardado: %1</translation>
    </message>
    <message>
        <source>The BitLocker volume of the saved scan could not be unlocked.</source>
        <translation>No se pudo desbloquear el volumen BitLocker del análisis guardado.</translation>
    </message>
    <message>
        <source>Error in Scan File</source>
        <translation>Error en el archivo de análisis</translation>
    </message>
    <message>
        <source>Entries Found</source>
        <translation>Entradas encontradas</translation>
    </message>
</context>
<context>
    <name>ScanInfoText</name>
    <message>
        <source>the file-system part is cut short.</source>
        <translation>la parte del sistema de archivos está truncada.</translation>
    </message>
    <message>
        <source>The saved scan could not be taken back.</source>
        <translation>No se pudo recuperar el análisis guardado.</translation>
    </message>
</context>
<context>
    <name>LinuxFileSys</name>
    <message>
        <source>The saved ext scan is incomplete.</source>
        <translation>El análisis ext guardado está incompleto.</translation>
    </message>
    <message>
        <source>The ext volume of the saved scan is not found on its source any more.</source>
        <translation>El volumen ext del análisis guardado ya no está en su origen.</translation>
    </message>
    <message>
        <source>The source now holds another ext volume than the saved scan.</source>
        <translation>El origen contiene ahora un volumen ext distinto del análisis guardado.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sin nombre</translation>
    </message>
</context>
<context>
    <name>MacFileSys</name>
    <message>
        <source>The saved HFS volume geometry is not possible.</source>
        <translation>La geometría guardada del volumen HFS no es posible.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sin nombre</translation>
    </message>
</context>
<context>
    <name>BTRFS</name>
    <message>
        <source>The saved Btrfs scan is damaged.</source>
        <translation>El análisis Btrfs guardado está dañado.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sin nombre</translation>
    </message>
</context>
<context>
    <name>QAPFS</name>
    <message>
        <source>The saved APFS scan is damaged.</source>
        <translation>El análisis APFS guardado está dañado.</translation>
    </message>
    <message>
        <source>The APFS container of the saved scan was not found on its source.</source>
        <translation>No se encontró el contenedor APFS del análisis guardado en su origen.</translation>
    </message>
    <message>
        <source>The source now holds another APFS container than the saved scan.</source>
        <translation>El origen contiene ahora un contenedor APFS distinto del análisis guardado.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sin nombre</translation>
    </message>
</context>
</TS>
