<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>QSavingProgress</name>
    <message>
        <source>Current file</source>
        <translation>Archivo actual</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Generate the hash</source>
        <translation>Generar hash</translation>
    </message>
    <message>
        <source>Saving Data</source>
        <translation>Guardando datos</translation>
    </message>
    <message>
        <source>Abort Saving</source>
        <translation>Cancelar guardado</translation>
    </message>
    <message>
        <source>Abort hash generation</source>
        <translation>Cancelar generación de hash</translation>
    </message>
    <message>
        <source>Saving cannot be resumed from the current stage.</source>
        <translation>El guardado no se podrá reanudar desde este punto.</translation>
    </message>
    <message>
        <source>Hash generation cannot be resumed from the current stage.</source>
        <translation>La generación del hash no se podrá reanudar desde este punto.</translation>
    </message>
    <message>
        <source>Do you wish to abort the recovery?</source>
        <translation>¿Desea cancelar la recuperación?</translation>
    </message>
    <message>
        <source>Do you wish to abort the hash generation?</source>
        <translation>¿Desea cancelar la generación del hash?</translation>
    </message>
</context>
<context>
    <name>QFileExistDlg</name>
    <message>
        <source>File Exists</source>
        <translation>El archivo existe</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Rename To:</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>Renombrar todo</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>Sobrescribir todo</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Omitir todo</translation>
    </message>
</context>
<context>
    <name>QAbortSaving</name>
    <message>
        <source>Continue Saving</source>
        <translation>Continuar guardado</translation>
    </message>
    <message>
        <source>Save File &amp;&amp; Abort</source>
        <translation>Guardar &amp;&amp; cancelar</translation>
    </message>
    <message>
        <source>Abort Immediately</source>
        <translation>Cancelar ahora</translation>
    </message>
    <message>
        <source>  is not saved completely. Click appropriate button to proceed.</source>
        <translation>  no se ha guardado por completo. Elija cómo continuar.</translation>
    </message>
    <message>
        <source>Abort Saving</source>
        <translation>Cancelar guardado</translation>
    </message>
</context>
<context>
    <name>QInfoDlg</name>
    <message>
        <source>Reading Error</source>
        <translation>Error de lectura</translation>
    </message>
    <message>
        <source>Do this for all files</source>
        <translation>Para todos los archivos</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
</context>
<context>
    <name>QSavingMainWindow</name>
    <message>
        <source>Invalid Destination</source>
        <translation>Destino no válido</translation>
    </message>
    <message>
        <source>No destination folder is chosen. Choose a folder or type its path.</source>
        <translation>No se ha elegido ninguna carpeta de destino. Elija una carpeta o escriba su ruta.</translation>
    </message>
    <message>
        <source>The destination is not a folder that can be written to. Choose a different folder.</source>
        <translation>El destino no es una carpeta en la que se pueda escribir. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Select Destination path and click &apos;Save&apos;.</source>
        <translation>Seleccione la carpeta de destino y haga clic en «Guardar».</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>SavingSettingsWindow</name>
    <message>
        <source>Filter entries</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Tipos de archivo</translation>
    </message>
    <message>
        <source>Compression </source>
        <translation>Compresión </translation>
    </message>
    <message>
        <source>Recovery </source>
        <translation>Alcance </translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Create Zip File</source>
        <translation>Crear ZIP</translation>
    </message>
    <message>
        <source>Zip each file individually</source>
        <translation>Un ZIP por archivo</translation>
    </message>
    <message>
        <source>Zip to a single file</source>
        <translation>Todo en un solo ZIP</translation>
    </message>
    <message>
        <source>All files and  folders (Exclude deleted)</source>
        <translation>Todos los archivos y carpetas (sin eliminados)</translation>
    </message>
    <message>
        <source>All files and folders (Include Deleted)</source>
        <translation>Todos los archivos y carpetas (con eliminados)</translation>
    </message>
    <message>
        <source>Only deleted files and folders</source>
        <translation>Solo archivos y carpetas eliminados</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify file filter while saving selected data. If not present in the list, put your file extensions delimited by comma in below editbox (e.g. *.jpg, *.bmp, *.tiff)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Indique el filtro de archivos al guardar los datos seleccionados. Si un tipo no figura en la lista, escriba sus extensiones separadas por comas en el cuadro de abajo (p. ej. *.jpg, *.bmp, *.tiff)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Include these files only</source>
        <translation>Solo estos archivos</translation>
    </message>
    <message>
        <source>Exclude these files only</source>
        <translation>Excluir estos archivos</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Quitar filtro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>More Saving Options</source>
        <translation>Más opciones de guardado</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>Graphics Files(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)</source>
        <translation>Archivos gráficos(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)</translation>
    </message>
    <message>
        <source>Video Files(*.avi,*.mp4,*.wmv,*.mov)</source>
        <translation>Archivos de vídeo(*.avi,*.mp4,*.wmv,*.mov)</translation>
    </message>
    <message>
        <source>Audio Files(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)</source>
        <translation>Archivos de audio(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)</translation>
    </message>
    <message>
        <source>Document Files(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</source>
        <translation>Documentos(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</translation>
    </message>
    <message>
        <source>Web Documents(*.html,*.htm,*.stm,*.shtml)</source>
        <translation>Documentos web(*.html,*.htm,*.stm,*.shtml)</translation>
    </message>
    <message>
        <source>Compressed Files(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)</source>
        <translation>Archivos comprimidos(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)</translation>
    </message>
    <message>
        <source>Programming Files(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)</source>
        <translation>Archivos de programación(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)</translation>
    </message>
    <message>
        <source>Application Files(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)</source>
        <translation>Archivos de aplicaciones(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)</translation>
    </message>
</context>
</TS>
