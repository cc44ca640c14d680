<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this text and exit.</source>
        <translation>Vypíše tuto nápovědu a skončí.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Vypíše verzi a skončí.</translation>
    </message>
    <message>
        <source>Use this code page for this run, over TARNIX_CODEPAGE.</source>
        <translation>Při tomto spuštění použije zadanou kódovou stránku místo TARNIX_CODEPAGE.</translation>
    </message>
    <message>
        <source>PAGE</source>
        <translation>KÓDOVÁNÍ</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Použití: %1 [PŘEPÍNAČ]...</translation>
    </message>
    <message>
        <source>Converts text between a Windows code page and UTF-8, live, as you type.</source>
        <translation>Převádí text mezi kódovou stránkou Windows a UTF-8 průběžně během psaní.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Přepínače:</translation>
    </message>
    <message>
        <source>%1 is one of %2;
1251, cp1251 and windows-1251 name the same page.</source>
        <translation>Možné hodnoty %1: %2;
1251, cp1251 a windows-1251 označují tutéž kódovou stránku.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are passed on to Qt.</source>
        <translation>Vlastní přepínače Qt, například -platform, -style a -display, jsou předány knihovně Qt.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see %1 --help</source>
        <translation>%1: neznámý přepínač „%2“; viz %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; takes no value; see %1 --help</source>
        <translation>%1: přepínač „%2“ nepřijímá hodnotu; viz %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value; see %1 --help</source>
        <translation>%1: přepínač „%2“ vyžaduje hodnotu; viz %1 --help</translation>
    </message>
    <message>
        <source>%1: %2 See %1 --help</source>
        <translation>%1: %2 Viz %1 --help</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see %1 --help</source>
        <translation>%1: neočekávaný argument „%2“; viz %1 --help</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <source>Out of memory.</source>
        <translation>Nedostatek paměti.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; names no supported code page. Supported: %3 (as 1251, cp1251 or windows-1251).</source>
        <translation>%1=&quot;%2&quot;: nepodporovaná kódová stránka. Podporované: %3 (ve tvaru 1251, cp1251 nebo windows-1251).</translation>
    </message>
    <message>
        <source>A field holds at most %1 bytes; this text would have %2.</source>
        <translation>Maximální velikost pole v bajtech: %1; tento text by zabral %2.</translation>
    </message>
    <message>
        <source>cannot start: the platform plugin could not be loaded (QT_QPA_PLATFORM=%1).</source>
        <translation>nelze spustit: nepodařilo se načíst zásuvný modul platformy (QT_QPA_PLATFORM=%1).</translation>
    </message>
    <message>
        <source>cannot start: no display could be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2).</source>
        <translation>nelze spustit: nepodařilo se otevřít žádný displej (DISPLAY=%1, WAYLAND_DISPLAY=%2).</translation>
    </message>
    <message>
        <source>cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>nelze spustit: není k dispozici žádný displej (není nastavena proměnná DISPLAY ani WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>TCustomEdit</name>
    <message>
        <source>Was “%1” (U+%2), which %3 lacks</source>
        <extracomment>%1 is a character, %2 its code point in hex, %3 a code page such as windows-1251</extracomment>
        <translation>Byl zde znak „%1“ (U+%2), který %3 neobsahuje</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>byte %1 (%2)</source>
        <translation>bajt %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not followed by a continuation byte</source>
        <translation>%1 není následován pokračovacím bajtem</translation>
    </message>
    <message>
        <source>%1 is not followed by two continuation bytes</source>
        <translation>%1 není následován dvěma pokračovacími bajty</translation>
    </message>
    <message>
        <source>Not UTF-8: %1</source>
        <translation>Není UTF-8: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Text in {codepage}, converted to UTF-8 as you type</source>
        <translation>Text v kódování {codepage}, převáděný do UTF-8 během psaní</translation>
    </message>
    <message>
        <source>ANSI text</source>
        <translation>Text ANSI</translation>
    </message>
    <message>
        <source>Text in {codepage}; its UTF-8 bytes appear on the right as you type</source>
        <translation>Text v kódování {codepage}; během psaní se jeho bajty UTF-8 zobrazují vpravo</translation>
    </message>
    <message>
        <source>UTF-8 bytes shown as {codepage} characters</source>
        <translation>Bajty UTF-8 zobrazené jako znaky {codepage}</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>Bajty UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the text, shown as {codepage} characters and copied to the clipboard</source>
        <translation>Bajty UTF-8 textu zobrazené jako znaky {codepage} a zkopírované do schránky</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>Převést do UTF-8</translation>
    </message>
    <message>
        <source>Converts the ANSI text to UTF-8 again and copies the bytes to the clipboard</source>
        <translation>Znovu převede text ANSI do UTF-8 a zkopíruje bajty do schránky</translation>
    </message>
    <message>
        <source>Text in {codepage}, from the UTF-8 bytes on the right</source>
        <translation>Text v kódování {codepage} získaný z bajtů UTF-8 vpravo</translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation>Převedený text</translation>
    </message>
    <message>
        <source>The UTF-8 bytes on the right turned back into {codepage} text; empty when they are not valid UTF-8</source>
        <translation>Bajty UTF-8 vpravo převedené zpět na text v kódování {codepage}; prázdné, pokud nejsou platným UTF-8</translation>
    </message>
    <message>
        <source>Convert back</source>
        <translation>Převést zpět</translation>
    </message>
    <message>
        <source>Turns the UTF-8 bytes back into ANSI text</source>
        <translation>Převede bajty UTF-8 zpět na text ANSI</translation>
    </message>
    <message>
        <source>UTF-8 bytes as {codepage} characters, to convert back</source>
        <translation>Bajty UTF-8 jako znaky {codepage} ke zpětnému převodu</translation>
    </message>
    <message>
        <source>UTF-8 bytes to convert back</source>
        <translation>Bajty UTF-8 ke zpětnému převodu</translation>
    </message>
    <message>
        <source>Paste UTF-8 bytes shown as {codepage} characters here to turn them back into text</source>
        <translation>Sem vložte bajty UTF-8 zobrazené jako znaky {codepage}, abyste je převedli zpět na text</translation>
    </message>
    <message>
        <source>UTF-8 bytes of the {codepage} text, in hex</source>
        <translation>Bajty UTF-8 textu v kódování {codepage} v šestnáctkovém zápisu</translation>
    </message>
    <message>
        <source>Hex dump of the UTF-8 bytes</source>
        <translation>Šestnáctkový výpis bajtů UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the {codepage} text in hex, two digits a byte</source>
        <translation>Bajty UTF-8 textu v kódování {codepage} v šestnáctkovém zápisu, dvě číslice na bajt</translation>
    </message>
</context>
<context>
    <name>TTitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>Záhlaví okna</translation>
    </message>
</context>
</TS>
