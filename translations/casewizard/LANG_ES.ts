<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>ForensicCasePopUpDlg</name>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Forensic - Create New Case</source>
        <translation>Forense - Crear caso nuevo</translation>
    </message>
    <message>
        <source>To create a new case, click 'Create New Case' or 'Load Case' to continue working with an existing case.</source>
        <translation>Pulse «Crear caso nuevo» o «Cargar caso» para seguir con un caso existente.</translation>
    </message>
    <message>
        <source>Create New Case</source>
        <translation>Crear caso nuevo</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Cargar caso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ForensicDriveListWdgt</name>
    <message>
        <source>Create New Case</source>
        <translation>Crear caso nuevo</translation>
    </message>
    <message>
        <source>Select evidence drive to create a new case.</source>
        <translation>Elija la unidad de evidencia para el caso nuevo.</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>Unidades conectadas</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Discos físicos</translation>
    </message>
    <message>
        <source>Select Disk Segment</source>
        <translation>Seleccionar segmento del disco</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART: no compatible</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Actualizando la lista de unidades, espere...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Actualizando unidad</translation>
    </message>
    <message>
        <source>Choose an evidence to create case.</source>
        <translation>Elija una evidencia para crear el caso.</translation>
    </message>
</context>
<context>
    <name>ForensicFormWdgt</name>
    <message>
        <source>Case Details</source>
        <translation>Detalles del caso</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>Número de caso</translation>
    </message>
    <message>
        <source>Enter a case number.</source>
        <translation>Introduzca un número de caso.</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>Número de evidencia</translation>
    </message>
    <message>
        <source>Enter an evidence number.</source>
        <translation>Introduzca un número de evidencia.</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>Nombre del examinador</translation>
    </message>
    <message>
        <source>Enter examiner name.</source>
        <translation>Introduzca el nombre del examinador.</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>Descripción única</translation>
    </message>
    <message>
        <source>Enter unique description.</source>
        <translation>Introduzca una descripción única.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Enter case notes.</source>
        <translation>Introduzca notas del caso.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>ForensicImageOptionsWdgt</name>
    <message>
        <source>New Case Options</source>
        <translation>Opciones del caso nuevo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>Elegir ubicación</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>Nombre del caso</translation>
    </message>
    <message>
        <source>Enter case name to proceed.</source>
        <translation>Introduzca el nombre del caso para continuar.</translation>
    </message>
    <message>
        <source>Destination Path</source>
        <translation>Ruta de destino</translation>
    </message>
    <message>
        <source>Enter destination path to save case.</source>
        <translation>Introduzca la ruta de destino del caso.</translation>
    </message>
    <message>
        <source>Fragment Size</source>
        <translation>Tamaño de fragmento</translation>
    </message>
    <message>
        <source>Fragment size needs to be entered.</source>
        <translation>Introduzca un tamaño de fragmento.</translation>
    </message>
    <message>
        <source>Fragment size must be greater than 500 MB.</source>
        <translation>El tamaño de fragmento debe superar 500 MB.</translation>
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
        <source>Encase (E01)</source>
        <translation>Encase (E01)</translation>
    </message>
    <message>
        <source>DD (001)</source>
        <translation>DD (001)</translation>
    </message>
