<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>EvidenceOnSavingDlg</name>
    <message>
        <source>Evidence Details</source>
        <translation>Detalles de la evidencia</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>Número de caso</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>Número de evidencia</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>Nombre del examinador</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>Descripción única</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Enter a case number.</source>
        <translation>Introduzca un número de caso.</translation>
    </message>
    <message>
        <source>Enter an evidence number.</source>
        <translation>Introduzca un número de evidencia.</translation>
    </message>
    <message>
        <source>Enter examiner name.</source>
        <translation>Introduzca el nombre del examinador.</translation>
    </message>
    <message>
        <source>Enter unique description.</source>
        <translation>Introduzca una descripción única.</translation>
    </message>
    <message>
        <source>Enter case notes.</source>
        <translation>Introduzca notas del caso.</translation>
    </message>
</context>
<context>
    <name>TaggingWdgt</name>
    <message>
        <source>Category 1</source>
        <translation>Categoría 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>Categoría 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>Categoría 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>Categoría 4</translation>
    </message>
    <message>
        <source>Category 5</source>
        <translation>Categoría 5</translation>
    </message>
    <message>
        <source>Category 6</source>
        <translation>Categoría 6</translation>
    </message>
    <message>
        <source>Category 7</source>
        <translation>Categoría 7</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Marcador</translation>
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
        <source>Select Tags</source>
        <translation>Seleccionar etiquetas</translation>
    </message>
</context>
<context>
    <name>EvidenceOnSavingWdgt</name>
    <message>
        <source>Fill details for report &amp; click on 'Save &amp; Continue' to proceed.</source>
        <translation>Rellene los datos y pulse «Guardar».</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>Número de caso:</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>N.º de evidencia:</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>Examinador:</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Don't show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Skip &amp;&amp; Continue</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Continue</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Creating fresh list...</source>
        <translation>Creando una lista nueva...</translation>
    </message>
    <message>
        <source>Removing duplicate entries...</source>
        <translation>Quitando entradas duplicadas...</translation>
    </message>
    <message>
        <source>Filtering files...</source>
        <translation>Filtrando archivos...</translation>
    </message>
    <message>
        <source>Marking items...</source>
        <translation>Marcando elementos...</translation>
    </message>
    <message>
        <source>Updating list...</source>
        <translation>Actualizando lista...</translation>
    </message>
    <message>
        <source>No tagged items found...</source>
        <translation>No hay elementos etiquetados...</translation>
    </message>
    <message>
        <source>Export File List</source>
        <translation>Exportar lista de archivos</translation>
    </message>
    <message>
        <source>File list exported successfully.</source>
        <translation>La lista de archivos se exportó correctamente.</translation>
    </message>
    <message>
        <source>The file list could not be written: %1</source>
        <translation>No se pudo escribir la lista de archivos: %1</translation>
    </message>
    <message>
        <source>Save File List</source>
        <translation>Guardar lista de archivos</translation>
    </message>
    <message>
        <source>Category 1</source>
        <translation>Categoría 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>Categoría 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>Categoría 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>Categoría 4</translation>
    </message>
    <message>
        <source>Category 5</source>
        <translation>Categoría 5</translation>
    </message>
    <message>
        <source>Category 6</source>
        <translation>Categoría 6</translation>
    </message>
    <message>
        <source>Category 7</source>
        <translation>Categoría 7</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Marcador</translation>
    </message>
</context>
</TS>
