<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>RawFileFormatsWdgt</name>
    <message>
        <source>Select File Type</source>
        <translation>Seleccionar tipo de archivo</translation>
    </message>
    <message>
        <source>Add File Type</source>
        <translation>Añadir tipo de archivo</translation>
    </message>
    <message>
        <source>Add Raw File Formats</source>
        <translation>Añadir formatos de archivo RAW</translation>
    </message>
</context>
<context>
    <name>SelectFileTypeWdgt</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For better recovery results, select the required file types only. You may edit the size, if needed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Para obtener mejores resultados, seleccione solo los tipos de archivo necesarios. Puede editar el tamaño si es preciso.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SelectFileTypeWidget</name>
    <message>
        <source>Show or hide %1</source>
        <translation>Mostrar u ocultar %1</translation>
    </message>
    <message>
        <source>Select all %1</source>
        <translation>Seleccionar todos: %1</translation>
    </message>
    <message>
        <source>Type number</source>
        <translation>Número de tipo</translation>
    </message>
    <message>
        <source>Photo formats</source>
        <translation>Formatos de foto</translation>
    </message>
    <message>
        <source>Audio formats</source>
        <translation>Formatos de audio</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>Formatos de vídeo</translation>
    </message>
    <message>
        <source>Photo, Audio &amp; Video formats</source>
        <translation>Formatos de foto, audio y vídeo</translation>
    </message>
    <message>
        <source>Document formats</source>
        <translation>Formatos de documento</translation>
    </message>
    <message>
        <source>Application formats</source>
        <translation>Formatos de aplicación</translation>
    </message>
    <message>
        <source>Text &amp; other formats</source>
        <translation>Texto y otros formatos</translation>
    </message>
    <message>
        <source>Archive formats</source>
        <translation>Formatos de archivo comprimido</translation>
    </message>
    <message>
        <source>Exact Size</source>
        <translation>Tamaño exacto</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Size(KB)</source>
        <translation>Tamaño (KB)</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Edit Size</source>
        <translation>Editar tamaño</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Click here for remove file type</source>
        <translation>Haga clic aquí para quitar el tipo de archivo</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>No such file type</source>
        <translation>No existe ese tipo de archivo</translation>
    </message>
    <message>
        <source>Remove File Type</source>
        <translation>Quitar tipo de archivo</translation>
    </message>
</context>
<context>
    <name>RemoveWidget</name>
    <message>
        <source>Remove file type</source>
        <translation>Quitar tipo de archivo</translation>
    </message>
</context>
<context>
    <name>AddFileTypeWdgt</name>
    <message>
        <source>Add file type using sample files</source>
        <translation>Añadir tipo con archivos de muestra</translation>
    </message>
    <message>
        <source>Add file type manually</source>
        <translation>Añadir tipo manualmente</translation>
    </message>
</context>
<context>
    <name>AddFileTypeWidget</name>
    <message>
        <source>Add File Type</source>
        <translation>Añadir tipo de archivo</translation>
    </message>
    <message>
        <source>New Header Added Successfully.</source>
        <translation>Nuevo encabezado añadido correctamente.</translation>
    </message>
    <message>
        <source>Newly added file type will be listed in the 'Selected File Format' group.</source>
        <translation>El nuevo tipo de archivo aparecerá en el grupo 'Formato de archivo seleccionado'.</translation>
    </message>
    <message>
        <source>File extension already exists in the list.</source>
        <translation>La extensión ya existe en la lista.</translation>
    </message>
    <message>
        <source>If file signature is different from the one that already exists in the list, you can append the extension with new signature by clicking 'Add File Type'.</source>
        <translation>Si la firma del archivo es distinta de la que ya está en la lista, puede añadir la extensión con la nueva firma haciendo clic en 'Añadir tipo de archivo'.</translation>
    </message>
</context>
<context>
    <name>ManuallyAddHeaderNew</name>
    <message>
        <source>Size unit</source>
        <translation>Unidad de tamaño</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Specify signature by entering header (maximum of 8 bytes - Ex: 01 ff 0c d1 f4 00 03 05) in hexadecimal format. Also specify its corresponding offset (between 0 and 511) in decimal format.</source>
        <translation>Indique la firma introduciendo el encabezado en hexadecimal (máximo 8 bytes, p. ej.: 01 ff 0c d1 f4 00 03 05). Indique también su desplazamiento (entre 0 y 511) en decimal.</translation>
    </message>
    <message>
        <source>Software Name</source>
        <translation>Nombre del software</translation>
    </message>
    <message>
        <source>File Extension</source>
        <translation>Extensión del archivo</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Maximum File Size</source>
        <translation>Tamaño máximo</translation>
    </message>
    <message>
        <source>Header (in hexadecimal)</source>
        <translation>Encabezado (hexadecimal)</translation>
    </message>
    <message>
        <source>At offset (in decimal)</source>
        <translation>Desplazamiento (decimal)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Application Files</source>
        <translation>Archivos de aplicación</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivo comprimido</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
