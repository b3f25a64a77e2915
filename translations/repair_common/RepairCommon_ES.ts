<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>repair::AboutDlg</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Información del producto</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>O. S.</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>View User License</source>
        <translation>Ver licencia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copyright © Veltran. All rights reserved.</source>
        <translation>Copyright © Veltran. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>repair::OpenForUser</name>
    <message>
        <source>The licence agreement is not in the program&apos;s folder:
%1</source>
        <translation>El contrato de licencia no está en la carpeta del programa:
%1</translation>
    </message>
    <message>
        <source>No program on this computer could open it. Open it by hand:
%1</source>
        <translation>Ningún programa de este equipo pudo abrirlo. Ábralo a mano:
%1</translation>
    </message>
</context>
<context>
    <name>repair::QDownloadApp</name>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Descargando archivos</translation>
    </message>
    <message>
        <source>The update is checked for its signature before it is installed.</source>
        <translation>La firma de la actualización se comprueba antes de instalarla.</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Descarga en curso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Tiempo transcurrido: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB copiados) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>Velocidad de transferencia: </translation>
    </message>
    <message>
        <source> KB/sec</source>
        <translation> KB/s</translation>
    </message>
</context>
<context>
    <name>repair::QShowUpdate</name>
    <message>
        <source>A new minor update </source>
        <translation>Una nueva actualización menor </translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation>Una nueva versión principal </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> está disponible. Haga clic en Actualizar para continuar.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Update details</source>
        <translation>Detalles de la actualización</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>repair::UpdateFlow</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>No hay actualizaciones disponibles.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>La búsqueda de actualizaciones ha fallado.</translation>
    </message>
    <message>
        <source>Update failed 

 The downloaded update could not be started.</source>
        <translation>Error de actualización 

 No se pudo iniciar la actualización descargada.</translation>
    </message>
    <message>
        <source>Update failed 

 </source>
        <translation>Error de actualización 

 </translation>
    </message>
</context>
<context>
    <name>update::TransferWorker</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>El servidor no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not allowed.</source>
        <translation>El servidor redirigió a una dirección no permitida.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>El servidor envió más datos de los esperados.</translation>
    </message>
    <message>
        <source>The download could not be written: %1</source>
        <translation>No se pudo escribir la descarga: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>El servidor respondió con el estado %1.</translation>
    </message>
    <message>
        <source>The download is incomplete.</source>
        <translation>La descarga está incompleta.</translation>
    </message>
</context>
<context>
    <name>update::UpdateEngine</name>
    <message>
        <source>No update address is configured.</source>
        <translation>No hay ninguna dirección de actualización configurada.</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address.</source>
        <translation>La dirección de actualización no es una dirección segura (https).</translation>
    </message>
    <message>
        <source>The installed version is not known.</source>
        <translation>No se conoce la versión instalada.</translation>
    </message>
    <message>
        <source>The installation holds no key to check the update with.</source>
        <translation>La instalación no contiene ninguna clave para comprobar la actualización.</translation>
    </message>
    <message>
        <source>The download folder %1 could not be prepared.</source>
        <translation>No se pudo preparar la carpeta de descarga %1.</translation>
    </message>
    <message>
        <source>The version information on the server is empty.</source>
        <translation>La información de versión del servidor está vacía.</translation>
    </message>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>La actualización falló por una descarga parcial.</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by the publisher.</source>
        <translation>La actualización descargada no está firmada por el editor.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
</context>
</TS>
