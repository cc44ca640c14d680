<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this text and exit.</source>
        <translation>Parodyti šią pagalbą ir išeiti.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Parodyti versiją ir išeiti.</translation>
    </message>
    <message>
        <source>Use this code page for this run, over TARNIX_CODEPAGE.</source>
        <translation>Šiam paleidimui naudoti nurodytą kodų lentelę vietoj TARNIX_CODEPAGE.</translation>
    </message>
    <message>
        <source>PAGE</source>
        <translation>KODUOTĖ</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Naudojimas: %1 [PARINKTIS]...</translation>
    </message>
    <message>
        <source>Converts text between a Windows code page and UTF-8, live, as you type.</source>
        <translation>Rašant tiesiogiai konvertuoja tekstą tarp Windows kodų lentelės ir UTF-8.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Parinktys:</translation>
    </message>
    <message>
        <source>%1 is one of %2;
1251, cp1251 and windows-1251 name the same page.</source>
        <translation>%1 – viena iš šių reikšmių: %2;
1251, cp1251 ir windows-1251 žymi tą pačią kodų lentelę.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are passed on to Qt.</source>
        <translation>Pačios Qt parinktys, tokios kaip -platform, -style ir -display, perduodamos Qt.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see %1 --help</source>
        <translation>%1: nežinoma parinktis „%2“; žr. %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; takes no value; see %1 --help</source>
        <translation>%1: parinktis „%2“ nepriima reikšmės; žr. %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value; see %1 --help</source>
        <translation>%1: parinkčiai „%2“ reikia reikšmės; žr. %1 --help</translation>
    </message>
    <message>
        <source>%1: %2 See %1 --help</source>
        <translation>%1: %2 Žr. %1 --help</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see %1 --help</source>
        <translation>%1: nelauktas argumentas „%2“; žr. %1 --help</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <source>Out of memory.</source>
        <translation>Trūksta atminties.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; names no supported code page. Supported: %3 (as 1251, cp1251 or windows-1251).</source>
        <translation>%1=&quot;%2&quot;: nepalaikoma kodų lentelė. Palaikomos: %3 (nurodoma kaip 1251, cp1251 arba windows-1251).</translation>
    </message>
    <message>
        <source>A field holds at most %1 bytes; this text would have %2.</source>
        <translation>Didžiausias lauko dydis baitais: %1; šis tekstas užimtų %2.</translation>
    </message>
    <message>
        <source>cannot start: the platform plugin could not be loaded (QT_QPA_PLATFORM=%1).</source>
        <translation>paleisti negalima: nepavyko įkelti platformos papildinio (QT_QPA_PLATFORM=%1).</translation>
    </message>
    <message>
        <source>cannot start: no display could be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2).</source>
        <translation>paleisti negalima: nepavyko atverti jokio ekrano (DISPLAY=%1, WAYLAND_DISPLAY=%2).</translation>
    </message>
    <message>
        <source>cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>paleisti negalima: nėra ekrano (nenustatytas nei DISPLAY, nei WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>TCustomEdit</name>
    <message>
        <source>Was “%1” (U+%2), which %3 lacks</source>
        <extracomment>%1 is a character, %2 its code point in hex, %3 a code page such as windows-1251</extracomment>
        <translation>Čia buvo simbolis „%1“ (U+%2), kurio %3 neturi</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>byte %1 (%2)</source>
        <translation>baitas %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not followed by a continuation byte</source>
        <translation>%1: po jo nėra tęsinio baito</translation>
    </message>
    <message>
        <source>%1 is not followed by two continuation bytes</source>
        <translation>%1: po jo nėra dviejų tęsinio baitų</translation>
    </message>
    <message>
        <source>Not UTF-8: %1</source>
        <translation>Ne UTF-8: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Text in {codepage}, converted to UTF-8 as you type</source>
        <translation>Tekstas {codepage} koduote, rašant konvertuojamas į UTF-8</translation>
    </message>
    <message>
        <source>ANSI text</source>
        <translation>ANSI tekstas</translation>
    </message>
    <message>
        <source>Text in {codepage}; its UTF-8 bytes appear on the right as you type</source>
        <translation>Tekstas {codepage} koduote; rašant jo UTF-8 baitai rodomi dešinėje</translation>
    </message>
    <message>
        <source>UTF-8 bytes shown as {codepage} characters</source>
        <translation>UTF-8 baitai, rodomi kaip {codepage} simboliai</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>UTF-8 baitai</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the text, shown as {codepage} characters and copied to the clipboard</source>
        <translation>Teksto UTF-8 baitai, rodomi kaip {codepage} simboliai ir nukopijuoti į iškarpinę</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>Konvertuoti į UTF-8</translation>
    </message>
    <message>
        <source>Converts the ANSI text to UTF-8 again and copies the bytes to the clipboard</source>
        <translation>Iš naujo konvertuoja ANSI tekstą į UTF-8 ir nukopijuoja baitus į iškarpinę</translation>
    </message>
    <message>
        <source>Text in {codepage}, from the UTF-8 bytes on the right</source>
        <translation>Tekstas {codepage} koduote, gautas iš dešinėje esančių UTF-8 baitų</translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation>Konvertuotas tekstas</translation>
    </message>
    <message>
        <source>The UTF-8 bytes on the right turned back into {codepage} text; empty when they are not valid UTF-8</source>
        <translation>Dešinėje esantys UTF-8 baitai, paversti atgal į {codepage} koduotės tekstą; tuščia, jei jie nėra tinkamas UTF-8</translation>
    </message>
    <message>
        <source>Convert back</source>
        <translation>Konvertuoti atgal</translation>
    </message>
    <message>
        <source>Turns the UTF-8 bytes back into ANSI text</source>
        <translation>Paverčia UTF-8 baitus atgal į ANSI tekstą</translation>
    </message>
    <message>
        <source>UTF-8 bytes as {codepage} characters, to convert back</source>
        <translation>UTF-8 baitai kaip {codepage} simboliai, skirti konvertuoti atgal</translation>
    </message>
    <message>
        <source>UTF-8 bytes to convert back</source>
        <translation>UTF-8 baitai, skirti konvertuoti atgal</translation>
    </message>
    <message>
        <source>Paste UTF-8 bytes shown as {codepage} characters here to turn them back into text</source>
        <translation>Čia įklijuokite UTF-8 baitus, rodomus kaip {codepage} simboliai, kad paverstumėte juos atgal į tekstą</translation>
    </message>
    <message>
        <source>UTF-8 bytes of the {codepage} text, in hex</source>
        <translation>{codepage} koduotės teksto UTF-8 baitai šešioliktainiu pavidalu</translation>
    </message>
    <message>
        <source>Hex dump of the UTF-8 bytes</source>
        <translation>Šešioliktainis UTF-8 baitų vaizdas</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the {codepage} text in hex, two digits a byte</source>
        <translation>{codepage} koduotės teksto UTF-8 baitai šešioliktainiu pavidalu, po du skaitmenis baitui</translation>
    </message>
</context>
<context>
    <name>TTitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>Lango antraštės juosta</translation>
    </message>
</context>
</TS>
