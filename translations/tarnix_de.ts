<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this text and exit.</source>
        <translation>Diesen Text anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Use this code page for this run, over TARNIX_CODEPAGE.</source>
        <translation>Diese Codepage für diesen Aufruf verwenden, vorrangig vor TARNIX_CODEPAGE.</translation>
    </message>
    <message>
        <source>PAGE</source>
        <translation>CODEPAGE</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Aufruf: %1 [OPTION]...</translation>
    </message>
    <message>
        <source>Converts text between a Windows code page and UTF-8, live, as you type.</source>
        <translation>Wandelt Text live bei der Eingabe zwischen einer Windows-Codepage und UTF-8 um.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>%1 is one of %2;
1251, cp1251 and windows-1251 name the same page.</source>
        <translation>Mögliche Werte für %1: %2;
1251, cp1251 und windows-1251 bezeichnen dieselbe Codepage.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are passed on to Qt.</source>
        <translation>Optionen von Qt selbst wie -platform, -style und -display werden an Qt weitergegeben.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see %1 --help</source>
        <translation>%1: unbekannte Option „%2“; siehe %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; takes no value; see %1 --help</source>
        <translation>%1: Option „%2“ erwartet keinen Wert; siehe %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value; see %1 --help</source>
        <translation>%1: Option „%2“ erfordert einen Wert; siehe %1 --help</translation>
    </message>
    <message>
        <source>%1: %2 See %1 --help</source>
        <translation>%1: %2 Siehe %1 --help</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see %1 --help</source>
        <translation>%1: unerwartetes Argument „%2“; siehe %1 --help</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; names no supported code page. Supported: %3 (as 1251, cp1251 or windows-1251).</source>
        <translation>%1=&quot;%2&quot; bezeichnet keine unterstützte Codepage. Unterstützt: %3 (in der Form 1251, cp1251 oder windows-1251).</translation>
    </message>
    <message>
        <source>A field holds at most %1 bytes; this text would have %2.</source>
        <translation>Ein Feld fasst höchstens %1 Bytes; dieser Text hätte %2.</translation>
    </message>
    <message>
        <source>cannot start: the platform plugin could not be loaded (QT_QPA_PLATFORM=%1).</source>
        <translation>kann nicht starten: das Plattform-Plugin konnte nicht geladen werden (QT_QPA_PLATFORM=%1).</translation>
    </message>
    <message>
        <source>cannot start: no display could be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2).</source>
        <translation>kann nicht starten: es konnte keine Anzeige geöffnet werden (DISPLAY=%1, WAYLAND_DISPLAY=%2).</translation>
    </message>
    <message>
        <source>cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>kann nicht starten: es gibt keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</translation>
    </message>
</context>
<context>
    <name>TCustomEdit</name>
    <message>
        <source>Was “%1” (U+%2), which %3 lacks</source>
        <extracomment>%1 is a character, %2 its code point in hex, %3 a code page such as windows-1251</extracomment>
        <translation>Ursprünglich „%1“ (U+%2), das in %3 nicht enthalten ist</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>byte %1 (%2)</source>
        <translation>Byte %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not followed by a continuation byte</source>
        <translation>Auf %1 folgt kein Folgebyte</translation>
    </message>
    <message>
        <source>%1 is not followed by two continuation bytes</source>
        <translation>Auf %1 folgen nicht zwei Folgebytes</translation>
    </message>
    <message>
        <source>Not UTF-8: %1</source>
        <translation>Kein UTF-8: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Text in {codepage}, converted to UTF-8 as you type</source>
        <translation>Text in {codepage}, wird bei der Eingabe in UTF-8 umgewandelt</translation>
    </message>
    <message>
        <source>ANSI text</source>
        <translation>ANSI-Text</translation>
    </message>
    <message>
        <source>Text in {codepage}; its UTF-8 bytes appear on the right as you type</source>
        <translation>Text in {codepage}; seine UTF-8-Bytes erscheinen bei der Eingabe rechts</translation>
    </message>
    <message>
        <source>UTF-8 bytes shown as {codepage} characters</source>
        <translation>UTF-8-Bytes, dargestellt als {codepage}-Zeichen</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>UTF-8-Bytes</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the text, shown as {codepage} characters and copied to the clipboard</source>
        <translation>Die UTF-8-Bytes des Textes, dargestellt als {codepage}-Zeichen und in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>In UTF-8 umwandeln</translation>
    </message>
    <message>
        <source>Converts the ANSI text to UTF-8 again and copies the bytes to the clipboard</source>
        <translation>Wandelt den ANSI-Text erneut in UTF-8 um und kopiert die Bytes in die Zwischenablage</translation>
    </message>
    <message>
        <source>Text in {codepage}, from the UTF-8 bytes on the right</source>
        <translation>Text in {codepage}, aus den UTF-8-Bytes rechts</translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation>Umgewandelter Text</translation>
    </message>
    <message>
        <source>The UTF-8 bytes on the right turned back into {codepage} text; empty when they are not valid UTF-8</source>
        <translation>Die UTF-8-Bytes rechts, zurück in {codepage}-Text umgewandelt; leer, wenn sie kein gültiges UTF-8 sind</translation>
    </message>
    <message>
        <source>Convert back</source>
        <translation>Zurückwandeln</translation>
    </message>
    <message>
        <source>Turns the UTF-8 bytes back into ANSI text</source>
        <translation>Wandelt die UTF-8-Bytes zurück in ANSI-Text um</translation>
    </message>
    <message>
        <source>UTF-8 bytes as {codepage} characters, to convert back</source>
        <translation>UTF-8-Bytes als {codepage}-Zeichen, zum Zurückwandeln</translation>
    </message>
    <message>
        <source>UTF-8 bytes to convert back</source>
        <translation>Zurückzuwandelnde UTF-8-Bytes</translation>
    </message>
    <message>
        <source>Paste UTF-8 bytes shown as {codepage} characters here to turn them back into text</source>
        <translation>Fügen Sie hier UTF-8-Bytes ein, die als {codepage}-Zeichen dargestellt sind, um sie zurück in Text umzuwandeln</translation>
    </message>
    <message>
        <source>UTF-8 bytes of the {codepage} text, in hex</source>
        <translation>UTF-8-Bytes des {codepage}-Textes, hexadezimal</translation>
    </message>
    <message>
        <source>Hex dump of the UTF-8 bytes</source>
        <translation>Hex-Dump der UTF-8-Bytes</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the {codepage} text in hex, two digits a byte</source>
        <translation>Die UTF-8-Bytes des {codepage}-Textes hexadezimal, zwei Ziffern je Byte</translation>
    </message>
</context>
<context>
    <name>TTitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>Titelleiste</translation>
    </message>
</context>
</TS>
