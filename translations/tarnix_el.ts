<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this text and exit.</source>
        <translation>Εμφάνιση αυτού του κειμένου και έξοδος.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Εμφάνιση της έκδοσης και έξοδος.</translation>
    </message>
    <message>
        <source>Use this code page for this run, over TARNIX_CODEPAGE.</source>
        <translation>Χρήση αυτής της κωδικοσελίδας για αυτή την εκτέλεση, με προτεραιότητα έναντι της TARNIX_CODEPAGE.</translation>
    </message>
    <message>
        <source>PAGE</source>
        <translation>ΣΕΛΙΔΑ</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Χρήση: %1 [ΕΠΙΛΟΓΗ]...</translation>
    </message>
    <message>
        <source>Converts text between a Windows code page and UTF-8, live, as you type.</source>
        <translation>Μετατρέπει κείμενο μεταξύ μιας κωδικοσελίδας των Windows και του UTF-8, σε πραγματικό χρόνο, καθώς πληκτρολογείτε.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Επιλογές:</translation>
    </message>
    <message>
        <source>%1 is one of %2;
1251, cp1251 and windows-1251 name the same page.</source>
        <translation>Δυνατές τιμές για την %1: %2·
τα 1251, cp1251 και windows-1251 ορίζουν την ίδια κωδικοσελίδα.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are passed on to Qt.</source>
        <translation>Οι επιλογές του ίδιου του Qt, όπως οι -platform, -style και -display, μεταβιβάζονται στο Qt.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see %1 --help</source>
        <translation>%1: άγνωστη επιλογή «%2»· δείτε %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; takes no value; see %1 --help</source>
        <translation>%1: η επιλογή «%2» δεν δέχεται τιμή· δείτε %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value; see %1 --help</source>
        <translation>%1: η επιλογή «%2» απαιτεί τιμή· δείτε %1 --help</translation>
    </message>
    <message>
        <source>%1: %2 See %1 --help</source>
        <translation>%1: %2 Δείτε %1 --help</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see %1 --help</source>
        <translation>%1: μη αναμενόμενο όρισμα «%2»· δείτε %1 --help</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <source>Out of memory.</source>
        <translation>Ανεπαρκής μνήμη.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; names no supported code page. Supported: %3 (as 1251, cp1251 or windows-1251).</source>
        <translation>Το %1=&quot;%2&quot; δεν αντιστοιχεί σε υποστηριζόμενη κωδικοσελίδα. Υποστηρίζονται: %3 (στη μορφή 1251, cp1251 ή windows-1251).</translation>
    </message>
    <message>
        <source>A field holds at most %1 bytes; this text would have %2.</source>
        <translation>Ένα πεδίο χωράει το πολύ %1 byte· αυτό το κείμενο θα είχε %2.</translation>
    </message>
    <message>
        <source>cannot start: the platform plugin could not be loaded (QT_QPA_PLATFORM=%1).</source>
        <translation>αδυναμία εκκίνησης: δεν ήταν δυνατή η φόρτωση του πρόσθετου πλατφόρμας (QT_QPA_PLATFORM=%1).</translation>
    </message>
    <message>
        <source>cannot start: no display could be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2).</source>
        <translation>αδυναμία εκκίνησης: δεν ήταν δυνατό το άνοιγμα οθόνης (DISPLAY=%1, WAYLAND_DISPLAY=%2).</translation>
    </message>
    <message>
        <source>cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>αδυναμία εκκίνησης: δεν υπάρχει οθόνη (δεν έχει οριστεί ούτε η DISPLAY ούτε η WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>TCustomEdit</name>
    <message>
        <source>Was “%1” (U+%2), which %3 lacks</source>
        <extracomment>%1 is a character, %2 its code point in hex, %3 a code page such as windows-1251</extracomment>
        <translation>Αρχικός χαρακτήρας «%1» (U+%2), που λείπει από την %3</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>byte %1 (%2)</source>
        <translation>το byte %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not followed by a continuation byte</source>
        <translation>%1 δεν ακολουθείται από byte συνέχειας</translation>
    </message>
    <message>
        <source>%1 is not followed by two continuation bytes</source>
        <translation>%1 δεν ακολουθείται από δύο byte συνέχειας</translation>
    </message>
    <message>
        <source>Not UTF-8: %1</source>
        <translation>Δεν είναι UTF-8: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Text in {codepage}, converted to UTF-8 as you type</source>
        <translation>Κείμενο σε {codepage}, μετατρέπεται σε UTF-8 καθώς πληκτρολογείτε</translation>
    </message>
    <message>
        <source>ANSI text</source>
        <translation>Κείμενο ANSI</translation>
    </message>
    <message>
        <source>Text in {codepage}; its UTF-8 bytes appear on the right as you type</source>
        <translation>Κείμενο σε {codepage}· τα byte UTF-8 του εμφανίζονται δεξιά καθώς πληκτρολογείτε</translation>
    </message>
    <message>
        <source>UTF-8 bytes shown as {codepage} characters</source>
        <translation>Byte UTF-8 που εμφανίζονται ως χαρακτήρες {codepage}</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>Byte UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the text, shown as {codepage} characters and copied to the clipboard</source>
        <translation>Τα byte UTF-8 του κειμένου, που εμφανίζονται ως χαρακτήρες {codepage} και αντιγράφονται στο πρόχειρο</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>Μετατροπή σε UTF-8</translation>
    </message>
    <message>
        <source>Converts the ANSI text to UTF-8 again and copies the bytes to the clipboard</source>
        <translation>Μετατρέπει ξανά το κείμενο ANSI σε UTF-8 και αντιγράφει τα byte στο πρόχειρο</translation>
    </message>
    <message>
        <source>Text in {codepage}, from the UTF-8 bytes on the right</source>
        <translation>Κείμενο σε {codepage}, από τα byte UTF-8 στα δεξιά</translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation>Μετατραπέν κείμενο</translation>
    </message>
    <message>
        <source>The UTF-8 bytes on the right turned back into {codepage} text; empty when they are not valid UTF-8</source>
        <translation>Το κείμενο {codepage} που προκύπτει από την αντίστροφη μετατροπή των byte UTF-8 στα δεξιά· κενό όταν δεν αποτελούν έγκυρο UTF-8</translation>
    </message>
    <message>
        <source>Convert back</source>
        <translation>Αντίστροφη μετατροπή</translation>
    </message>
    <message>
        <source>Turns the UTF-8 bytes back into ANSI text</source>
        <translation>Μετατρέπει τα byte UTF-8 πίσω σε κείμενο ANSI</translation>
    </message>
    <message>
        <source>UTF-8 bytes as {codepage} characters, to convert back</source>
        <translation>Byte UTF-8 ως χαρακτήρες {codepage}, για αντίστροφη μετατροπή</translation>
    </message>
    <message>
        <source>UTF-8 bytes to convert back</source>
        <translation>Byte UTF-8 για αντίστροφη μετατροπή</translation>
    </message>
    <message>
        <source>Paste UTF-8 bytes shown as {codepage} characters here to turn them back into text</source>
        <translation>Επικολλήστε εδώ byte UTF-8 που εμφανίζονται ως χαρακτήρες {codepage}, για να μετατραπούν πίσω σε κείμενο</translation>
    </message>
    <message>
        <source>UTF-8 bytes of the {codepage} text, in hex</source>
        <translation>Byte UTF-8 του κειμένου {codepage}, σε δεκαεξαδική μορφή</translation>
    </message>
    <message>
        <source>Hex dump of the UTF-8 bytes</source>
        <translation>Δεκαεξαδική απεικόνιση των byte UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the {codepage} text in hex, two digits a byte</source>
        <translation>Τα byte UTF-8 του κειμένου {codepage} σε δεκαεξαδική μορφή, δύο ψηφία ανά byte</translation>
    </message>
</context>
<context>
    <name>TTitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>Γραμμή τίτλου</translation>
    </message>
</context>
</TS>
