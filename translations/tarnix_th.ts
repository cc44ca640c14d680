<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>Exception</name>
    <message>
        <source>Out of memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; names no supported code page. Supported: %3 (as 1251, cp1251 or windows-1251).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A field holds at most %1 bytes; this text would have %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot start: the platform plugin could not be loaded (QT_QPA_PLATFORM=%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot start: no display could be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCustomEdit</name>
    <message>
        <source>Was “%1” (U+%2), which %3 lacks</source>
        <extracomment>%1 is a character, %2 its code point in hex, %3 a code page such as windows-1251</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>byte %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not followed by a continuation byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not followed by two continuation bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not UTF-8: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Text in {codepage}, converted to UTF-8 as you type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANSI text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text in {codepage}; its UTF-8 bytes appear on the right as you type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8 bytes shown as {codepage} characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the text, shown as {codepage} characters and copied to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts the ANSI text to UTF-8 again and copies the bytes to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text in {codepage}, from the UTF-8 bytes on the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The UTF-8 bytes on the right turned back into {codepage} text; empty when they are not valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns the UTF-8 bytes back into ANSI text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8 bytes as {codepage} characters, to convert back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8 bytes to convert back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste UTF-8 bytes shown as {codepage} characters here to turn them back into text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8 bytes of the {codepage} text, in hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex dump of the UTF-8 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the {codepage} text in hex, two digits a byte</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTitleBar</name>
    <message>
        <source>Title bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
