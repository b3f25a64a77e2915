<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>corvidane::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>the path is a folder, not a video</source>
        <translation>la ruta es una carpeta, no un vídeo</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>la ruta no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file is too large for the memory available</source>
        <translation>el archivo es demasiado grande para la memoria disponible</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>no se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>the file cannot be read at byte %1: %2</source>
        <translation>no se puede leer el archivo en el byte %1: %2</translation>
    </message>
    <message>
        <source>the file is not a video: %1</source>
        <translation>el archivo no es un vídeo: %1</translation>
    </message>
    <message>
        <source>nothing in it belongs to a video</source>
        <translation>nada en él pertenece a un vídeo</translation>
    </message>
    <message>
        <source>nothing in it belongs to an AVI file</source>
        <translation>nada en él pertenece a un archivo AVI</translation>
    </message>
    <message>
        <source>no box of an MP4 or QuickTime file was found</source>
        <translation>no se encontró ninguna caja de un archivo MP4 o QuickTime</translation>
    </message>
    <message>
        <source>its movie box lists no video or sound track</source>
        <translation>su caja movie no incluye pistas de vídeo ni de sonido</translation>
    </message>
    <message>
        <source>the movie box is missing</source>
        <translation>falta la caja movie</translation>
    </message>
    <message>
        <source>needs a reference video</source>
        <translation>necesita un vídeo de referencia</translation>
    </message>
    <message>
        <source>no movie box and no media data were found</source>
        <translation>no se encontraron ni caja movie ni datos multimedia</translation>
    </message>
    <message>
        <source>the sample video cannot be used: %1</source>
        <translation>no se puede usar el vídeo de muestra: %1</translation>
    </message>
    <message>
        <source>the repair of this container is not available in this version</source>
        <translation>la reparación de este contenedor no está disponible en esta versión</translation>
    </message>
    <message>
        <source>the work folder cannot be written</source>
        <translation>no se puede escribir en la carpeta de trabajo</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>the log cannot be written</source>
        <translation>no se puede escribir el registro</translation>
    </message>
    <message>
        <source>the repaired file could not be written</source>
        <translation>no se pudo escribir el archivo reparado</translation>
    </message>
    <message>
        <source>no video data was found</source>
        <translation>no se encontraron datos de vídeo</translation>
    </message>
    <message>
        <source>no video frames were found in the file</source>
        <translation>no se encontraron fotogramas de vídeo en el archivo</translation>
    </message>
    <message>
        <source>no video packets were found in the file</source>
        <translation>no se encontraron paquetes de vídeo en el archivo</translation>
    </message>
    <message>
        <source>no sequence header survived</source>
        <translation>no se conservó ningún encabezado de secuencia</translation>
    </message>
    <message>
        <source>no video stream header survived</source>
        <translation>no se conservó ningún encabezado de flujo de vídeo</translation>
    </message>
    <message>
        <source>the track list did not survive</source>
        <translation>la lista de pistas no se conservó</translation>
    </message>
    <message>
        <source>the ASF header did not survive</source>
        <translation>el encabezado ASF no se conservó</translation>
    </message>
    <message>
        <source>the decoder set-up of the streams was lost</source>
        <translation>se perdió la configuración del decodificador de los flujos</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>no se puede leer el archivo dañado</translation>
    </message>
    <message>
        <source>none of the recording's samples survives: they lie in wiped bytes (zeros)</source>
        <translation>no se conservó ninguna muestra de la grabación: están en bytes borrados (ceros)</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB, more than one AVI can hold</source>
        <translation>el archivo reparado superaría 4 GiB, más de lo que admite un AVI</translation>
    </message>
    <message>
        <source>the reference video has no movie box</source>
        <translation>el vídeo de referencia no tiene caja movie</translation>
    </message>
    <message>
        <source>the reference video has no video track</source>
        <translation>el vídeo de referencia no tiene pista de vídeo</translation>
    </message>
    <message>
        <source>the sample video gives no frame rate</source>
        <translation>el vídeo de muestra no indica la velocidad de fotogramas</translation>
    </message>
    <message>
        <source>no data packets were found in the file</source>
        <translation>no se encontraron paquetes de datos en el archivo</translation>
    </message>
    <message>
        <source>no clusters of media data were found in the file</source>
        <translation>no se encontraron clústeres de datos multimedia en el archivo</translation>
    </message>
    <message>
        <source>no transport packets of audio or video were found in the file</source>
        <translation>no se encontraron paquetes de transporte de audio o vídeo en el archivo</translation>
    </message>
    <message>
        <source>no whole unit of audio or video was found in the file</source>
        <translation>no se encontró ninguna unidad completa de audio o vídeo en el archivo</translation>
    </message>
    <message>
        <source>no video tags were found in the file</source>
        <translation>no se encontraron etiquetas de vídeo en el archivo</translation>
    </message>
    <message>
        <source>the repaired copy is missing or empty</source>
        <translation>la copia reparada falta o está vacía</translation>
    </message>
    <message>
        <source>the repair of this video did not start</source>
        <translation>la reparación de este vídeo no comenzó</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>no se indicó ningún motivo</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file</source>
        <translation>no se encontró en el archivo dañado ningún vídeo %1 como el del vídeo de referencia</translation>
    </message>
    <message>
        <source>no video of the reference video's codec (%1) was found in the damaged file</source>
        <translation>no se encontró en el archivo dañado ningún vídeo con el códec del vídeo de referencia (%1)</translation>
    </message>
    <message>
        <source>its pictures do not fit the sample's settings (other camera or settings)</source>
        <translation>sus imágenes no coinciden con los ajustes de la muestra (otra cámara u otros ajustes)</translation>
    </message>
    <message>
        <source>its movie box cannot be read</source>
        <translation>su caja movie no se puede leer</translation>
    </message>
    <message>
        <source>its sample tables cannot be read</source>
        <translation>sus tablas de muestras no se pueden leer</translation>
    </message>
    <message>
        <source>the reference video carries no decoder set-up</source>
        <translation>el vídeo de referencia no contiene configuración del decodificador</translation>
    </message>
    <message>
        <source>the reference video's codec (%1) cannot guide this rebuild</source>
        <translation>el códec del vídeo de referencia (%1) no puede guiar esta reconstrucción</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for this video</source>
        <translation>el vídeo de muestra no contiene configuración del decodificador para este vídeo</translation>
    </message>
    <message>
        <source>the sample video has no video sample description</source>
        <translation>el vídeo de muestra no tiene descripción de las muestras de vídeo</translation>
    </message>
    <message>
        <source>the rebuilt movie holds no samples</source>
        <translation>la película reconstruida no contiene muestras</translation>
    </message>
    <message>
        <source>the movie cannot be written</source>
        <translation>no se puede escribir la película</translation>
    </message>
    <message>
        <source>no video samples were found</source>
        <translation>no se encontraron muestras de vídeo</translation>
    </message>
    <message>
        <source>no complete picture follows the sequence header</source>
        <translation>ninguna imagen completa sigue al encabezado de secuencia</translation>
    </message>
    <message>
        <source>none of the recording's video decodes</source>
        <translation>ninguna imagen de la grabación se decodifica</translation>
    </message>
    <message>
        <source>none of the recording's video decodes, even with the sample video</source>
        <translation>ninguna imagen de la grabación se decodifica, ni siquiera con el vídeo de muestra</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes</source>
        <translation>ningún sonido de la grabación se decodifica</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes, even with the sample video</source>
        <translation>ningún sonido de la grabación se decodifica, ni siquiera con el vídeo de muestra</translation>
    </message>
