<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source>Resume Recovery</source>
        <translation>Reanudar recuperación</translation>
    </message>
    <message>
        <source>Enter APFS Volume Password</source>
        <translation>Contraseña del volumen APFS</translation>
    </message>
    <message>
        <source>Select the scan information and click on 'Resume' to resume recovery.</source>
        <translation>Seleccione la información del análisis y haga clic en «Reanudar» para reanudar la recuperación.</translation>
    </message>
    <message>
        <source>Add scan information to the list</source>
        <translation>Añadir información de análisis a la lista</translation>
    </message>
    <message>
        <source>Remove scan information from the list</source>
        <translation>Quitar información de análisis de la lista</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Checking connected drives...</source>
        <translation>Comprobando unidades conectadas...</translation>
    </message>
    <message>
        <source>Refreshing list...</source>
        <translation>Actualizando lista...</translation>
    </message>
    <message>
        <source>Refreshing Drive List, Please wait...</source>
        <translation>Actualizando la lista de unidades, espere...</translation>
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
        <source>Invalid Saved Scan</source>
        <translation>Análisis guardado no válido</translation>
    </message>
    <message>
        <source>It is not a valid scan file.</source>
        <translation>No es un archivo de análisis válido.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Data Forensic.</source>
        <translation>Seleccione un archivo de análisis válido creado por Veltran Data Forensic.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Forensic ToolKit.</source>
        <translation>Seleccione un archivo de análisis válido creado por Veltran Forensic ToolKit.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Data Recovery.</source>
        <translation>Seleccione un archivo de análisis válido creado por Veltran Data Recovery.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Zudev Ororudod.</source>
        <translation>Seleccione un archivo de análisis válido creado por Veltran Zudev Ororudod.</translation>
    </message>
    <message>
        <source>Incompatible Saved Scan</source>
        <translation>Análisis guardado incompatible</translation>
    </message>
    <message>
        <source>Selected scan information is incompatible as it was saved using an older version of the software. You need to rescan the drive to recover data.</source>
        <translation>La información de análisis seleccionada no es compatible porque se guardó con una versión anterior del software. Debe volver a analizar la unidad para recuperar los datos.</translation>
    </message>
    <message>
        <source>Source Not Found</source>
        <translation>Origen no encontrado</translation>
    </message>
    <message>
        <source>Please make sure to connect the media whose scan information is being used for recovery.</source>
        <translation>Conecte el medio cuya información de análisis se usa para la recuperación.</translation>
    </message>
    <message>
        <source>If scan information is of an image file please verify that it is present at the same location.</source>
        <translation>Si la información de análisis es de un archivo de imagen, compruebe que sigue en la misma ubicación.</translation>
    </message>
    <message>
        <source>Drive/Media or Image Name : </source>
        <translation>Unidad/medio o nombre de imagen : </translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>QVN Scan</source>
        <translation>QVN Scan</translation>
    </message>
    <message>
        <source>QVM Scan</source>
        <translation>QVM Scan</translation>
    </message>
    <message>
        <source>SaveScanInformation</source>
        <translation>Guardar información del análisis</translation>
    </message>
    <message>
        <source>Save Scan Information</source>
        <translation>Guardar información del análisis</translation>
    </message>
    <message>
        <source>The scan information of this source cannot be saved.</source>
        <translation>No se puede guardar la información de análisis de este origen.</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>Destino no válido</translation>
    </message>
    <message>
        <source>You can't save on the partition from which you are recovering data. Select a different partition to proceed.</source>
        <translation>No puede guardar en la partición de la que recupera los datos. Seleccione otra partición para continuar.</translation>
    </message>
    <message>
        <source>Saving scan information, Please wait...</source>
        <translation>Guardando la información del análisis, espere...</translation>
    </message>
    <message>
        <source>Save Scan Aborted</source>
        <translation>Guardado del análisis cancelado</translation>
    </message>
    <message>
        <source>Scan information saving aborted.</source>
        <translation>Se canceló el guardado de la información del análisis.</translation>
    </message>
    <message>
        <source>Scan Saved</source>
        <translation>Análisis guardado</translation>
    </message>
    <message>
        <source>Scan information is saved successfully.</source>
        <translation>La información del análisis se guardó correctamente.</translation>
    </message>
    <message>
        <source>Scan information could not be saved.</source>
        <translation>No se pudo guardar la información del análisis.</translation>
    </message>
</context>
</TS>
