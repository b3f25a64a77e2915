<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>CreateImageWdgt</name>
    <message>
        <source>Create Image</source>
        <translation>Crear imagen</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Discos físicos</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>Unidades conectadas</translation>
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
        <translation>Actualizando unidades</translation>
    </message>
    <message>
        <source>Choose a source to create an image.</source>
        <translation>Elija un origen para crear una imagen.</translation>
    </message>
    <message>
        <source>Creating Media Image to Save</source>
        <translation>Guardar la imagen del medio</translation>
    </message>
    <message>
        <source>Check File Path</source>
        <translation>Compruebe la ruta del archivo</translation>
    </message>
    <message>
        <source>Exceeded limit of file name or file location.</source>
        <translation>El nombre o la ubicación del archivo supera el límite.</translation>
    </message>
    <message>
        <source>Please use short file name or file location to create image.</source>
        <translation>Use un nombre o una ubicación más corta para crear la imagen.</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>Destino no válido</translation>
    </message>
    <message>
        <source>You are trying to save the image on the disk being imaged. Select a different disk to proceed.</source>
        <translation>Está intentando guardar la imagen en el disco del que se crea. Seleccione otro disco para continuar.</translation>
    </message>
    <message>
        <source>You are trying to save the image on the same partition. Select a different partition to proceed.</source>
        <translation>Está intentando guardar la imagen en la misma partición. Seleccione otra partición para continuar.</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>Espacio insuficiente</translation>
    </message>
    <message>
        <source>Insufficient space at selected destination path.</source>
        <translation>No hay espacio suficiente en la ruta de destino seleccionada.</translation>
    </message>
    <message>
        <source>Required Space: </source>
        <translation>Espacio necesario: </translation>
    </message>
    <message>
        <source>Available Space: </source>
        <translation>Espacio disponible: </translation>
    </message>
    <message>
        <source>The selected folder cannot be written. Select a different folder.</source>
        <translation>No se puede escribir en la carpeta seleccionada. Seleccione otra carpeta.</translation>
    </message>
</context>
<context>
    <name>ImageCreationWdgt</name>
    <message>
        <source>Physical Disk:</source>
        <translation>Disco físico:</translation>
    </message>
    <message>
        <source>CD:</source>
        <translation>CD:</translation>
    </message>
    <message>
        <source>Local Disk:</source>
        <translation>Disco local:</translation>
    </message>
    <message>
        <source>Removable Disk:</source>
        <translation>Disco extraíble:</translation>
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
        <source>Creating Image</source>
        <translation>Creando imagen</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>Recuperar desde imagen</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>Seleccione una imagen para analizarla y recuperar archivos.</translation>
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
        <source>File System</source>
        <translation>Sistema de archivos</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Created image</source>
        <translation>Imagen creada</translation>
    </message>
    <message>
        <source>Source number</source>
        <translation>Número de origen</translation>
    </message>
    <message>
        <source>Disk:</source>
        <translation>Disco:</translation>
    </message>
    <message>
        <source>Start Sector:</source>
        <translation>Sector inicial:</translation>
    </message>
    <message>
        <source>End Sector:</source>
        <translation>Sector final:</translation>
    </message>
    <message>
        <source>Imaging in progress</source>
        <translation>Creación de la imagen en curso</translation>
    </message>
    <message>
        <source>Saving image at: </source>
        <translation>Guardando la imagen en: </translation>
    </message>
    <message>
        <source>Imaging process cannot be resumed from the current stage.</source>
        <translation>La creación de la imagen no se podrá reanudar desde esta fase.</translation>
    </message>
    <message>
        <source>Do you wish to abort the imaging process?</source>
        <translation>¿Desea cancelar la creación de la imagen?</translation>
    </message>
    <message>
        <source>Abort Imaging</source>
        <translation>Cancelar creación de imagen</translation>
    </message>
    <message>
        <source>Image saved at: </source>
        <translation>Imagen guardada en: </translation>
    </message>
    <message>
        <source>Imaging Failed</source>
        <translation>Error al crear la imagen</translation>
    </message>
    <message>
        <source>The image could not be created.</source>
        <translation>No se pudo crear la imagen.</translation>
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
        <source>Invalid Image</source>
        <translation>Imagen no válida</translation>
    </message>
    <message>
        <source>Undefined Image Format</source>
        <translation>Formato de imagen no definido</translation>
    </message>
</context>
<context>
    <name>ImageDeepScanFrame</name>
    <message>
        <source>Deep Scan</source>
        <translation>Análisis profundo</translation>
    </message>
    <message>
        <source>Enable in case of a severe corruption for a thorough scan</source>
        <translation>Actívelo si hay daños graves para un análisis exhaustivo</translation>
    </message>
</context>
<context>
    <name>RecoveryFromImage</name>
    <message>
        <source>Recover From Image</source>
        <translation>Recuperar desde imagen</translation>
    </message>
    <message>
        <source>Add image to the list</source>
        <translation>Añadir imagen a la lista</translation>
    </message>
    <message>
        <source>Remove image from the list</source>
        <translation>Quitar imagen de la lista</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>Seleccione una imagen para analizarla y recuperar archivos.</translation>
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
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Start sector</source>
        <translation>Sector inicial</translation>
    </message>
    <message>
        <source>Image kind</source>
        <translation>Tipo de imagen</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Sistema de archivos</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Please select a valid image (*.img) file that is created by Veltran Data Recovery.</source>
        <translation>Seleccione un archivo de imagen (*.img) válido creado con Veltran Data Recovery.</translation>
    </message>
    <message>
        <source>Please select a valid image (*.img) file that is created by Veltran Zudev Ororudod.</source>
        <translation>Seleccione un archivo de imagen (*.img) válido creado con Veltran Zudev Ororudod.</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>Imagen no válida</translation>
    </message>
    <message>
        <source>It is not a valid image file.</source>
        <translation>No es un archivo de imagen válido.</translation>
    </message>
    <message>
        <source>Undefined Image Format</source>
        <translation>Formato de imagen no definido</translation>
    </message>
    <message>
        <source>There is no image to scan. Add an image to the list first.</source>
        <translation>No hay ninguna imagen que analizar. Añada primero una imagen a la lista.</translation>
    </message>
</context>
<context>
    <name>SelectRegionDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Select Starting &amp;amp; Ending Sector OR Select Range on Scale below.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Seleccione el sector inicial y el final O un intervalo en la escala inferior.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Starting Sector</source>
        <translation>Sector inicial</translation>
    </message>
    <message>
        <source>Ending Sector</source>
        <translation>Sector final</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SelectRegionDlg</name>
    <message>
        <source>Select Disk Segment</source>
        <translation>Seleccionar segmento del disco</translation>
    </message>
    <message>
        <source>Invalid range selected.</source>
        <translation>El intervalo seleccionado no es válido.</translation>
    </message>
    <message>
        <source>In case of invalid range, complete sectors will be selected by default.</source>
        <translation>Si el intervalo no es válido, se seleccionan todos los sectores de forma predeterminada.</translation>
    </message>
</context>
</TS>
