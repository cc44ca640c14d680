<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this text and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Use this code page for this run, over TARNIX_CODEPAGE.</source>
        <translation>Использовать указанную кодовую страницу при этом запуске вместо TARNIX_CODEPAGE.</translation>
    </message>
    <message>
        <source>PAGE</source>
        <translation>КОДИРОВКА</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Использование: %1 [ПАРАМЕТР]...</translation>
    </message>
    <message>
        <source>Converts text between a Windows code page and UTF-8, live, as you type.</source>
        <translation>Преобразует текст между кодовой страницей Windows и UTF-8 прямо по мере ввода.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>%1 is one of %2;
1251, cp1251 and windows-1251 name the same page.</source>
        <translation>%1 — одно из значений: %2;
1251, cp1251 и windows-1251 обозначают одну и ту же кодовую страницу.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are passed on to Qt.</source>
        <translation>Собственные параметры Qt, такие как -platform, -style и -display, передаются Qt.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see %1 --help</source>
        <translation>%1: неизвестный параметр «%2»; см. %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; takes no value; see %1 --help</source>
        <translation>%1: параметр «%2» не принимает значения; см. %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value; see %1 --help</source>
        <translation>%1: параметру «%2» требуется значение; см. %1 --help</translation>
    </message>
    <message>
        <source>%1: %2 See %1 --help</source>
        <translation>%1: %2 См. %1 --help</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see %1 --help</source>
        <translation>%1: лишний аргумент «%2»; см. %1 --help</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <source>Out of memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; names no supported code page. Supported: %3 (as 1251, cp1251 or windows-1251).</source>
        <translation>%1=&quot;%2&quot;: такая кодовая страница не поддерживается. Поддерживаются: %3 (в виде 1251, cp1251 или windows-1251).</translation>
    </message>
    <message>
        <source>A field holds at most %1 bytes; this text would have %2.</source>
        <translation>Максимальный размер поля в байтах: %1; этот текст занял бы %2.</translation>
    </message>
    <message>
        <source>cannot start: the platform plugin could not be loaded (QT_QPA_PLATFORM=%1).</source>
        <translation>запуск невозможен: не удалось загрузить модуль платформы (QT_QPA_PLATFORM=%1).</translation>
    </message>
    <message>
        <source>cannot start: no display could be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2).</source>
        <translation>запуск невозможен: не удалось открыть ни один дисплей (DISPLAY=%1, WAYLAND_DISPLAY=%2).</translation>
    </message>
    <message>
        <source>cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>запуск невозможен: нет дисплея (не задана ни переменная DISPLAY, ни WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>TCustomEdit</name>
    <message>
        <source>Was “%1” (U+%2), which %3 lacks</source>
        <extracomment>%1 is a character, %2 its code point in hex, %3 a code page such as windows-1251</extracomment>
        <translation>Здесь был символ «%1» (U+%2), которого нет в %3</translation>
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
        <translation>%1: за ним нет байта продолжения</translation>
    </message>
    <message>
        <source>%1 is not followed by two continuation bytes</source>
        <translation>%1: за ним нет двух байтов продолжения</translation>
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
        <translation>Текст в кодировке {codepage}, преобразуемый в UTF-8 по мере ввода</translation>
    </message>
    <message>
        <source>ANSI text</source>
        <translation>Текст ANSI</translation>
    </message>
    <message>
        <source>Text in {codepage}; its UTF-8 bytes appear on the right as you type</source>
        <translation>Текст в кодировке {codepage}; по мере ввода его байты UTF-8 появляются справа</translation>
    </message>
    <message>
        <source>UTF-8 bytes shown as {codepage} characters</source>
        <translation>Байты UTF-8, показанные как символы {codepage}</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>Байты UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the text, shown as {codepage} characters and copied to the clipboard</source>
        <translation>Байты UTF-8 текста, показанные как символы {codepage} и скопированные в буфер обмена</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>Преобразовать в UTF-8</translation>
    </message>
    <message>
        <source>Converts the ANSI text to UTF-8 again and copies the bytes to the clipboard</source>
        <translation>Снова преобразует текст ANSI в UTF-8 и копирует байты в буфер обмена</translation>
    </message>
    <message>
        <source>Text in {codepage}, from the UTF-8 bytes on the right</source>
        <translation>Текст в кодировке {codepage}, полученный из байтов UTF-8 справа</translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation>Преобразованный текст</translation>
    </message>
    <message>
        <source>The UTF-8 bytes on the right turned back into {codepage} text; empty when they are not valid UTF-8</source>
        <translation>Байты UTF-8 справа, преобразованные обратно в текст в кодировке {codepage}; пусто, если они не являются корректным UTF-8</translation>
    </message>
    <message>
        <source>Convert back</source>
        <translation>Преобразовать обратно</translation>
    </message>
    <message>
        <source>Turns the UTF-8 bytes back into ANSI text</source>
        <translation>Преобразует байты UTF-8 обратно в текст ANSI</translation>
    </message>
    <message>
        <source>UTF-8 bytes as {codepage} characters, to convert back</source>
        <translation>Байты UTF-8 в виде символов {codepage} для обратного преобразования</translation>
    </message>
    <message>
        <source>UTF-8 bytes to convert back</source>
        <translation>Байты UTF-8 для обратного преобразования</translation>
    </message>
    <message>
        <source>Paste UTF-8 bytes shown as {codepage} characters here to turn them back into text</source>
        <translation>Сюда можно вставить байты UTF-8, показанные как символы {codepage}, чтобы преобразовать их обратно в текст</translation>
    </message>
    <message>
        <source>UTF-8 bytes of the {codepage} text, in hex</source>
        <translation>Байты UTF-8 текста в кодировке {codepage} в шестнадцатеричном виде</translation>
    </message>
    <message>
        <source>Hex dump of the UTF-8 bytes</source>
        <translation>Шестнадцатеричный дамп байтов UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the {codepage} text in hex, two digits a byte</source>
        <translation>Байты UTF-8 текста в кодировке {codepage} в шестнадцатеричном виде, по две цифры на байт</translation>
    </message>
</context>
<context>
    <name>TTitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>Заголовок окна</translation>
    </message>
</context>
</TS>
