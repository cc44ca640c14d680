<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this text and exit.</source>
        <translation>Показати цю довідку і завершити роботу.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показати версію і завершити роботу.</translation>
    </message>
    <message>
        <source>Use this code page for this run, over TARNIX_CODEPAGE.</source>
        <translation>Використовувати вказану кодову сторінку під час цього запуску замість TARNIX_CODEPAGE.</translation>
    </message>
    <message>
        <source>PAGE</source>
        <translation>КОДУВАННЯ</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Використання: %1 [ПАРАМЕТР]...</translation>
    </message>
    <message>
        <source>Converts text between a Windows code page and UTF-8, live, as you type.</source>
        <translation>Перетворює текст між кодовою сторінкою Windows і UTF-8 просто під час введення.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>%1 is one of %2;
1251, cp1251 and windows-1251 name the same page.</source>
        <translation>%1 — одне зі значень: %2;
1251, cp1251 і windows-1251 позначають одну й ту саму кодову сторінку.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are passed on to Qt.</source>
        <translation>Власні параметри Qt, як-от -platform, -style і -display, передаються Qt.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see %1 --help</source>
        <translation>%1: невідомий параметр «%2»; див. %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; takes no value; see %1 --help</source>
        <translation>%1: параметр «%2» не приймає значення; див. %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value; see %1 --help</source>
        <translation>%1: параметру «%2» потрібне значення; див. %1 --help</translation>
    </message>
    <message>
        <source>%1: %2 See %1 --help</source>
        <translation>%1: %2 Див. %1 --help</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see %1 --help</source>
        <translation>%1: зайвий аргумент «%2»; див. %1 --help</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <source>Out of memory.</source>
        <translation>Недостатньо пам’яті.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; names no supported code page. Supported: %3 (as 1251, cp1251 or windows-1251).</source>
        <translation>%1=&quot;%2&quot;: така кодова сторінка не підтримується. Підтримуються: %3 (у вигляді 1251, cp1251 або windows-1251).</translation>
    </message>
    <message>
        <source>A field holds at most %1 bytes; this text would have %2.</source>
        <translation>Максимальний розмір поля в байтах: %1; цей текст займав би %2.</translation>
    </message>
    <message>
        <source>cannot start: the platform plugin could not be loaded (QT_QPA_PLATFORM=%1).</source>
        <translation>запуск неможливий: не вдалося завантажити модуль платформи (QT_QPA_PLATFORM=%1).</translation>
    </message>
    <message>
        <source>cannot start: no display could be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2).</source>
        <translation>запуск неможливий: не вдалося відкрити жодного дисплея (DISPLAY=%1, WAYLAND_DISPLAY=%2).</translation>
    </message>
    <message>
        <source>cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>запуск неможливий: немає дисплея (не задано ні змінну DISPLAY, ні WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>TCustomEdit</name>
    <message>
        <source>Was “%1” (U+%2), which %3 lacks</source>
        <extracomment>%1 is a character, %2 its code point in hex, %3 a code page such as windows-1251</extracomment>
        <translation>Тут був символ «%1» (U+%2), якого немає в %3</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>byte %1 (%2)</source>
        <translation>байт %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not followed by a continuation byte</source>
        <translation>%1: за ним немає байта продовження</translation>
    </message>
    <message>
        <source>%1 is not followed by two continuation bytes</source>
        <translation>%1: за ним немає двох байтів продовження</translation>
    </message>
    <message>
        <source>Not UTF-8: %1</source>
        <translation>Не UTF-8: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Text in {codepage}, converted to UTF-8 as you type</source>
        <translation>Текст у кодуванні {codepage}, що перетворюється на UTF-8 під час введення</translation>
    </message>
    <message>
        <source>ANSI text</source>
        <translation>Текст ANSI</translation>
    </message>
    <message>
        <source>Text in {codepage}; its UTF-8 bytes appear on the right as you type</source>
        <translation>Текст у кодуванні {codepage}; під час введення його байти UTF-8 з’являються праворуч</translation>
    </message>
    <message>
        <source>UTF-8 bytes shown as {codepage} characters</source>
        <translation>Байти UTF-8, показані як символи {codepage}</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>Байти UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the text, shown as {codepage} characters and copied to the clipboard</source>
        <translation>Байти UTF-8 тексту, показані як символи {codepage} і скопійовані до буфера обміну</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>Перетворити на UTF-8</translation>
    </message>
    <message>
        <source>Converts the ANSI text to UTF-8 again and copies the bytes to the clipboard</source>
        <translation>Знову перетворює текст ANSI на UTF-8 і копіює байти до буфера обміну</translation>
    </message>
    <message>
        <source>Text in {codepage}, from the UTF-8 bytes on the right</source>
        <translation>Текст у кодуванні {codepage}, отриманий із байтів UTF-8 праворуч</translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation>Перетворений текст</translation>
    </message>
    <message>
        <source>The UTF-8 bytes on the right turned back into {codepage} text; empty when they are not valid UTF-8</source>
        <translation>Байти UTF-8 праворуч, перетворені назад на текст у кодуванні {codepage}; порожньо, якщо вони не є коректним UTF-8</translation>
    </message>
    <message>
        <source>Convert back</source>
        <translation>Перетворити назад</translation>
    </message>
    <message>
        <source>Turns the UTF-8 bytes back into ANSI text</source>
        <translation>Перетворює байти UTF-8 назад на текст ANSI</translation>
    </message>
    <message>
        <source>UTF-8 bytes as {codepage} characters, to convert back</source>
        <translation>Байти UTF-8 у вигляді символів {codepage} для зворотного перетворення</translation>
    </message>
    <message>
        <source>UTF-8 bytes to convert back</source>
        <translation>Байти UTF-8 для зворотного перетворення</translation>
    </message>
    <message>
        <source>Paste UTF-8 bytes shown as {codepage} characters here to turn them back into text</source>
        <translation>Сюди можна вставити байти UTF-8, показані як символи {codepage}, щоб перетворити їх назад на текст</translation>
    </message>
    <message>
        <source>UTF-8 bytes of the {codepage} text, in hex</source>
        <translation>Байти UTF-8 тексту в кодуванні {codepage} у шістнадцятковому вигляді</translation>
    </message>
    <message>
        <source>Hex dump of the UTF-8 bytes</source>
        <translation>Шістнадцятковий дамп байтів UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the {codepage} text in hex, two digits a byte</source>
        <translation>Байти UTF-8 тексту в кодуванні {codepage} у шістнадцятковому вигляді, по дві цифри на байт</translation>
    </message>
</context>
<context>
    <name>TTitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>Заголовок вікна</translation>
    </message>
</context>
</TS>
