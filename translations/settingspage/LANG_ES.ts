<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>GeneralWidget</name>
    <message>
        <source>Set application scaling as per system DPI</source>
        <translation>Escalar la aplicación según los PPP del sistema</translation>
    </message>
    <message>
        <source>The application will be scaled as per the DPI chosen in your system. Recommended while using bigger monitors.</source>
        <translation>La aplicación se escalará según los PPP elegidos en el sistema. Recomendado en monitores grandes.</translation>
    </message>
    <message>
        <source>Show file preview instead of file icon</source>
        <translation>Mostrar vista previa en lugar del icono del archivo</translation>
    </message>
    <message>
        <source>This will show preview of files in thumbnail view instead of associated file icon. This may result in slower performance.</source>
        <translation>La vista de miniaturas mostrará una vista previa de los archivos en lugar de su icono. Puede reducir el rendimiento.</translation>
    </message>
    <message>
        <source>Preview raw formats/corrupt files in safe mode</source>
        <translation>Vista previa de formatos RAW/archivos dañados en modo seguro</translation>
    </message>
    <message>
        <source>This option shows preview of raw formats/corrupt files in safe mode. It takes some additional time in processing.</source>
        <translation>Esta opción muestra la vista previa de formatos RAW y archivos dañados en modo seguro. El proceso tarda algo más.</translation>
    </message>
    <message>
        <source>Show message before displaying preview of large files</source>
        <translation>Avisar antes de la vista previa de archivos grandes</translation>
    </message>
    <message>
        <source>Skip bad blocks while creating drive image</source>
        <translation>Omitir bloques defectuosos al crear la imagen de la unidad</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message>
        <source>Change theme</source>
        <translation>Cambiar tema</translation>
    </message>
    <message>
        <source>Hide partitions with size less than or equals to</source>
        <translation>Ocultar particiones de tamaño menor o igual a</translation>
    </message>
    <message>
        <source>While searching for lost/deleted partitions, a number of small size lost/deleted partitions are listed.</source>
        <translation>Al buscar particiones perdidas/eliminadas se muestran muchas particiones pequeñas.</translation>
    </message>
    <message>
        <source>Vibrant</source>
        <translation>Vivo</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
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
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>Portugués (Brasil)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
</context>
<context>
    <name>GeneralWdgt</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>Reiniciar la aplicación</translation>
    </message>
    <message>
        <source>Restart app to let the changes take effect.</source>
        <translation>Reinicie la aplicación para aplicar los cambios.</translation>
    </message>
</context>
</TS>
