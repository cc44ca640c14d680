<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this text and exit.</source>
        <translation>แสดงข้อความนี้แล้วออก</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>แสดงรุ่นแล้วออก</translation>
    </message>
    <message>
        <source>Use this code page for this run, over TARNIX_CODEPAGE.</source>
        <translation>ใช้โค้ดเพจนี้สำหรับการทำงานครั้งนี้ แทนค่าใน TARNIX_CODEPAGE</translation>
    </message>
    <message>
        <source>PAGE</source>
        <translation>โค้ดเพจ</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>วิธีใช้: %1 [ตัวเลือก]...</translation>
    </message>
    <message>
        <source>Converts text between a Windows code page and UTF-8, live, as you type.</source>
        <translation>แปลงข้อความระหว่างโค้ดเพจของ Windows กับ UTF-8 ทันทีขณะที่คุณพิมพ์</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>ตัวเลือก:</translation>
    </message>
    <message>
        <source>%1 is one of %2;
1251, cp1251 and windows-1251 name the same page.</source>
        <translation>%1 เป็นค่าใดค่าหนึ่งต่อไปนี้: %2
1251, cp1251 และ windows-1251 หมายถึงโค้ดเพจเดียวกัน</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are passed on to Qt.</source>
        <translation>ตัวเลือกของ Qt เอง เช่น -platform, -style และ -display จะถูกส่งต่อให้ Qt</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see %1 --help</source>
        <translation>%1: ไม่รู้จักตัวเลือก “%2” โปรดดู %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; takes no value; see %1 --help</source>
        <translation>%1: ตัวเลือก “%2” ไม่รับค่า โปรดดู %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value; see %1 --help</source>
        <translation>%1: ตัวเลือก “%2” ต้องมีค่า โปรดดู %1 --help</translation>
    </message>
    <message>
        <source>%1: %2 See %1 --help</source>
        <translation>%1: %2 โปรดดู %1 --help</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see %1 --help</source>
        <translation>%1: มีอาร์กิวเมนต์ “%2” ที่ไม่คาดคิด โปรดดู %1 --help</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <source>Out of memory.</source>
        <translation>หน่วยความจำไม่พอ</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; names no supported code page. Supported: %3 (as 1251, cp1251 or windows-1251).</source>
        <translation>ค่า %1=&quot;%2&quot; ไม่ใช่ชื่อของโค้ดเพจที่รองรับ โค้ดเพจที่รองรับ: %3 (ในรูปแบบ 1251, cp1251 หรือ windows-1251)</translation>
    </message>
    <message>
        <source>A field holds at most %1 bytes; this text would have %2.</source>
        <translation>ช่องหนึ่งเก็บได้ไม่เกิน %1 ไบต์ แต่ข้อความนี้จะมี %2 ไบต์</translation>
    </message>
    <message>
        <source>cannot start: the platform plugin could not be loaded (QT_QPA_PLATFORM=%1).</source>
        <translation>ไม่สามารถเริ่มทำงาน: โหลดปลั๊กอินแพลตฟอร์มไม่ได้ (QT_QPA_PLATFORM=%1)</translation>
    </message>
    <message>
        <source>cannot start: no display could be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2).</source>
        <translation>ไม่สามารถเริ่มทำงาน: เปิดจอแสดงผลไม่ได้ (DISPLAY=%1, WAYLAND_DISPLAY=%2)</translation>
    </message>
    <message>
        <source>cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>ไม่สามารถเริ่มทำงาน: ไม่มีจอแสดงผล (ไม่ได้ตั้งค่าทั้ง DISPLAY และ WAYLAND_DISPLAY)</translation>
    </message>
