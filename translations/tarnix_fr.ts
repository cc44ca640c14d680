<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this text and exit.</source>
        <translation>Afficher ce texte et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Use this code page for this run, over TARNIX_CODEPAGE.</source>
        <translation>Utiliser cette page de codes pour cette exécution (prioritaire sur TARNIX_CODEPAGE).</translation>
    </message>
    <message>
        <source>PAGE</source>
        <translation>PAGE</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Utilisation : %1 [OPTION]...</translation>
    </message>
    <message>
        <source>Converts text between a Windows code page and UTF-8, live, as you type.</source>
        <translation>Convertit du texte entre une page de codes Windows et l’UTF-8 en direct, au fil de la saisie.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>%1 is one of %2;
1251, cp1251 and windows-1251 name the same page.</source>
        <translation>Valeurs possibles pour %1 : %2 ;
1251, cp1251 et windows-1251 désignent la même page.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are passed on to Qt.</source>
        <translation>Les options propres à Qt, comme -platform, -style et -display, sont transmises à Qt.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see %1 --help</source>
        <translation>%1 : option inconnue « %2 » ; voir %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; takes no value; see %1 --help</source>
        <translation>%1 : l’option « %2 » n’accepte pas de valeur ; voir %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value; see %1 --help</source>
        <translation>%1 : l’option « %2 » nécessite une valeur ; voir %1 --help</translation>
    </message>
    <message>
        <source>%1: %2 See %1 --help</source>
        <translation>%1 : %2 Voir %1 --help</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see %1 --help</source>
        <translation>%1 : argument inattendu « %2 » ; voir %1 --help</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; names no supported code page. Supported: %3 (as 1251, cp1251 or windows-1251).</source>
        <translation>%1=&quot;%2&quot; ne désigne aucune page de codes prise en charge. Pages prises en charge&#xa0;: %3 (sous la forme 1251, cp1251 ou windows-1251).</translation>
    </message>
    <message>
        <source>A field holds at most %1 bytes; this text would have %2.</source>
        <translation>Un champ contient au plus %1&#xa0;octets&#x202f;; ce texte en aurait %2.</translation>
    </message>
    <message>
        <source>cannot start: the platform plugin could not be loaded (QT_QPA_PLATFORM=%1).</source>
        <translation>impossible de démarrer&#xa0;: le module de plateforme n’a pas pu être chargé (QT_QPA_PLATFORM=%1).</translation>
    </message>
    <message>
        <source>cannot start: no display could be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2).</source>
        <translation>impossible de démarrer&#xa0;: aucun affichage n’a pu être ouvert (DISPLAY=%1, WAYLAND_DISPLAY=%2).</translation>
    </message>
    <message>
        <source>cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>impossible de démarrer&#xa0;: aucun affichage disponible (ni DISPLAY ni WAYLAND_DISPLAY n’est défini).</translation>
    </message>
</context>
<context>
    <name>TCustomEdit</name>
    <message>
        <source>Was “%1” (U+%2), which %3 lacks</source>
        <extracomment>%1 is a character, %2 its code point in hex, %3 a code page such as windows-1251</extracomment>
        <translation>Caractère d’origine «&#xa0;%1&#xa0;» (U+%2), absent de %3</translation>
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
        <translation>UTF-8 non valide&#xa0;: %1</translation>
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
        <translation>Texte en {codepage}&#x202f;; ses octets UTF-8 s’affichent à droite au fil de la saisie</translation>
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
        <translation>Les octets UTF-8 de droite reconvertis en texte {codepage}&#x202f;; vide s’ils ne sont pas de l’UTF-8 valide</translation>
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
