<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this text and exit.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Use this code page for this run, over TARNIX_CODEPAGE.</source>
        <translation>Używa podanej strony kodowej przy tym uruchomieniu zamiast TARNIX_CODEPAGE.</translation>
    </message>
    <message>
        <source>PAGE</source>
        <translation>KODOWANIE</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Składnia: %1 [OPCJA]...</translation>
    </message>
    <message>
        <source>Converts text between a Windows code page and UTF-8, live, as you type.</source>
        <translation>Konwertuje tekst między stroną kodową Windows a UTF-8 na bieżąco, podczas pisania.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>%1 is one of %2;
1251, cp1251 and windows-1251 name the same page.</source>
        <translation>%1 przyjmuje jedną z wartości: %2;
1251, cp1251 i windows-1251 oznaczają tę samą stronę kodową.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are passed on to Qt.</source>
        <translation>Własne opcje Qt, takie jak -platform, -style i -display, są przekazywane do Qt.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see %1 --help</source>
        <translation>%1: nieznana opcja „%2”; zobacz %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; takes no value; see %1 --help</source>
        <translation>%1: opcja „%2” nie przyjmuje wartości; zobacz %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value; see %1 --help</source>
        <translation>%1: opcja „%2” wymaga wartości; zobacz %1 --help</translation>
    </message>
    <message>
        <source>%1: %2 See %1 --help</source>
        <translation>%1: %2 Zobacz %1 --help</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see %1 --help</source>
        <translation>%1: nieoczekiwany argument „%2”; zobacz %1 --help</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <source>Out of memory.</source>
        <translation>Brak pamięci.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; names no supported code page. Supported: %3 (as 1251, cp1251 or windows-1251).</source>
        <translation>%1=&quot;%2&quot;: nieobsługiwana strona kodowa. Obsługiwane: %3 (w postaci 1251, cp1251 lub windows-1251).</translation>
    </message>
    <message>
        <source>A field holds at most %1 bytes; this text would have %2.</source>
        <translation>Maksymalny rozmiar pola w bajtach: %1; ten tekst zająłby %2.</translation>
    </message>
    <message>
        <source>cannot start: the platform plugin could not be loaded (QT_QPA_PLATFORM=%1).</source>
        <translation>nie można uruchomić: nie udało się wczytać wtyczki platformy (QT_QPA_PLATFORM=%1).</translation>
    </message>
    <message>
        <source>cannot start: no display could be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2).</source>
        <translation>nie można uruchomić: nie udało się otworzyć żadnego ekranu (DISPLAY=%1, WAYLAND_DISPLAY=%2).</translation>
    </message>
    <message>
        <source>cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>nie można uruchomić: brak ekranu (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>TCustomEdit</name>
    <message>
        <source>Was “%1” (U+%2), which %3 lacks</source>
        <extracomment>%1 is a character, %2 its code point in hex, %3 a code page such as windows-1251</extracomment>
        <translation>Był tu znak „%1” (U+%2), którego nie ma w %3</translation>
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
        <translation>%1: brak następującego po nim bajtu kontynuacji</translation>
    </message>
    <message>
        <source>%1 is not followed by two continuation bytes</source>
        <translation>%1: brak dwóch następujących po nim bajtów kontynuacji</translation>
    </message>
    <message>
        <source>Not UTF-8: %1</source>
        <translation>To nie jest UTF-8: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Text in {codepage}, converted to UTF-8 as you type</source>
        <translation>Tekst w kodowaniu {codepage}, konwertowany na UTF-8 podczas pisania</translation>
    </message>
    <message>
        <source>ANSI text</source>
        <translation>Tekst ANSI</translation>
    </message>
    <message>
        <source>Text in {codepage}; its UTF-8 bytes appear on the right as you type</source>
        <translation>Tekst w kodowaniu {codepage}; podczas pisania jego bajty UTF-8 pojawiają się po prawej</translation>
    </message>
    <message>
        <source>UTF-8 bytes shown as {codepage} characters</source>
        <translation>Bajty UTF-8 wyświetlane jako znaki {codepage}</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>Bajty UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the text, shown as {codepage} characters and copied to the clipboard</source>
        <translation>Bajty UTF-8 tekstu, wyświetlane jako znaki {codepage} i kopiowane do schowka</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>Konwertuj na UTF-8</translation>
    </message>
    <message>
        <source>Converts the ANSI text to UTF-8 again and copies the bytes to the clipboard</source>
        <translation>Ponownie konwertuje tekst ANSI na UTF-8 i kopiuje bajty do schowka</translation>
    </message>
    <message>
        <source>Text in {codepage}, from the UTF-8 bytes on the right</source>
        <translation>Tekst w kodowaniu {codepage} uzyskany z bajtów UTF-8 po prawej</translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation>Przekonwertowany tekst</translation>
    </message>
    <message>
        <source>The UTF-8 bytes on the right turned back into {codepage} text; empty when they are not valid UTF-8</source>
        <translation>Bajty UTF-8 z prawej strony przekształcone z powrotem w tekst w kodowaniu {codepage}; puste, gdy nie są poprawnym UTF-8</translation>
    </message>
    <message>
        <source>Convert back</source>
        <translation>Konwertuj z powrotem</translation>
    </message>
    <message>
        <source>Turns the UTF-8 bytes back into ANSI text</source>
        <translation>Przekształca bajty UTF-8 z powrotem w tekst ANSI</translation>
    </message>
    <message>
        <source>UTF-8 bytes as {codepage} characters, to convert back</source>
        <translation>Bajty UTF-8 jako znaki {codepage} do konwersji odwrotnej</translation>
    </message>
    <message>
        <source>UTF-8 bytes to convert back</source>
        <translation>Bajty UTF-8 do konwersji odwrotnej</translation>
    </message>
    <message>
        <source>Paste UTF-8 bytes shown as {codepage} characters here to turn them back into text</source>
        <translation>Wklej tutaj bajty UTF-8 wyświetlane jako znaki {codepage}, aby przekształcić je z powrotem w tekst</translation>
    </message>
    <message>
        <source>UTF-8 bytes of the {codepage} text, in hex</source>
        <translation>Bajty UTF-8 tekstu w kodowaniu {codepage} w zapisie szesnastkowym</translation>
    </message>
    <message>
        <source>Hex dump of the UTF-8 bytes</source>
        <translation>Zrzut szesnastkowy bajtów UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the {codepage} text in hex, two digits a byte</source>
        <translation>Bajty UTF-8 tekstu w kodowaniu {codepage} w zapisie szesnastkowym, po dwie cyfry na bajt</translation>
    </message>
</context>
<context>
    <name>TTitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>Pasek tytułu</translation>
    </message>
</context>
</TS>
