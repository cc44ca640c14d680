<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Exception</name>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; names no supported code page. Supported: %3 (as 1251, cp1251 or windows-1251).</source>
        <translation>%1=&quot;%2&quot; ne désigne aucune page de codes prise en charge. Pages prises en charge : %3 (sous la forme 1251, cp1251 ou windows-1251).</translation>
    </message>
    <message>
        <source>A field holds at most %1 bytes; this text would have %2.</source>
        <translation>Un champ contient au plus %1 octets ; ce texte en aurait %2.</translation>
    </message>
    <message>
        <source>cannot start: the platform plugin could not be loaded (QT_QPA_PLATFORM=%1).</source>
        <translation>impossible de démarrer : le module de plateforme n’a pas pu être chargé (QT_QPA_PLATFORM=%1).</translation>
    </message>
    <message>
        <source>cannot start: no display could be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2).</source>
        <translation>impossible de démarrer : aucun affichage n’a pu être ouvert (DISPLAY=%1, WAYLAND_DISPLAY=%2).</translation>
    </message>
    <message>
        <source>cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>impossible de démarrer : aucun affichage disponible (ni DISPLAY ni WAYLAND_DISPLAY n’est défini).</translation>
    </message>
</context>
<context>
    <name>TCustomEdit</name>
    <message>
        <source>Was “%1” (U+%2), which %3 lacks</source>
        <extracomment>%1 is a character, %2 its code point in hex, %3 a code page such as windows-1251</extracomment>
        <translation>Caractère d’origine « %1 » (U+%2), absent de %3</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>byte %1 (%2)</source>
        <translation>l’octet %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not followed by a continuation byte</source>
        <translation>%1 n’est pas suivi d’un octet de continuation</translation>
    </message>
    <message>
        <source>%1 is not followed by two continuation bytes</source>
        <translation>%1 n’est pas suivi de deux octets de continuation</translation>
    </message>
    <message>
        <source>Not UTF-8: %1</source>
        <translation>UTF-8 non valide : %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Text in {codepage}, converted to UTF-8 as you type</source>
        <translation>Texte en {codepage}, converti en UTF-8 au fil de la saisie</translation>
    </message>
    <message>
        <source>ANSI text</source>
        <translation>Texte ANSI</translation>
    </message>
    <message>
        <source>Text in {codepage}; its UTF-8 bytes appear on the right as you type</source>
        <translation>Texte en {codepage} ; ses octets UTF-8 s’affichent à droite au fil de la saisie</translation>
    </message>
    <message>
        <source>UTF-8 bytes shown as {codepage} characters</source>
        <translation>Octets UTF-8 affichés comme caractères {codepage}</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>Octets UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the text, shown as {codepage} characters and copied to the clipboard</source>
        <translation>Les octets UTF-8 du texte, affichés comme caractères {codepage} et copiés dans le presse-papiers</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>Convertir en UTF-8</translation>
    </message>
    <message>
        <source>Converts the ANSI text to UTF-8 again and copies the bytes to the clipboard</source>
        <translation>Convertit à nouveau le texte ANSI en UTF-8 et copie les octets dans le presse-papiers</translation>
    </message>
    <message>
        <source>Text in {codepage}, from the UTF-8 bytes on the right</source>
        <translation>Texte en {codepage}, issu des octets UTF-8 de droite</translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation>Texte converti</translation>
    </message>
    <message>
        <source>The UTF-8 bytes on the right turned back into {codepage} text; empty when they are not valid UTF-8</source>
        <translation>Les octets UTF-8 de droite reconvertis en texte {codepage} ; vide s’ils ne sont pas de l’UTF-8 valide</translation>
    </message>
    <message>
        <source>Convert back</source>
        <translation>Reconvertir</translation>
    </message>
    <message>
        <source>Turns the UTF-8 bytes back into ANSI text</source>
        <translation>Reconvertit les octets UTF-8 en texte ANSI</translation>
    </message>
    <message>
        <source>UTF-8 bytes as {codepage} characters, to convert back</source>
        <translation>Octets UTF-8 en caractères {codepage}, à reconvertir</translation>
    </message>
    <message>
        <source>UTF-8 bytes to convert back</source>
        <translation>Octets UTF-8 à reconvertir</translation>
    </message>
    <message>
        <source>Paste UTF-8 bytes shown as {codepage} characters here to turn them back into text</source>
        <translation>Collez ici des octets UTF-8 affichés comme caractères {codepage} pour les reconvertir en texte</translation>
    </message>
    <message>
        <source>UTF-8 bytes of the {codepage} text, in hex</source>
        <translation>Octets UTF-8 du texte {codepage}, en hexadécimal</translation>
    </message>
    <message>
        <source>Hex dump of the UTF-8 bytes</source>
        <translation>Vidage hexadécimal des octets UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the {codepage} text in hex, two digits a byte</source>
        <translation>Les octets UTF-8 du texte {codepage} en hexadécimal, deux chiffres par octet</translation>
    </message>
</context>
<context>
    <name>TTitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>Barre de titre</translation>
    </message>
</context>
</TS>
