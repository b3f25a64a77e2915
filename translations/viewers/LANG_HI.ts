<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>RL_HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Help page not found.</source>
        <translation>सहायता पेज नहीं मिला।</translation>
    </message>
    <message>
        <source>The help document %1 is missing or cannot be read.</source>
        <translation>सहायता दस्तावेज़ %1 नहीं है या पढ़ा नहीं जा सकता।</translation>
    </message>
</context>
<context>
    <name>EulaDialog</name>
    <message>
        <source>License Agreement</source>
        <translation>लाइसेंस अनुबंध</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>The license agreement %1 is missing or cannot be read.</source>
        <translation>लाइसेंस अनुबंध %1 नहीं है या पढ़ा नहीं जा सकता।</translation>
    </message>
</context>
</TS>