</context>
<context>
    <name>AdvancedAddHeaderNew</name>
    <message>
        <source>Sample files</source>
        <translation>Archivos de muestra</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Add 10 files of same type to include the file format in the list.</source>
        <translation>Añada 10 archivos del mismo tipo para incluir el formato en la lista.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Seleccione uno o varios archivos para abrir</translation>
    </message>
</context>
<context>
    <name>AdvancedAddHeaderNextNew</name>
    <message>
        <source>Size unit</source>
        <translation>Unidad de tamaño</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Choose appropriate file group and maximum file size.</source>
        <translation>Elija el grupo de archivos y el tamaño máximo adecuados.</translation>
    </message>
    <message>
        <source>Select Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Maximum File Size:</source>
        <translation>Tamaño máximo:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>more sample files required.</source>
        <translation>archivos de muestra adicionales necesarios.</translation>
    </message>
    <message>
        <source>You need to provide at least 10 sample files to add a new file header.</source>
        <translation>Debe proporcionar al menos 10 archivos de muestra para añadir un nuevo encabezado.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Please fill all the fields</source>
        <translation>Rellene todos los campos</translation>
    </message>
    <message>
        <source>Please enter file size between 1 KB and 2048 MB</source>
        <translation>Introduzca un tamaño entre 1 KB y 2048 MB</translation>
    </message>
    <message>
        <source>Invalid format of header.
Enter file header in hexadecimal (max 8 bytes e.g. 01 ff 0c d1 f4 00 03 05).</source>
        <translation>Formato de encabezado no válido.
Introduzca el encabezado en hexadecimal (máx. 8 bytes, p. ej. 01 ff 0c d1 f4 00 03 05).</translation>
    </message>
    <message>
        <source>Please enter an offset between 0 and 511</source>
        <translation>Introduzca un desplazamiento entre 0 y 511</translation>
    </message>
    <message>
        <source>The header must end within the first 512 bytes of the file</source>
        <translation>El encabezado debe terminar dentro de los primeros 512 bytes del archivo</translation>
    </message>
    <message>
        <source>No Signature Found</source>
        <translation>No se encontró ninguna firma</translation>
    </message>
    <message>
        <source>Please fill the file size</source>
        <translation>Indique el tamaño del archivo</translation>
    </message>
    <message>
        <source>No such file type</source>
        <translation>No existe ese tipo de archivo</translation>
    </message>
</context>
    <context>
        <name>FileTypeKinds</name>
        <message>
            <source>%1 Raw Image</source>
            <translation>Imagen RAW %1</translation>
        </message>
        <message>
            <source>%1 Data File</source>
            <translation>Archivo de datos %1</translation>
        </message>
        <message>
            <source>%1 Image</source>
            <translation>Imagen %1</translation>
        </message>
        <message>
            <source>%1 Document</source>
            <translation>Documento %1</translation>
        </message>
        <message>
            <source>%1 Video</source>
            <translation>Vídeo %1</translation>
        </message>
        <message>
            <source>%1 Audio</source>
            <translation>Audio %1</translation>
        </message>
        <message>
            <source>%1 Archive</source>
            <translation>Archivo comprimido %1</translation>
        </message>
        <message>
            <source>%1 Drawing</source>
            <translation>Dibujo %1</translation>
        </message>
        <message>
            <source>%1 Database</source>
            <translation>Base de datos %1</translation>
        </message>
        <message>
            <source>%1 Message</source>
            <translation>Mensaje %1</translation>
        </message>
        <message>
            <source>%1 Multimedia</source>
            <translation>Multimedia %1</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>Archivo %1</translation>
        </message>
        <message>
            <source>%1 Movie</source>
            <translation>Película %1</translation>
        </message>
        <message>
            <source>%1 Module</source>
            <translation>Módulo %1</translation>
        </message>
        <message>
            <source>%1 Worksheet</source>
            <translation>Hoja de trabajo %1</translation>
        </message>
        <message>
            <source>%1 Template</source>
            <translation>Plantilla %1</translation>
        </message>
        <message>
            <source>%1 Stream</source>
            <translation>Secuencia de datos %1</translation>
        </message>
        <message>
            <source>%1 Package</source>
            <translation>Paquete %1</translation>
        </message>
        <message>
            <source>%1 Presentation</source>
            <translation>Presentación %1</translation>
        </message>
        <message>
            <source>%1 Spreadsheet</source>
            <translation>Hoja de cálculo %1</translation>
        </message>
        <message>
            <source>%1 Project</source>
            <translation>Proyecto %1</translation>
        </message>
        <message>
            <source>%1 Sequence</source>
            <translation>Secuencia %1</translation>
        </message>
    </context>
</TS>