</context>
<context>
    <name>TCustomEdit</name>
    <message>
        <source>Was “%1” (U+%2), which %3 lacks</source>
        <extracomment>%1 is a character, %2 its code point in hex, %3 a code page such as windows-1251</extracomment>
        <translation>เดิมคือ “%1” (U+%2) ซึ่งไม่มีใน %3</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>byte %1 (%2)</source>
        <translation>ไบต์ %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not followed by a continuation byte</source>
        <translation>ไม่มีไบต์ต่อเนื่องตามหลัง%1</translation>
    </message>
    <message>
        <source>%1 is not followed by two continuation bytes</source>
        <translation>ไม่มีไบต์ต่อเนื่องสองไบต์ตามหลัง%1</translation>
    </message>
    <message>
        <source>Not UTF-8: %1</source>
        <translation>ไม่ใช่ UTF-8: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Text in {codepage}, converted to UTF-8 as you type</source>
        <translation>ข้อความแบบ {codepage} ซึ่งแปลงเป็น UTF-8 ขณะที่คุณพิมพ์</translation>
    </message>
    <message>
        <source>ANSI text</source>
        <translation>ข้อความ ANSI</translation>
    </message>
    <message>
        <source>Text in {codepage}; its UTF-8 bytes appear on the right as you type</source>
        <translation>ข้อความแบบ {codepage} ไบต์ UTF-8 ของข้อความจะปรากฏทางด้านขวาขณะที่คุณพิมพ์</translation>
    </message>
    <message>
        <source>UTF-8 bytes shown as {codepage} characters</source>
        <translation>ไบต์ UTF-8 ที่แสดงเป็นอักขระ {codepage}</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>ไบต์ UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the text, shown as {codepage} characters and copied to the clipboard</source>
        <translation>ไบต์ UTF-8 ของข้อความ แสดงเป็นอักขระ {codepage} และคัดลอกไปยังคลิปบอร์ด</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>แปลงเป็น UTF-8</translation>
    </message>
    <message>
        <source>Converts the ANSI text to UTF-8 again and copies the bytes to the clipboard</source>
        <translation>แปลงข้อความ ANSI เป็น UTF-8 อีกครั้งและคัดลอกไบต์ไปยังคลิปบอร์ด</translation>
    </message>
    <message>
        <source>Text in {codepage}, from the UTF-8 bytes on the right</source>
        <translation>ข้อความแบบ {codepage} จากไบต์ UTF-8 ทางด้านขวา</translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation>ข้อความที่แปลงแล้ว</translation>
    </message>
    <message>
        <source>The UTF-8 bytes on the right turned back into {codepage} text; empty when they are not valid UTF-8</source>
        <translation>ไบต์ UTF-8 ทางด้านขวาที่แปลงกลับเป็นข้อความ {codepage} จะว่างเปล่าเมื่อไบต์เหล่านั้นไม่ใช่ UTF-8 ที่ถูกต้อง</translation>
    </message>
    <message>
        <source>Convert back</source>
        <translation>แปลงกลับ</translation>
    </message>
    <message>
        <source>Turns the UTF-8 bytes back into ANSI text</source>
        <translation>แปลงไบต์ UTF-8 กลับเป็นข้อความ ANSI</translation>
    </message>
    <message>
        <source>UTF-8 bytes as {codepage} characters, to convert back</source>
        <translation>ไบต์ UTF-8 ในรูปอักขระ {codepage} สำหรับแปลงกลับ</translation>
    </message>
    <message>
        <source>UTF-8 bytes to convert back</source>
        <translation>ไบต์ UTF-8 ที่จะแปลงกลับ</translation>
    </message>
    <message>
        <source>Paste UTF-8 bytes shown as {codepage} characters here to turn them back into text</source>
        <translation>วางไบต์ UTF-8 ที่แสดงเป็นอักขระ {codepage} ที่นี่เพื่อแปลงกลับเป็นข้อความ</translation>
    </message>
    <message>
        <source>UTF-8 bytes of the {codepage} text, in hex</source>
        <translation>ไบต์ UTF-8 ของข้อความ {codepage} ในรูปเลขฐานสิบหก</translation>
    </message>
    <message>
        <source>Hex dump of the UTF-8 bytes</source>
        <translation>ไบต์ UTF-8 ในรูปเลขฐานสิบหก</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the {codepage} text in hex, two digits a byte</source>
        <translation>ไบต์ UTF-8 ของข้อความ {codepage} ในรูปเลขฐานสิบหก ไบต์ละสองหลัก</translation>
    </message>
</context>
<context>
    <name>TTitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>แถบหัวเรื่อง</translation>
    </message>
</context>
</TS>
