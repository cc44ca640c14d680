<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this text and exit.</source>
        <translation>Muestra este texto y termina.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Use this code page for this run, over TARNIX_CODEPAGE.</source>
        <translation>Usa esta página de códigos en esta ejecución, con prioridad sobre TARNIX_CODEPAGE.</translation>
    </message>
    <message>
        <source>PAGE</source>
        <translation>PÁGINA</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Uso: %1 [OPCIÓN]...</translation>
    </message>
    <message>
        <source>Converts text between a Windows code page and UTF-8, live, as you type.</source>
        <translation>Convierte texto entre una página de códigos de Windows y UTF-8, en directo, a medida que se escribe.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>%1 is one of %2;
1251, cp1251 and windows-1251 name the same page.</source>
        <translation>%1 es uno de estos valores: %2;
1251, cp1251 y windows-1251 designan la misma página.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are passed on to Qt.</source>
        <translation>Las opciones propias de Qt, como -platform, -style y -display, se pasan a Qt.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see %1 --help</source>
        <translation>%1: opción desconocida «%2»; consulte %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; takes no value; see %1 --help</source>
        <translation>%1: la opción «%2» no admite ningún valor; consulte %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value; see %1 --help</source>
        <translation>%1: la opción «%2» requiere un valor; consulte %1 --help</translation>
    </message>
    <message>
        <source>%1: %2 See %1 --help</source>
        <translation>%1: %2 Consulte %1 --help</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see %1 --help</source>
        <translation>%1: argumento inesperado «%2»; consulte %1 --help</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; names no supported code page. Supported: %3 (as 1251, cp1251 or windows-1251).</source>
        <translation>%1=&quot;%2&quot; no designa ninguna página de códigos admitida. Admitidas: %3 (en la forma 1251, cp1251 o windows-1251).</translation>
    </message>
    <message>
        <source>A field holds at most %1 bytes; this text would have %2.</source>
        <translation>Un campo admite como máximo %1 bytes; este texto tendría %2.</translation>
    </message>
    <message>
        <source>cannot start: the platform plugin could not be loaded (QT_QPA_PLATFORM=%1).</source>
        <translation>no se puede iniciar: no se pudo cargar el complemento de plataforma (QT_QPA_PLATFORM=%1).</translation>
    </message>
    <message>
        <source>cannot start: no display could be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2).</source>
        <translation>no se puede iniciar: no se pudo abrir ninguna pantalla (DISPLAY=%1, WAYLAND_DISPLAY=%2).</translation>
    </message>
    <message>
        <source>cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>no se puede iniciar: no hay ninguna pantalla (no está definida ni DISPLAY ni WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>TCustomEdit</name>
    <message>
        <source>Was “%1” (U+%2), which %3 lacks</source>
        <extracomment>%1 is a character, %2 its code point in hex, %3 a code page such as windows-1251</extracomment>
        <translation>Carácter original «%1» (U+%2), que no existe en %3</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>byte %1 (%2)</source>
        <translation>el byte %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not followed by a continuation byte</source>
        <translation>%1 no va seguido de un byte de continuación</translation>
    </message>
    <message>
        <source>%1 is not followed by two continuation bytes</source>
        <translation>%1 no va seguido de dos bytes de continuación</translation>
    </message>
    <message>
        <source>Not UTF-8: %1</source>
        <translation>No es UTF-8: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Text in {codepage}, converted to UTF-8 as you type</source>
        <translation>Texto en {codepage}, convertido a UTF-8 a medida que se escribe</translation>
    </message>
    <message>
        <source>ANSI text</source>
        <translation>Texto ANSI</translation>
    </message>
    <message>
        <source>Text in {codepage}; its UTF-8 bytes appear on the right as you type</source>
        <translation>Texto en {codepage}; sus bytes UTF-8 aparecen a la derecha a medida que se escribe</translation>
    </message>
    <message>
        <source>UTF-8 bytes shown as {codepage} characters</source>
        <translation>Bytes UTF-8 mostrados como caracteres de {codepage}</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>Bytes UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the text, shown as {codepage} characters and copied to the clipboard</source>
        <translation>Los bytes UTF-8 del texto, mostrados como caracteres de {codepage} y copiados al portapapeles</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>Convertir a UTF-8</translation>
    </message>
    <message>
        <source>Converts the ANSI text to UTF-8 again and copies the bytes to the clipboard</source>
        <translation>Vuelve a convertir el texto ANSI a UTF-8 y copia los bytes al portapapeles</translation>
    </message>
    <message>
        <source>Text in {codepage}, from the UTF-8 bytes on the right</source>
        <translation>Texto en {codepage}, obtenido de los bytes UTF-8 de la derecha</translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation>Texto convertido</translation>
    </message>
    <message>
        <source>The UTF-8 bytes on the right turned back into {codepage} text; empty when they are not valid UTF-8</source>
        <translation>Los bytes UTF-8 de la derecha convertidos de nuevo en texto en {codepage}; vacío si no son UTF-8 válido</translation>
    </message>
    <message>
        <source>Convert back</source>
        <translation>Convertir a la inversa</translation>
    </message>
    <message>
        <source>Turns the UTF-8 bytes back into ANSI text</source>
        <translation>Convierte los bytes UTF-8 de nuevo en texto ANSI</translation>
    </message>
    <message>
        <source>UTF-8 bytes as {codepage} characters, to convert back</source>
        <translation>Bytes UTF-8 como caracteres de {codepage}, para convertir a la inversa</translation>
    </message>
    <message>
        <source>UTF-8 bytes to convert back</source>
        <translation>Bytes UTF-8 para convertir a la inversa</translation>
    </message>
    <message>
        <source>Paste UTF-8 bytes shown as {codepage} characters here to turn them back into text</source>
        <translation>Pegue aquí bytes UTF-8 mostrados como caracteres de {codepage} para convertirlos de nuevo en texto</translation>
    </message>
    <message>
        <source>UTF-8 bytes of the {codepage} text, in hex</source>
        <translation>Bytes UTF-8 del texto en {codepage}, en hexadecimal</translation>
    </message>
    <message>
        <source>Hex dump of the UTF-8 bytes</source>
        <translation>Volcado hexadecimal de los bytes UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the {codepage} text in hex, two digits a byte</source>
        <translation>Los bytes UTF-8 del texto en {codepage} en hexadecimal, dos dígitos por byte</translation>
    </message>
</context>
<context>
    <name>TTitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>Barra de título</translation>
    </message>
</context>
</TS>