</context>
<context>
    <name>corvidane::AdvancedRepairDlg</name>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Reparación avanzada</translation>
    </message>
    <message>
        <source>Use this option to repair severely damaged videos. </source>
        <translation>Use esta opción para reparar videos muy dañados. </translation>
    </message>
    <message>
        <source>Click "Next" to add a 'sample video' of the same format, shot using the same device.</source>
        <translation>Haga clic en «Siguiente» para agregar un video de muestra del mismo formato, grabado con el mismo dispositivo.</translation>
    </message>
    <message>
        <source>The sample and the damaged video remain unchanged during repair process.</source>
        <translation>El video de muestra y el video dañado no se modifican durante la reparación.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
</context>
<context>
    <name>corvidane::BackConfirmDlg</name>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Esta acción borrará los resultados de la reparación.
¿Desea volver a la pantalla anterior?</translation>
    </message>
</context>
<context>
    <name>corvidane::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>corvidane::InfoMessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Files already added to list will be skipped.</source>
        <translation>Se omitirán los archivos que ya estén en la lista.</translation>
    </message>
    <message>
        <source>Veltran Corvidane is already running.</source>
        <translation>Veltran Corvidane ya se está ejecutando.</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceFileDlg</name>
    <message>
        <source>Add File</source>
        <translation>Agregar archivo</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Add a sample video:</source>
        <translation>Agregar un video de muestra:</translation>
    </message>
    <message>
        <source>Apply to all files of same format.</source>
        <translation>Aplicar a todos los archivos del mismo formato.</translation>
    </message>
    <message>
        <source>Sample video</source>
        <translation>Video de muestra</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceRepairedDlg</name>
    <message>
        <source>Video file repaired successfully!</source>
        <translation>¡Archivo de video reparado correctamente!</translation>
    </message>
