<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this text and exit.</source>
        <translation>Bu metni gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Sürüm bilgisini gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Use this code page for this run, over TARNIX_CODEPAGE.</source>
        <translation>Bu çalıştırmada TARNIX_CODEPAGE yerine bu kod sayfasını kullanır.</translation>
    </message>
    <message>
        <source>PAGE</source>
        <translation>SAYFA</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Kullanım: %1 [SEÇENEK]...</translation>
    </message>
    <message>
        <source>Converts text between a Windows code page and UTF-8, live, as you type.</source>
        <translation>Metni yazıldıkça anında bir Windows kod sayfası ile UTF-8 arasında dönüştürür.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Seçenekler:</translation>
    </message>
    <message>
        <source>%1 is one of %2;
1251, cp1251 and windows-1251 name the same page.</source>
        <translation>%1 şunlardan biridir: %2;
1251, cp1251 ve windows-1251 aynı sayfayı belirtir.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are passed on to Qt.</source>
        <translation>Qt&apos;nin kendi seçenekleri (ör. -platform, -style ve -display) Qt&apos;ye iletilir.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see %1 --help</source>
        <translation>%1: bilinmeyen seçenek “%2”; bkz. %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; takes no value; see %1 --help</source>
        <translation>%1: “%2” seçeneği değer almaz; bkz. %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value; see %1 --help</source>
        <translation>%1: “%2” seçeneği bir değer gerektirir; bkz. %1 --help</translation>
    </message>
    <message>
        <source>%1: %2 See %1 --help</source>
        <translation>%1: %2 Bkz. %1 --help</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see %1 --help</source>
        <translation>%1: beklenmeyen argüman “%2”; bkz. %1 --help</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <source>Out of memory.</source>
        <translation>Bellek yetersiz.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; names no supported code page. Supported: %3 (as 1251, cp1251 or windows-1251).</source>
        <translation>%1=&quot;%2&quot; desteklenen bir kod sayfası belirtmiyor. Desteklenenler: %3 (1251, cp1251 ya da windows-1251 biçiminde).</translation>
    </message>
    <message>
        <source>A field holds at most %1 bytes; this text would have %2.</source>
        <translation>Bir alan en fazla %1 bayt alabilir; bu metin %2 bayt olurdu.</translation>
    </message>
    <message>
        <source>cannot start: the platform plugin could not be loaded (QT_QPA_PLATFORM=%1).</source>
        <translation>başlatılamıyor: platform eklentisi yüklenemedi (QT_QPA_PLATFORM=%1).</translation>
    </message>
    <message>
        <source>cannot start: no display could be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2).</source>
        <translation>başlatılamıyor: hiçbir ekran açılamadı (DISPLAY=%1, WAYLAND_DISPLAY=%2).</translation>
    </message>
    <message>
        <source>cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>başlatılamıyor: ekran yok (ne DISPLAY ne de WAYLAND_DISPLAY ayarlanmış).</translation>
    </message>
</context>
<context>
    <name>TCustomEdit</name>
    <message>
        <source>Was “%1” (U+%2), which %3 lacks</source>
        <extracomment>%1 is a character, %2 its code point in hex, %3 a code page such as windows-1251</extracomment>
        <translation>Asıl karakter “%1” (U+%2); %3 kod sayfasında bulunmuyor</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>byte %1 (%2)</source>
        <translation>%1. bayt (%2)</translation>
    </message>
    <message>
        <source>%1 is not followed by a continuation byte</source>
        <translation>%1 sonrasında devam baytı yok</translation>
    </message>
    <message>
        <source>%1 is not followed by two continuation bytes</source>
        <translation>%1 sonrasında iki devam baytı yok</translation>
    </message>
    <message>
        <source>Not UTF-8: %1</source>
        <translation>UTF-8 değil: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Text in {codepage}, converted to UTF-8 as you type</source>
        <translation>Yazıldıkça UTF-8&apos;e dönüştürülen {codepage} metni</translation>
    </message>
    <message>
        <source>ANSI text</source>
        <translation>ANSI metni</translation>
    </message>
    <message>
        <source>Text in {codepage}; its UTF-8 bytes appear on the right as you type</source>
        <translation>{codepage} metni; UTF-8 baytları yazıldıkça sağda görünür</translation>
    </message>
    <message>
        <source>UTF-8 bytes shown as {codepage} characters</source>
        <translation>{codepage} karakterleri olarak gösterilen UTF-8 baytları</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>UTF-8 baytları</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the text, shown as {codepage} characters and copied to the clipboard</source>
        <translation>Metnin {codepage} karakterleri olarak gösterilen ve panoya kopyalanan UTF-8 baytları</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>UTF-8&apos;e dönüştür</translation>
    </message>
    <message>
        <source>Converts the ANSI text to UTF-8 again and copies the bytes to the clipboard</source>
        <translation>ANSI metnini yeniden UTF-8&apos;e dönüştürür ve baytları panoya kopyalar</translation>
    </message>
    <message>
        <source>Text in {codepage}, from the UTF-8 bytes on the right</source>
        <translation>Sağdaki UTF-8 baytlarından elde edilen {codepage} metni</translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation>Dönüştürülmüş metin</translation>
    </message>
    <message>
        <source>The UTF-8 bytes on the right turned back into {codepage} text; empty when they are not valid UTF-8</source>
        <translation>Sağdaki UTF-8 baytlarından geri dönüştürülen {codepage} metni; baytlar geçerli UTF-8 değilse boştur</translation>
    </message>
    <message>
        <source>Convert back</source>
        <translation>Geri dönüştür</translation>
    </message>
    <message>
        <source>Turns the UTF-8 bytes back into ANSI text</source>
        <translation>UTF-8 baytlarını ANSI metnine geri dönüştürür</translation>
    </message>
    <message>
        <source>UTF-8 bytes as {codepage} characters, to convert back</source>
        <translation>Geri dönüştürülecek, {codepage} karakterleri olarak gösterilen UTF-8 baytları</translation>
    </message>
    <message>
        <source>UTF-8 bytes to convert back</source>
        <translation>Geri dönüştürülecek UTF-8 baytları</translation>
    </message>
    <message>
        <source>Paste UTF-8 bytes shown as {codepage} characters here to turn them back into text</source>
        <translation>Metne geri dönüştürmek için {codepage} karakterleri olarak gösterilen UTF-8 baytlarını buraya yapıştırın</translation>
    </message>
    <message>
        <source>UTF-8 bytes of the {codepage} text, in hex</source>
        <translation>{codepage} metninin onaltılık UTF-8 baytları</translation>
    </message>
    <message>
        <source>Hex dump of the UTF-8 bytes</source>
        <translation>UTF-8 baytlarının onaltılık dökümü</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the {codepage} text in hex, two digits a byte</source>
        <translation>{codepage} metninin onaltılık UTF-8 baytları, bayt başına iki basamak</translation>
    </message>
</context>
<context>
    <name>TTitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>Başlık çubuğu</translation>
    </message>
</context>
</TS>
