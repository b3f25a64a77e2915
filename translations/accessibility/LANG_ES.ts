<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>AccessibleControls</name>
    <message>
        <source>Select %1</source>
        <translation>Seleccionar %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxBase</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>QPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Vista previa: %1</translation>
    </message>
    <message>
        <source>Document preview</source>
        <translation>Vista previa del documento</translation>
    </message>
    <message>
        <source>Text preview</source>
        <translation>Vista previa del texto</translation>
    </message>
</context>
<context>
    <name>CustomScanWidget</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Scan Results</source>
        <translation>Resultados del análisis</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Record number</source>
        <translation>Número de registro</translation>
    </message>
    <message>
        <source>Folder record number</source>
        <translation>Número de registro de la carpeta</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Sin usar</translation>
    </message>
    <message>
        <source>Check state</source>
        <translation>Estado de marcado</translation>
    </message>
    <message>
        <source>Creation time value</source>
        <translation>Valor de la hora de creación</translation>
    </message>
    <message>
        <source>Modification time value</source>
        <translation>Valor de la hora de modificación</translation>
    </message>
    <message>
        <source>Size in bytes</source>
        <translation>Tamaño en bytes</translation>
    </message>
    <message>
        <source>File system code</source>
        <translation>Código del sistema de archivos</translation>
    </message>
    <message>
        <source>Item kind</source>
        <translation>Tipo de elemento</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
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
</context>
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source>Scan information</source>
        <translation>Información del análisis</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>Tipo de origen</translation>
    </message>
    <message>
        <source>Scan information file</source>
        <translation>Archivo de información del análisis</translation>
    </message>
</context>
<context>
    <name>QSavingProgress</name>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>RL_HelpDialog</name>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
</context>
<context>
    <name>CloseTitleButton</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>MaximizeButton</name>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
</context>
<context>
    <name>MinimizeButton</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
</context>
<context>
    <name>MyZipTreeWidget</name>
    <message>
        <source>Archive contents</source>
        <translation>Contenido del archivo comprimido</translation>
    </message>
</context>
<context>
    <name>DeepScanSwitch</name>
    <message>
        <source>Deep Scan</source>
        <translation>Análisis profundo</translation>
    </message>
</context>
<context>
    <name>CustomAddFileListWidget</name>
    <message>
        <source>Sample files</source>
        <translation>Archivos de muestra</translation>
    </message>
</context>
<context>
    <name>ScanDetailsWdgt</name>
    <message>
        <source>Scanning details</source>
        <translation>Detalles del análisis</translation>
    </message>
</context>
<context>
    <name>CustomRecoveryOptionWidget</name>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
</context>
</TS>