</context>
<context>
    <name>ForensicImagingWdgt</name>
    <message>
        <source>Physical Disk: </source>
        <translation>Disco físico: </translation>
    </message>
    <message>
        <source>CD: </source>
        <translation>CD: </translation>
    </message>
    <message>
        <source>Removable Disk: </source>
        <translation>Disco extraíble: </translation>
    </message>
    <message>
        <source>Local Disk: </source>
        <translation>Disco local: </translation>
    </message>
    <message>
        <source>Creating Case</source>
        <translation>Creando caso</translation>
    </message>
    <message>
        <source>Case Summary</source>
        <translation>Resumen del caso</translation>
    </message>
    <message>
        <source>No evidence or case details were chosen.</source>
        <translation>No se eligió ninguna evidencia ni datos del caso.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>Archivo único</translation>
    </message>
    <message>
        <source>Fragmented File</source>
        <translation>Archivo fragmentado</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Start Sector: </source>
        <translation>Sector inicial: </translation>
    </message>
    <message>
        <source>End Sector: </source>
        <translation>Sector final: </translation>
    </message>
    <message>
        <source>Case creation cannot be resumed from the current stage.</source>
        <translation>La creación del caso no podrá reanudarse desde esta fase.</translation>
    </message>
    <message>
        <source>Do you wish to abort the process?</source>
        <translation>¿Desea cancelar el proceso?</translation>
    </message>
    <message>
        <source>Abort Case Creation</source>
        <translation>Cancelar creación del caso</translation>
    </message>
    <message>
        <source>Case Creation Stopped</source>
        <translation>Creación del caso detenida</translation>
    </message>
    <message>
        <source>Case creation was stopped. The image holds the %1 sectors read before the stop.</source>
        <translation>Se detuvo la creación del caso. La imagen contiene los %1 sectores leídos antes.</translation>
    </message>
    <message>
        <source>Case Creation Failed</source>
        <translation>Error al crear el caso</translation>
    </message>
    <message>
        <source>The case could not be created.</source>
        <translation>No se pudo crear el caso.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>¿Desea cerrar Veltran Data Recovery?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>¿Desea cerrar Veltran Zudev Ororudod?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <source>Encase (.E01)</source>
        <translation>Encase (.E01)</translation>
    </message>
    <message>
        <source>DD (.001)</source>
        <translation>DD (.001)</translation>
    </message>
</context>
<context>
    <name>ForensicImagingWidget</name>
    <message>
        <source>Case Details:</source>
        <translation>Detalles del caso:</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>Número de caso:</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>Número de evidencia:</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>Nombre del examinador:</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>Descripción única:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Image File Type:</source>
        <translation>Tipo de archivo de imagen:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compresión:</translation>
    </message>
    <message>
        <source>Fragment Size:</source>
        <translation>Tamaño de fragmento:</translation>
    </message>
    <message>
        <source>Image Hash:</source>
        <translation>Hash de la imagen:</translation>
    </message>
    <message>
        <source>Evidence Drive:</source>
        <translation>Unidad de evidencia:</translation>
    </message>
    <message>
        <source>Destination Path:</source>
        <translation>Ruta de destino:</translation>
    </message>
    <message>
        <source>Reading Sectors:</source>
        <translation>Sectores leídos:</translation>
    </message>
</context>
<context>
    <name>ImageCreatedMessageDlg</name>
    <message>
        <source>Case Created</source>
        <translation>Caso creado</translation>
    </message>
    <message>
        <source>Case created successfully.</source>
        <translation>El caso se ha creado correctamente.</translation>
    </message>
</context>
<context>
    <name>ForensicImageOptionsWidget</name>
    <message>
        <source>Image Type</source>
        <translation>Tipo de imagen</translation>
    </message>
    <message>
        <source>You can choose either Encase (E01) or DD (001) image type.</source>
        <translation>Elija el tipo de imagen Encase (E01) o DD (001).</translation>
    </message>
    <message>
        <source>Compression Type</source>
        <translation>Tipo de compresión</translation>
    </message>
    <message>
        <source>Compression level to be used for the evidence aquisition.</source>
        <translation>Nivel de compresión para adquirir la evidencia.</translation>
    </message>
    <message>
        <source>Fragmentation Type</source>
        <translation>Tipo de fragmentación</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Único</translation>
    </message>
    <message>
        <source>Fragmented</source>
        <translation>Fragmentado</translation>
    </message>
    <message>
        <source>(Fragment Size)</source>
        <translation>(Tamaño)</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Hash Algorithm</source>
        <translation>Algoritmo hash</translation>
    </message>
    <message>
        <source>Generated hash will be saved in a log file.</source>
        <translation>El hash generado se guardará en un archivo de registro.</translation>
    </message>
    <message>
        <source>Verify after aquiring evidence</source>
        <translation>Verificar tras adquirir la evidencia</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>Nombre del caso</translation>
    </message>
    <message>
        <source>(No extension required)</source>
        <translation>(sin extensión)</translation>
    </message>
    <message>
        <source>Destination folder to save case</source>
        <translation>Carpeta de destino del caso</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
</context>
<context>
    <name>ForensicFormWidget</name>
    <message>
        <source>These details help you identify the case and will also be used in the case report.</source>
        <translation>Estos datos identifican el caso y también se usarán en su informe.</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>Número de caso:</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>Número de evidencia:</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>Nombre del examinador:</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>Descripción única:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
</context>
</TS>
