<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>GeneralWidget</name>
    <message>
        <source>Set application scaling as per system DPI</source>
        <translation>Dimensionar o aplicativo conforme o DPI do sistema</translation>
    </message>
    <message>
        <source>The application will be scaled as per the DPI chosen in your system. Recommended while using bigger monitors.</source>
        <translation>O aplicativo será dimensionado conforme o DPI escolhido no sistema. Recomendado para monitores maiores.</translation>
    </message>
    <message>
        <source>Show file preview instead of file icon</source>
        <translation>Mostrar visualização em vez do ícone do arquivo</translation>
    </message>
    <message>
        <source>This will show preview of files in thumbnail view instead of associated file icon. This may result in slower performance.</source>
        <translation>A exibição em miniaturas mostrará uma visualização dos arquivos em vez do ícone associado. O desempenho pode ficar mais lento.</translation>
    </message>
    <message>
        <source>Preview raw formats/corrupt files in safe mode</source>
        <translation>Visualizar formatos RAW/arquivos corrompidos no modo seguro</translation>
    </message>
    <message>
        <source>This option shows preview of raw formats/corrupt files in safe mode. It takes some additional time in processing.</source>
        <translation>Esta opção mostra a visualização de formatos RAW e arquivos corrompidos no modo seguro. O processamento leva um pouco mais.</translation>
    </message>
    <message>
        <source>Show message before displaying preview of large files</source>
        <translation>Avisar antes de visualizar arquivos grandes</translation>
    </message>
    <message>
        <source>Skip bad blocks while creating drive image</source>
        <translation>Ignorar blocos defeituosos ao criar a imagem da unidade</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Selecionar idioma</translation>
    </message>
    <message>
        <source>Change theme</source>
        <translation>Alterar tema</translation>
    </message>
    <message>
        <source>Hide partitions with size less than or equals to</source>
        <translation>Ocultar partições com tamanho menor ou igual a</translation>
    </message>
    <message>
        <source>While searching for lost/deleted partitions, a number of small size lost/deleted partitions are listed.</source>
        <translation>Ao procurar partições perdidas/excluídas, muitas partições pequenas são listadas.</translation>
    </message>
    <message>
        <source>Vibrant</source>
        <translation>Vibrante</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>Português (Brasil)</translation>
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
        <translation>Geral</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>Reiniciar o aplicativo</translation>
    </message>
    <message>
        <source>Restart app to let the changes take effect.</source>
        <translation>Reinicie o aplicativo para aplicar as alterações.</translation>
    </message>
</context>
</TS>