</context>
<context>
    <name>corvidane::SaveDlgClass</name>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Save repaired file at source location.</source>
        <translation>Guardar el archivo reparado en la ubicación de origen.</translation>
    </message>
    <message>
        <source>Save file at custom location.</source>
        <translation>Guardar el archivo en otra ubicación.</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>corvidane::StopDlg</name>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>¿Desea detener el proceso actual?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>El proceso no podrá continuar desde este punto. Se perderán todos los cambios. </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>corvidane::VideoRepairWindow</name>
    <message>
        <source>Add File</source>
        <translation>Agregar archivo</translation>
    </message>
    <message>
        <source>Veltran Corvidane</source>
        <translation>Veltran Corvidane</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>List of video files</source>
        <translation>Lista de archivos de video</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Progreso total</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>¿Qué es un archivo de referencia?</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Haga clic aquí</translation>
    </message>
    <message>
        <source>Repaired files will be saved at the source file location.</source>
        <translation>Los archivos reparados se guardarán en la ubicación del archivo de origen.</translation>
    </message>
    <message>
        <source>To change location</source>
        <translation>para cambiar la ubicación</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Más herramientas</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Add Videos</source>
        <translation>Agregar videos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>Guardar archivos reparados</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Repair Photo</source>
        <translation>Reparar foto</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>Recuperar foto</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文(简体)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>हिन्दी</translation>
    </message>
    <message>
        <source>Repair Process Completed</source>
        <translation>Reparación completada</translation>
    </message>
    <message>
        <source>Click on the 'Save Repaired Files' to save all your repaired videos. Click the 'Preview' under Action column to preview repaired videos. </source>
        <translation>Haga clic en «Guardar archivos reparados» para guardar sus videos. Haga clic en «Vista previa» en la columna Acción para verlos. </translation>
    </message>
    <message>
        <source>Advance Repair Running</source>
        <translation>Reparación avanzada en curso</translation>
    </message>
    <message>
        <source>Please wait while the 'Advance Repair' process is running.</source>
        <translation>Espere mientras se realiza la reparación avanzada.</translation>
    </message>
    <message>
        <source>Repairing selected videos</source>
        <translation>Reparando los videos seleccionados</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of videos and their file size. Please wait while the process is completed.</source>
        <translation>Esto puede tardar un rato, según la cantidad de videos y su tamaño. Espere a que termine el proceso.</translation>
    </message>
    <message>
        <source>Add Your Corrupt Videos to Repair</source>
        <translation>Agregue los videos dañados para repararlos</translation>
    </message>
    <message>
        <source>Repair Your Videos</source>
        <translation>Repare sus videos</translation>
    </message>
    <message>
        <source>Click 'Repair' button to fix corrupted videos. This may take a while depending on the number of videos and their size</source>
        <translation>Haga clic en «Reparar» para reparar los videos dañados. Puede tardar según la cantidad y el tamaño de los videos</translation>
    </message>
    <message>
        <source>Repair results</source>
        <translation>Resultados de la reparación</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Partly repaired</source>
        <translation>Reparado en parte</translation>
    </message>
    <message>
        <source>Awaiting Action</source>
        <translation>Acción pendiente</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>No se pudo iniciar el programa: %1</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Nombre de archivo</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> Ruta</translation>
    </message>
    <message>
        <source> Size (MB)</source>
        <translation> Tamaño (MB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> Fecha de modificación</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> Fecha de creación</translation>
    </message>
    <message>
        <source>  Path</source>
        <translation>  Ruta</translation>
    </message>
    <message>
        <source> Status</source>
        <translation> Estado</translation>
    </message>
    <message>
        <source> Action</source>
        <translation> Acción</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Reparación avanzada</translation>
    </message>
    <message>
        <source>Repairing </source>
        <translation>Reparando </translation>
    </message>
    <message>
        <source>Repair process completed.
Check 'Status' column to view the repair outcome.</source>
        <translation>Reparación completada.
Consulte la columna «Estado» para ver el resultado.</translation>
    </message>
    <message>
        <source>This process will stop after processing the current file.</source>
        <translation>El proceso se detendrá después de procesar el archivo actual.</translation>
    </message>
    <message>
        <source>Do you want to stop the process?</source>
        <translation>¿Desea detener el proceso?</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>¿Desea detener el proceso actual?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>El proceso no podrá continuar desde este punto. Se perderán todos los cambios. </translation>
    </message>
    <message>
        <source>This video is severely damaged. Run advance repair option to repair it before saving.</source>
        <translation>Este video está muy dañado. Ejecute la reparación avanzada antes de guardarlo.</translation>
    </message>
    <message>
        <source>The file is empty, so there is no video to repair.</source>
        <translation>El archivo está vacío; no hay ningún video que reparar.</translation>
    </message>
    <message>
        <source>It is not a valid video file.</source>
        <translation>No es un archivo de video válido.</translation>
    </message>
    <message>
        <source>This video is severely corrupted and cannot be repaired.</source>
        <translation>Este video está muy dañado y no se puede reparar.</translation>
    </message>
    <message>
        <source>No video player was found. Install mpv or ffplay to preview repaired videos.</source>
        <translation>No se encontró ningún reproductor de video. Instale mpv o ffplay para ver los videos reparados.</translation>
    </message>
    <message>
        <source>The video player could not be started: %1</source>
        <translation>No se pudo iniciar el reproductor de video: %1</translation>
    </message>
    <message>
        <source>Wait while repaired files are being saved.</source>
        <translation>Espere mientras se guardan los archivos reparados.</translation>
    </message>
    <message>
        <source>No repaired file was selected, so nothing was saved.</source>
        <translation>No se seleccionó ningún archivo reparado, por lo que no se guardó nada.</translation>
    </message>
    <message>
        <source>Repaired files saved successfully.</source>
        <translation>Archivos reparados guardados correctamente.</translation>
    </message>
    <message>
        <source>These repaired files could not be saved: %1</source>
        <translation>No se pudieron guardar estos archivos reparados: %1</translation>
    </message>
    <message>
        <source>Application Running! 
Please halt the current process to Exit.</source>
        <translation>¡La aplicación está en ejecución! 
Detenga el proceso actual para salir.</translation>
    </message>
    <message>
        <source>Please wait while the repaired files are being saved.</source>
        <translation>Espere mientras se guardan los archivos reparados.</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted files before exiting?</source>
        <translation>¿Desea ejecutar la reparación avanzada de los archivos muy dañados antes de salir?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted video before leaving this page?</source>
        <translation>¿Desea ejecutar la reparación avanzada del video muy dañado antes de salir de esta página?</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Esta acción borrará los resultados de la reparación.
¿Desea volver a la pantalla anterior?</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Archivo vacío</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Falta el archivo</translation>
    </message>
    <message>
        <source>The video is no longer where it was added from, so there is nothing to repair.</source>
        <translation>El vídeo ya no está donde se añadió, así que no hay nada que reparar.</translation>
    </message>
    <message>
        <source>Not a video</source>
        <translation>No es un video</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>No reparado: %1</translation>
    </message>
    <message>
        <source>The repair failed: %1</source>
        <translation>La reparación falló: %1</translation>
    </message>
    <message>
        <source>The repair failed for %1 of %2 videos.
Check 'Status' column to see why.</source>
        <translation>La reparación falló en %1 de %2 videos.
Consulte la columna «Estado» para ver el motivo.</translation>
    </message>
    <message>
        <source>Repair Process Stopped</source>
        <translation>Reparación detenida</translation>
    </message>
    <message>
        <source>The 'Status' column shows what became of each video. Click on the 'Save Repaired Files' to save the videos repaired before the stop.</source>
        <translation>La columna «Estado» muestra qué pasó con cada video. Haga clic en «Guardar archivos reparados» para guardar los videos reparados antes de la detención.</translation>
    </message>
    <message>
        <source>Advance Repair Failed</source>
        <translation>Falló la reparación avanzada</translation>
    </message>
    <message>
        <source>The sample video did not help: the reason is given below each video that was not repaired. A sample recorded with the same camera and settings may help.</source>
        <translation>El video de muestra no sirvió: el motivo aparece debajo de cada video no reparado. Puede servir una muestra grabada con la misma cámara y los mismos ajustes.</translation>
    </message>
</context>
<context>
    <name>corvidane::repairFinishDialog</name>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source> Repair process completed.</source>
        <translation> Reparación completada.</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>¿Qué es un archivo de referencia?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>corvidane::CopyThread</name>
    <message>
        <source>a file of that name exists and was kept</source>
        <translation>existe un archivo con ese nombre y se ha conservado</translation>
    </message>
    <message>
        <source>the repaired copy cannot be read</source>
        <translation>no se puede leer la copia reparada</translation>
    </message>
    <message>
        <source>the destination is full</source>
        <translation>el destino está lleno</translation>
    </message>
    <message>
        <source>the copy failed</source>
        <translation>la copia ha fallado</translation>
    </message>
</context>
</TS>
