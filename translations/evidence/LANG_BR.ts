<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>EvidenceOnSavingDlg</name>
    <message>
        <source>Evidence Details</source>
        <translation>Detalhes da evidência</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>Número do caso</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>Número da evidência</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>Nome do examinador</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>Descrição única</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Enter a case number.</source>
        <translation>Digite um número de caso.</translation>
    </message>
    <message>
        <source>Enter an evidence number.</source>
        <translation>Digite um número de evidência.</translation>
    </message>
    <message>
        <source>Enter examiner name.</source>
        <translation>Digite o nome do examinador.</translation>
    </message>
    <message>
        <source>Enter unique description.</source>
        <translation>Digite uma descrição única.</translation>
    </message>
    <message>
        <source>Enter case notes.</source>
        <translation>Digite as notas do caso.</translation>
    </message>
</context>
<context>
    <name>TaggingWdgt</name>
    <message>
        <source>Category 1</source>
        <translation>Categoria 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>Categoria 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>Categoria 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>Categoria 4</translation>
    </message>
    <message>
        <source>Category 5</source>
        <translation>Categoria 5</translation>
    </message>
    <message>
        <source>Category 6</source>
        <translation>Categoria 6</translation>
    </message>
    <message>
        <source>Category 7</source>
        <translation>Categoria 7</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select Tags</source>
        <translation>Selecionar etiquetas</translation>
    </message>
</context>
<context>
    <name>EvidenceOnSavingWdgt</name>
    <message>
        <source>Fill details for report &amp; click on 'Save &amp; Continue' to proceed.</source>
        <translation>Preencha os dados e clique em "Salvar".</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>Número do caso:</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>Nº da evidência:</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>Examinador:</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>Descrição única:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Don't show this message again</source>
        <translation>Não mostrar esta mensagem novamente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Skip &amp;&amp; Continue</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Continue</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Creating fresh list...</source>
        <translation>Criando nova lista...</translation>
    </message>
    <message>
        <source>Removing duplicate entries...</source>
        <translation>Removendo entradas duplicadas...</translation>
    </message>
    <message>
        <source>Filtering files...</source>
        <translation>Filtrando arquivos...</translation>
    </message>
    <message>
        <source>Marking items...</source>
        <translation>Marcando itens...</translation>
    </message>
    <message>
        <source>Updating list...</source>
        <translation>Atualizando lista...</translation>
    </message>
    <message>
        <source>No tagged items found...</source>
        <translation>Nenhum item etiquetado...</translation>
    </message>
    <message>
        <source>Export File List</source>
        <translation>Exportar lista de arquivos</translation>
    </message>
    <message>
        <source>File list exported successfully.</source>
        <translation>Lista de arquivos exportada com sucesso.</translation>
    </message>
    <message>
        <source>The file list could not be written: %1</source>
        <translation>Não foi possível gravar a lista de arquivos: %1</translation>
    </message>
    <message>
        <source>Save File List</source>
        <translation>Salvar lista de arquivos</translation>
    </message>
    <message>
        <source>Category 1</source>
        <translation>Categoria 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>Categoria 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>Categoria 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>Categoria 4</translation>
    </message>
    <message>
        <source>Category 5</source>
        <translation>Categoria 5</translation>
    </message>
    <message>
        <source>Category 6</source>
        <translation>Categoria 6</translation>
    </message>
    <message>
        <source>Category 7</source>
        <translation>Categoria 7</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Marcador</translation>
    </message>
</context>
</TS>
