<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this text and exit.</source>
        <translation>عرض هذا النص والخروج.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>عرض الإصدار والخروج.</translation>
    </message>
    <message>
        <source>Use this code page for this run, over TARNIX_CODEPAGE.</source>
        <translation>استخدام صفحة الترميز هذه في هذا التشغيل، بدلًا من TARNIX_CODEPAGE.</translation>
    </message>
    <message>
        <source>PAGE</source>
        <translation>صفحة</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>الاستخدام: %1 [خيار]...</translation>
    </message>
    <message>
        <source>Converts text between a Windows code page and UTF-8, live, as you type.</source>
        <translation>يحوّل النص بين صفحة ترميز من Windows وبين UTF-8، مباشرةً أثناء الكتابة.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>%1 is one of %2;
1251, cp1251 and windows-1251 name the same page.</source>
        <translation>قيمة %1 إحدى القيم التالية: %2؛
الأسماء 1251 و cp1251 و windows-1251 تشير إلى الصفحة نفسها.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are passed on to Qt.</source>
        <translation>تُمرَّر خيارات Qt نفسها، مثل -platform و -style و -display، إلى Qt.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see %1 --help</source>
        <translation>%1: خيار غير معروف «%2»؛ راجع %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; takes no value; see %1 --help</source>
        <translation>%1: الخيار «%2» لا يقبل قيمة؛ راجع %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value; see %1 --help</source>
        <translation>%1: الخيار «%2» يحتاج إلى قيمة؛ راجع %1 --help</translation>
    </message>
    <message>
        <source>%1: %2 See %1 --help</source>
        <translation>%1: %2 راجع %1 --help</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see %1 --help</source>
        <translation>%1: وسيط غير متوقع «%2»؛ راجع %1 --help</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <source>Out of memory.</source>
        <translation>نفدت الذاكرة.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; names no supported code page. Supported: %3 (as 1251, cp1251 or windows-1251).</source>
        <translation>القيمة %1=&quot;%2&quot; لا تسمّي صفحة ترميز مدعومة. الصفحات المدعومة: %3 (بإحدى الصيغ 1251 أو cp1251 أو windows-1251).</translation>
    </message>
    <message>
        <source>A field holds at most %1 bytes; this text would have %2.</source>
        <translation>يتّسع الحقل لـ %1 بايت على الأكثر؛ أما هذا النص فسيبلغ %2 بايت.</translation>
    </message>
    <message>
        <source>cannot start: the platform plugin could not be loaded (QT_QPA_PLATFORM=%1).</source>
        <translation>تعذّر البدء: تعذّر تحميل ملحق المنصة (QT_QPA_PLATFORM=%1).</translation>
    </message>
    <message>
        <source>cannot start: no display could be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2).</source>
        <translation>تعذّر البدء: تعذّر فتح أي شاشة عرض (DISPLAY=%1، WAYLAND_DISPLAY=%2).</translation>
    </message>
    <message>
        <source>cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>تعذّر البدء: لا توجد شاشة عرض (لم يُضبط DISPLAY ولا WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>TCustomEdit</name>
    <message>
        <source>Was “%1” (U+%2), which %3 lacks</source>
        <extracomment>%1 is a character, %2 its code point in hex, %3 a code page such as windows-1251</extracomment>
        <translation>كان «%1» (U+%2)، وهو محرف غير موجود في %3</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>byte %1 (%2)</source>
        <translation>البايت %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not followed by a continuation byte</source>
        <translation>لا يلي %1 بايتُ استمرار</translation>
    </message>
    <message>
        <source>%1 is not followed by two continuation bytes</source>
        <translation>لا يلي %1 بايتا استمرار</translation>
    </message>
    <message>
        <source>Not UTF-8: %1</source>
        <translation>ليس UTF-8: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Text in {codepage}, converted to UTF-8 as you type</source>
        <translation>نص بترميز {codepage}، يُحوَّل إلى UTF-8 أثناء الكتابة</translation>
    </message>
    <message>
        <source>ANSI text</source>
        <translation>نص ANSI</translation>
    </message>
    <message>
        <source>Text in {codepage}; its UTF-8 bytes appear on the right as you type</source>
        <translation>نص بترميز {codepage}؛ تظهر بايتات UTF-8 الخاصة به على اليمين أثناء الكتابة</translation>
    </message>
    <message>
        <source>UTF-8 bytes shown as {codepage} characters</source>
        <translation>بايتات UTF-8 معروضة كمحارف {codepage}</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>بايتات UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the text, shown as {codepage} characters and copied to the clipboard</source>
        <translation>بايتات UTF-8 للنص، معروضة كمحارف {codepage} ومنسوخة إلى الحافظة</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>تحويل إلى UTF-8</translation>
    </message>
    <message>
        <source>Converts the ANSI text to UTF-8 again and copies the bytes to the clipboard</source>
        <translation>يحوّل نص ANSI إلى UTF-8 مجددًا وينسخ البايتات إلى الحافظة</translation>
    </message>
    <message>
        <source>Text in {codepage}, from the UTF-8 bytes on the right</source>
        <translation>نص بترميز {codepage}، من بايتات UTF-8 على اليمين</translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation>النص المحوَّل</translation>
    </message>
    <message>
        <source>The UTF-8 bytes on the right turned back into {codepage} text; empty when they are not valid UTF-8</source>
        <translation>بايتات UTF-8 على اليمين بعد إعادتها إلى نص بترميز {codepage}؛ يكون فارغًا إذا لم تكن UTF-8 صالحًا</translation>
    </message>
    <message>
        <source>Convert back</source>
        <translation>تحويل عكسي</translation>
    </message>
    <message>
        <source>Turns the UTF-8 bytes back into ANSI text</source>
        <translation>يعيد بايتات UTF-8 إلى نص ANSI</translation>
    </message>
    <message>
        <source>UTF-8 bytes as {codepage} characters, to convert back</source>
        <translation>بايتات UTF-8 كمحارف {codepage}، لتحويلها عكسيًا</translation>
    </message>
    <message>
        <source>UTF-8 bytes to convert back</source>
        <translation>بايتات UTF-8 لتحويلها عكسيًا</translation>
    </message>
    <message>
        <source>Paste UTF-8 bytes shown as {codepage} characters here to turn them back into text</source>
        <translation>الصق هنا بايتات UTF-8 المعروضة كمحارف {codepage} لإعادتها إلى نص</translation>
    </message>
    <message>
        <source>UTF-8 bytes of the {codepage} text, in hex</source>
        <translation>بايتات UTF-8 لنص {codepage}، بالنظام الست عشري</translation>
    </message>
    <message>
        <source>Hex dump of the UTF-8 bytes</source>
        <translation>تفريغ ست عشري لبايتات UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the {codepage} text in hex, two digits a byte</source>
        <translation>بايتات UTF-8 لنص {codepage} بالنظام الست عشري، رقمان لكل بايت</translation>
    </message>
</context>
<context>
    <name>TTitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>شريط العنوان</translation>
    </message>
</context>
</TS>
