<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this text and exit.</source>
        <translation>نمایش این متن و خروج.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>نمایش نسخه و خروج.</translation>
    </message>
    <message>
        <source>Use this code page for this run, over TARNIX_CODEPAGE.</source>
        <translation>استفاده از این صفحه‌کد در این اجرا، به‌جای TARNIX_CODEPAGE.</translation>
    </message>
    <message>
        <source>PAGE</source>
        <translation>صفحه</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>استفاده: %1 [گزینه]...</translation>
    </message>
    <message>
        <source>Converts text between a Windows code page and UTF-8, live, as you type.</source>
        <translation>متن را به‌صورت زنده و هم‌زمان با تایپ، بین یک صفحه‌کد Windows و UTF-8 تبدیل می‌کند.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>گزینه‌ها:</translation>
    </message>
    <message>
        <source>%1 is one of %2;
1251, cp1251 and windows-1251 name the same page.</source>
        <translation>%1 یکی از این مقادیر است: %2؛
نام‌های 1251، cp1251 و windows-1251 همه به یک صفحه اشاره می‌کنند.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are passed on to Qt.</source>
        <translation>گزینه‌های خودِ Qt، مانند -platform، -style و -display، به Qt منتقل می‌شوند.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see %1 --help</source>
        <translation>%1: گزینهٔ ناشناخته «%2»؛ %1 --help را ببینید</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; takes no value; see %1 --help</source>
        <translation>%1: گزینهٔ «%2» مقداری نمی‌پذیرد؛ %1 --help را ببینید</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value; see %1 --help</source>
        <translation>%1: گزینهٔ «%2» به مقدار نیاز دارد؛ %1 --help را ببینید</translation>
    </message>
    <message>
        <source>%1: %2 See %1 --help</source>
        <translation>%1: %2 %1 --help را ببینید</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see %1 --help</source>
        <translation>%1: آرگومان غیرمنتظره «%2»؛ %1 --help را ببینید</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <source>Out of memory.</source>
        <translation>حافظه کافی نیست.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; names no supported code page. Supported: %3 (as 1251, cp1251 or windows-1251).</source>
        <translation>مقدار %1=&quot;%2&quot; هیچ صفحهٔ کد پشتیبانی‌شده‌ای را مشخص نمی‌کند. صفحه‌کدهای پشتیبانی‌شده: %3 (به‌صورت 1251، cp1251 یا windows-1251).</translation>
    </message>
    <message>
        <source>A field holds at most %1 bytes; this text would have %2.</source>
        <translation>هر فیلد حداکثر %1 بایت جا دارد؛ این متن %2 بایت می‌شد.</translation>
    </message>
    <message>
        <source>cannot start: the platform plugin could not be loaded (QT_QPA_PLATFORM=%1).</source>
        <translation>اجرا ممکن نیست: افزونهٔ سکو بار نشد (QT_QPA_PLATFORM=%1).</translation>
    </message>
    <message>
        <source>cannot start: no display could be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2).</source>
        <translation>اجرا ممکن نیست: هیچ نمایشگری باز نشد (DISPLAY=%1، WAYLAND_DISPLAY=%2).</translation>
    </message>
    <message>
        <source>cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>اجرا ممکن نیست: نمایشگری وجود ندارد (نه DISPLAY تنظیم شده است و نه WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>TCustomEdit</name>
    <message>
        <source>Was “%1” (U+%2), which %3 lacks</source>
        <extracomment>%1 is a character, %2 its code point in hex, %3 a code page such as windows-1251</extracomment>
        <translation>این‌جا «%1» (U+%2) بود که در %3 وجود ندارد</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>byte %1 (%2)</source>
        <translation>بایت %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not followed by a continuation byte</source>
        <translation>پس از %1 بایت ادامه نیامده است</translation>
    </message>
    <message>
        <source>%1 is not followed by two continuation bytes</source>
        <translation>پس از %1 دو بایت ادامه نیامده است</translation>
    </message>
    <message>
        <source>Not UTF-8: %1</source>
        <translation>دادهٔ UTF-8 معتبر نیست: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Text in {codepage}, converted to UTF-8 as you type</source>
        <translation>متن {codepage} که هنگام تایپ به UTF-8 تبدیل می‌شود</translation>
    </message>
    <message>
        <source>ANSI text</source>
        <translation>متن ANSI</translation>
    </message>
    <message>
        <source>Text in {codepage}; its UTF-8 bytes appear on the right as you type</source>
        <translation>متن {codepage}؛ بایت‌های UTF-8 آن هنگام تایپ در سمت راست نمایش داده می‌شوند</translation>
    </message>
    <message>
        <source>UTF-8 bytes shown as {codepage} characters</source>
        <translation>بایت‌های UTF-8 که به‌صورت نویسه‌های {codepage} نمایش داده می‌شوند</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>بایت‌های UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the text, shown as {codepage} characters and copied to the clipboard</source>
        <translation>بایت‌های UTF-8 متن، که به‌صورت نویسه‌های {codepage} نمایش داده و در تخته‌گیره رونوشت می‌شوند</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>تبدیل به UTF-8</translation>
    </message>
    <message>
        <source>Converts the ANSI text to UTF-8 again and copies the bytes to the clipboard</source>
        <translation>متن ANSI را دوباره به UTF-8 تبدیل می‌کند و بایت‌ها را در تخته‌گیره رونوشت می‌کند</translation>
    </message>
    <message>
        <source>Text in {codepage}, from the UTF-8 bytes on the right</source>
        <translation>متن {codepage}، برگرفته از بایت‌های UTF-8 سمت راست</translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation>متن تبدیل‌شده</translation>
    </message>
    <message>
        <source>The UTF-8 bytes on the right turned back into {codepage} text; empty when they are not valid UTF-8</source>
        <translation>بایت‌های UTF-8 سمت راست که به متن {codepage} برگردانده شده‌اند؛ اگر UTF-8 معتبر نباشند خالی است</translation>
    </message>
    <message>
        <source>Convert back</source>
        <translation>تبدیل معکوس</translation>
    </message>
    <message>
        <source>Turns the UTF-8 bytes back into ANSI text</source>
        <translation>بایت‌های UTF-8 را به متن ANSI برمی‌گرداند</translation>
    </message>
    <message>
        <source>UTF-8 bytes as {codepage} characters, to convert back</source>
        <translation>بایت‌های UTF-8 به‌صورت نویسه‌های {codepage}، برای تبدیل معکوس</translation>
    </message>
    <message>
        <source>UTF-8 bytes to convert back</source>
        <translation>بایت‌های UTF-8 برای تبدیل معکوس</translation>
    </message>
    <message>
        <source>Paste UTF-8 bytes shown as {codepage} characters here to turn them back into text</source>
        <translation>بایت‌های UTF-8 را که به‌صورت نویسه‌های {codepage} نمایش داده می‌شوند این‌جا جای‌گذاری کنید تا به متن برگردانده شوند</translation>
    </message>
    <message>
        <source>UTF-8 bytes of the {codepage} text, in hex</source>
        <translation>بایت‌های UTF-8 متن {codepage}، به‌صورت شانزده‌شانزدهی</translation>
    </message>
    <message>
        <source>Hex dump of the UTF-8 bytes</source>
        <translation>نمایش شانزده‌شانزدهی بایت‌های UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the {codepage} text in hex, two digits a byte</source>
        <translation>بایت‌های UTF-8 متن {codepage} به‌صورت شانزده‌شانزدهی، دو رقم برای هر بایت</translation>
    </message>
</context>
<context>
    <name>TTitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>نوار عنوان</translation>
    </message>
</context>
</TS>
