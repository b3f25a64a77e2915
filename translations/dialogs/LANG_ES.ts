<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
    <context>
        <name>FullVersionDlg</name>
        <message>
            <source>Preview</source>
            <translation>Vista previa</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>No volver a mostrar este mensaje</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Generating preview of files with size more than 25 MB will take some time.&lt;/p&gt;&lt;p&gt;Click 'Proceed' to preview file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La vista previa de archivos de más de 25 MB tardará un tiempo.&lt;/p&gt;&lt;p&gt;Haga clic en «Continuar» para ver el archivo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>ImageCreatedMessageDlg</name>
        <message>
            <source>Image Created</source>
            <translation>Imagen creada</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Imaging Successful</source>
            <translation>Imagen correcta</translation>
        </message>
        <message>
            <source>Image created successfully.</source>
            <translation>Imagen creada correctamente.</translation>
        </message>
        <message>
            <source>Imaging Aborted</source>
            <translation>Imagen cancelada</translation>
        </message>
        <message>
            <source>Image Aborted.</source>
            <translation>Imagen cancelada.</translation>
        </message>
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
        <name>LowMemoryDlgBase</name>
        <message>
            <source>Low Memory</source>
            <translation>Poca memoria</translation>
        </message>
    </context>
    <context>
        <name>MemoryWarnConfirm</name>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The software will continue to scan but may terminate abruptly due to low memory.&lt;/p&gt;&lt;p&gt;In case program terminates, run the scan on a different computer with more memory (RAM).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;El software seguirá analizando, pero puede cerrarse de repente por falta de memoria.&lt;/p&gt;&lt;p&gt;Si el programa se cierra, ejecute el análisis en otro equipo con más memoria (RAM).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>MemoryWarning</name>
        <message>
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Abort Scan</source>
            <translation>Cancelar análisis</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Computer is low on memory.&lt;/p&gt;&lt;p&gt;To restore enough memory for program to work correctly, you may close all open applications. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Su equipo tiene poca memoria.&lt;/p&gt;&lt;p&gt;Para que el programa disponga de memoria suficiente, puede cerrar todas las aplicaciones abiertas. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>RawRecoveryMessage</name>
        <message>
            <source>Confirm Physical Disk Scan</source>
            <translation>Confirmar análisis del disco físico</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In this case, selected physical disk will be scanned using the file signatures.&lt;/p&gt;&lt;p&gt;Scan results will show file names as a combination of alphanumeric characters in place of original names.&lt;/p&gt;&lt;p&gt;This option is useful when no other recovery option is successful. It is highly recommended to scan ‘Connected Drives’ before scanning a physical disk.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;El disco físico seleccionado se analizará mediante las firmas de archivo.&lt;/p&gt;&lt;p&gt;Los resultados mostrarán nombres formados por letras y números en lugar de los nombres originales.&lt;/p&gt;&lt;p&gt;Esta opción es útil cuando ninguna otra recuperación funciona. Se recomienda analizar las «Unidades conectadas» antes que un disco físico.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>SaveMessageWdgt</name>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data saved successfully at the selected destination.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Los datos se guardaron correctamente en el destino seleccionado.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>View Data</source>
            <translation>Ver datos</translation>
        </message>
        <message>
            <source>View Hash</source>
            <translation>Ver hash</translation>
        </message>
    </context>
    <context>
        <name>SwitchToDeepScanDialog</name>
        <message>
            <source>Deep Scan</source>
            <translation>Análisis profundo</translation>
        </message>
        <message>
            <source>Switching to deep scan...</source>
            <translation>Cambiando a análisis profundo...</translation>
        </message>
        <message>
            <source>No data found in quick scan!</source>
            <translation>¡El análisis rápido no encontró datos!</translation>
        </message>
        <message>
            <source>Switching to deep scan to find data in selected drive.</source>
            <translation>Cambiando a análisis profundo para buscar datos en la unidad seleccionada.</translation>
        </message>
    </context>
<context>
    <name>QObject</name>
    <message>
        <source>Total </source>
        <translation>Total </translation>
    </message>
    <message>
        <source> in </source>
        <translation> en </translation>
    </message>
    <message>
        <source> Files</source>
        <translation> archivos</translation>
    </message>
    <message>
        <source> Folders</source>
        <translation> carpetas</translation>
    </message>
</context>
    <context>
        <name>LabConsultDlgForBadSectorData</name>
        <message>
            <source>Bad Sectors Found</source>
            <translation>Sectores defectuosos encontrados</translation>
        </message>
        <message>
            <source>Go to Lab Services</source>
            <translation>Ir al laboratorio</translation>
        </message>
        <message>
            <source>Continue Scan</source>
            <translation>Continuar análisis</translation>
        </message>
        <message>
            <source>Abort Scan</source>
            <translation>Cancelar análisis</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Many sectors of the drive could not be read.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The drive may be physically damaged, and scanning it further can make the damage worse. Our data recovery lab can recover data from damaged drives.&lt;/p&gt;&lt;p&gt;Do you wish to continue the scan?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;No se pudieron leer muchos sectores de la unidad.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;La unidad puede estar dañada físicamente y seguir analizándola puede empeorar el daño. Nuestro laboratorio puede recuperar datos de unidades dañadas.&lt;/p&gt;&lt;p&gt;¿Desea continuar con el análisis?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>BitlockerDlg</name>
        <message>
            <source>Enter Bitlocker Password/Recovery Key</source>
            <translation>Contraseña/clave de recuperación</translation>
        </message>
        <message>
            <source>Select Bitlocker Startup Key (.BEK)</source>
            <translation>Clave de inicio (.BEK)</translation>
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
            <source>Recover Data</source>
            <translation>Recuperar datos</translation>
        </message>
        <message>
            <source>Show Password</source>
            <translation>Mostrar contraseña</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Examinar</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Abrir archivo</translation>
        </message>
    </context>
    <context>
        <name>ExtendedMessageDlg</name>
        <message>
            <source>Yes</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
</TS>
