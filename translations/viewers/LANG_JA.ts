<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>RL_HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Help page not found.</source>
        <translation>ヘルプ ページが見つかりません。</translation>
    </message>
    <message>
        <source>The help document %1 is missing or cannot be read.</source>
        <translation>ヘルプ ドキュメント %1 がないか、読み取れません。</translation>
    </message>
</context>
<context>
    <name>EulaDialog</name>
    <message>
        <source>License Agreement</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The license agreement %1 is missing or cannot be read.</source>
        <translation>使用許諾契約 %1 がないか、読み取れません。</translation>
    </message>
</context>
</TS>
