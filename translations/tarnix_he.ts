<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this text and exit.</source>
        <translation>הצגת טקסט זה ויציאה.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>הצגת הגרסה ויציאה.</translation>
    </message>
    <message>
        <source>Use this code page for this run, over TARNIX_CODEPAGE.</source>
        <translation>שימוש בדף קוד זה בהרצה הנוכחית, בעדיפות על TARNIX_CODEPAGE.</translation>
    </message>
    <message>
        <source>PAGE</source>
        <translation>דף</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>שימוש: %1 [אפשרות]...</translation>
    </message>
    <message>
        <source>Converts text between a Windows code page and UTF-8, live, as you type.</source>
        <translation>ממיר טקסט בין דף קוד של Windows לבין UTF-8, בזמן אמת, תוך כדי הקלדה.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>אפשרויות:</translation>
    </message>
    <message>
        <source>%1 is one of %2;
1251, cp1251 and windows-1251 name the same page.</source>
        <translation>%1 הוא אחד מהבאים: %2;
השמות 1251, cp1251 ו־windows-1251 מציינים את אותו דף.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are passed on to Qt.</source>
        <translation>האפשרויות של Qt עצמו, כגון -platform, -style או -display, מועברות אל Qt.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see %1 --help</source>
        <translation>%1: אפשרות לא מוכרת „%2”; יש לעיין ב־%1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; takes no value; see %1 --help</source>
        <translation>%1: האפשרות „%2” אינה מקבלת ערך; יש לעיין ב־%1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value; see %1 --help</source>
        <translation>%1: האפשרות „%2” דורשת ערך; יש לעיין ב־%1 --help</translation>
    </message>
    <message>
        <source>%1: %2 See %1 --help</source>
        <translation>%1: %2 יש לעיין ב־%1 --help</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see %1 --help</source>
        <translation>%1: ארגומנט לא צפוי „%2”; יש לעיין ב־%1 --help</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <source>Out of memory.</source>
        <translation>אין די זיכרון.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; names no supported code page. Supported: %3 (as 1251, cp1251 or windows-1251).</source>
        <translation>הערך %1=&quot;%2&quot; אינו שם של דף קוד נתמך. דפי קוד נתמכים: %3 (ניתן לכתוב 1251, cp1251 או windows-1251).</translation>
    </message>
    <message>
        <source>A field holds at most %1 bytes; this text would have %2.</source>
        <translation>שדה יכול להכיל עד %1 בתים; הטקסט הזה היה מגיע ל־%2.</translation>
    </message>
    <message>
        <source>cannot start: the platform plugin could not be loaded (QT_QPA_PLATFORM=%1).</source>
        <translation>לא ניתן להפעיל: טעינת תוסף הפלטפורמה נכשלה (QT_QPA_PLATFORM=%1).</translation>
    </message>
    <message>
        <source>cannot start: no display could be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2).</source>
        <translation>לא ניתן להפעיל: לא ניתן היה לפתוח תצוגה (DISPLAY=%1, WAYLAND_DISPLAY=%2).</translation>
    </message>
    <message>
        <source>cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>לא ניתן להפעיל: אין תצוגה (לא DISPLAY ולא WAYLAND_DISPLAY מוגדרים).</translation>
    </message>
</context>
<context>
    <name>TCustomEdit</name>
    <message>
        <source>Was “%1” (U+%2), which %3 lacks</source>
        <extracomment>%1 is a character, %2 its code point in hex, %3 a code page such as windows-1251</extracomment>
        <translation>היה „%1” (U+%2), תו שאינו קיים ב־%3</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>byte %1 (%2)</source>
        <translation>בית %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not followed by a continuation byte</source>
        <translation>אחרי %1 אין בית המשך</translation>
    </message>
    <message>
        <source>%1 is not followed by two continuation bytes</source>
        <translation>אחרי %1 אין שני בתי המשך</translation>
    </message>
    <message>
        <source>Not UTF-8: %1</source>
        <translation>לא UTF-8: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Text in {codepage}, converted to UTF-8 as you type</source>
        <translation>טקסט ב־{codepage}, מומר ל־UTF-8 תוך כדי הקלדה</translation>
    </message>
    <message>
        <source>ANSI text</source>
        <translation>טקסט ANSI</translation>
    </message>
    <message>
        <source>Text in {codepage}; its UTF-8 bytes appear on the right as you type</source>
        <translation>טקסט ב־{codepage}; בתי ה־UTF-8 שלו מופיעים מימין תוך כדי הקלדה</translation>
    </message>
    <message>
        <source>UTF-8 bytes shown as {codepage} characters</source>
        <translation>בתי UTF-8 המוצגים כתווי {codepage}</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>בתי UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the text, shown as {codepage} characters and copied to the clipboard</source>
        <translation>בתי ה־UTF-8 של הטקסט, מוצגים כתווי {codepage} ומועתקים ללוח</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>המרה ל־UTF-8</translation>
    </message>
    <message>
        <source>Converts the ANSI text to UTF-8 again and copies the bytes to the clipboard</source>
        <translation>ממיר שוב את טקסט ה־ANSI ל־UTF-8 ומעתיק את הבתים ללוח</translation>
    </message>
    <message>
        <source>Text in {codepage}, from the UTF-8 bytes on the right</source>
        <translation>טקסט ב־{codepage}, מבתי ה־UTF-8 שמימין</translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation>טקסט מומר</translation>
    </message>
    <message>
        <source>The UTF-8 bytes on the right turned back into {codepage} text; empty when they are not valid UTF-8</source>
        <translation>בתי ה־UTF-8 שמימין, מומרים בחזרה לטקסט ב־{codepage}; ריק כשהם אינם UTF-8 תקין</translation>
    </message>
    <message>
        <source>Convert back</source>
        <translation>המרה בחזרה</translation>
    </message>
    <message>
        <source>Turns the UTF-8 bytes back into ANSI text</source>
        <translation>ממיר את בתי ה־UTF-8 בחזרה לטקסט ANSI</translation>
    </message>
    <message>
        <source>UTF-8 bytes as {codepage} characters, to convert back</source>
        <translation>בתי UTF-8 כתווי {codepage}, להמרה בחזרה</translation>
    </message>
    <message>
        <source>UTF-8 bytes to convert back</source>
        <translation>בתי UTF-8 להמרה בחזרה</translation>
    </message>
    <message>
        <source>Paste UTF-8 bytes shown as {codepage} characters here to turn them back into text</source>
        <translation>יש להדביק כאן בתי UTF-8 המוצגים כתווי {codepage} כדי להמיר אותם בחזרה לטקסט</translation>
    </message>
    <message>
        <source>UTF-8 bytes of the {codepage} text, in hex</source>
        <translation>בתי ה־UTF-8 של הטקסט ב־{codepage}, בהקסדצימלי</translation>
    </message>
    <message>
        <source>Hex dump of the UTF-8 bytes</source>
        <translation>תצוגה הקסדצימלית של בתי ה־UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the {codepage} text in hex, two digits a byte</source>
        <translation>בתי ה־UTF-8 של הטקסט ב־{codepage} בהקסדצימלי, שתי ספרות לכל בית</translation>
    </message>
</context>
<context>
    <name>TTitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>שורת הכותרת</translation>
    </message>
</context>
</TS>
