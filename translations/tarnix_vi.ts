<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this text and exit.</source>
        <translation>Hiển thị nội dung này rồi thoát.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Hiển thị phiên bản rồi thoát.</translation>
    </message>
    <message>
        <source>Use this code page for this run, over TARNIX_CODEPAGE.</source>
        <translation>Dùng bảng mã này cho lần chạy này, ưu tiên hơn TARNIX_CODEPAGE.</translation>
    </message>
    <message>
        <source>PAGE</source>
        <translation>BẢNG_MÃ</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Cách dùng: %1 [TÙY_CHỌN]...</translation>
    </message>
    <message>
        <source>Converts text between a Windows code page and UTF-8, live, as you type.</source>
        <translation>Chuyển đổi văn bản giữa một bảng mã Windows và UTF-8, trực tiếp ngay khi bạn gõ.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Tùy chọn:</translation>
    </message>
    <message>
        <source>%1 is one of %2;
1251, cp1251 and windows-1251 name the same page.</source>
        <translation>%1 là một trong các giá trị: %2;
1251, cp1251 và windows-1251 đều chỉ cùng một bảng mã.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are passed on to Qt.</source>
        <translation>Các tùy chọn riêng của Qt, như -platform, -style và -display, được chuyển cho Qt.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see %1 --help</source>
        <translation>%1: tùy chọn không xác định “%2”; xem %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; takes no value; see %1 --help</source>
        <translation>%1: tùy chọn “%2” không nhận giá trị; xem %1 --help</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value; see %1 --help</source>
        <translation>%1: tùy chọn “%2” cần một giá trị; xem %1 --help</translation>
    </message>
    <message>
        <source>%1: %2 See %1 --help</source>
        <translation>%1: %2 Xem %1 --help</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see %1 --help</source>
        <translation>%1: đối số không mong đợi “%2”; xem %1 --help</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <source>Out of memory.</source>
        <translation>Hết bộ nhớ.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; names no supported code page. Supported: %3 (as 1251, cp1251 or windows-1251).</source>
        <translation>%1=&quot;%2&quot; không phải là tên của một bảng mã được hỗ trợ. Các bảng mã được hỗ trợ: %3 (viết dạng 1251, cp1251 hoặc windows-1251).</translation>
    </message>
    <message>
        <source>A field holds at most %1 bytes; this text would have %2.</source>
        <translation>Mỗi ô chứa được tối đa %1 byte; văn bản này sẽ cần %2 byte.</translation>
    </message>
    <message>
        <source>cannot start: the platform plugin could not be loaded (QT_QPA_PLATFORM=%1).</source>
        <translation>không thể khởi động: không tải được phần bổ trợ nền tảng (QT_QPA_PLATFORM=%1).</translation>
    </message>
    <message>
        <source>cannot start: no display could be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2).</source>
        <translation>không thể khởi động: không mở được màn hình hiển thị nào (DISPLAY=%1, WAYLAND_DISPLAY=%2).</translation>
    </message>
    <message>
        <source>cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>không thể khởi động: không có màn hình hiển thị (cả DISPLAY lẫn WAYLAND_DISPLAY đều chưa được đặt).</translation>
    </message>
</context>
<context>
    <name>TCustomEdit</name>
    <message>
        <source>Was “%1” (U+%2), which %3 lacks</source>
        <extracomment>%1 is a character, %2 its code point in hex, %3 a code page such as windows-1251</extracomment>
        <translation>Vốn là “%1” (U+%2), ký tự mà %3 không có</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>byte %1 (%2)</source>
        <translation>byte %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not followed by a continuation byte</source>
        <translation>sau %1 không có byte tiếp nối</translation>
    </message>
    <message>
        <source>%1 is not followed by two continuation bytes</source>
        <translation>sau %1 không có đủ hai byte tiếp nối</translation>
    </message>
    <message>
        <source>Not UTF-8: %1</source>
        <translation>Không phải UTF-8: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Text in {codepage}, converted to UTF-8 as you type</source>
        <translation>Văn bản {codepage}, được chuyển sang UTF-8 ngay khi bạn gõ</translation>
    </message>
    <message>
        <source>ANSI text</source>
        <translation>Văn bản ANSI</translation>
    </message>
    <message>
        <source>Text in {codepage}; its UTF-8 bytes appear on the right as you type</source>
        <translation>Văn bản {codepage}; các byte UTF-8 của nó hiện ở bên phải ngay khi bạn gõ</translation>
    </message>
    <message>
        <source>UTF-8 bytes shown as {codepage} characters</source>
        <translation>Các byte UTF-8 hiển thị dưới dạng ký tự {codepage}</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>Byte UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the text, shown as {codepage} characters and copied to the clipboard</source>
        <translation>Các byte UTF-8 của văn bản, hiển thị dưới dạng ký tự {codepage} và được chép vào bảng tạm</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>Chuyển sang UTF-8</translation>
    </message>
    <message>
        <source>Converts the ANSI text to UTF-8 again and copies the bytes to the clipboard</source>
        <translation>Chuyển lại văn bản ANSI sang UTF-8 và chép các byte vào bảng tạm</translation>
    </message>
    <message>
        <source>Text in {codepage}, from the UTF-8 bytes on the right</source>
        <translation>Văn bản {codepage}, lấy từ các byte UTF-8 ở bên phải</translation>
    </message>
    <message>
        <source>Converted text</source>
        <translation>Văn bản đã chuyển đổi</translation>
    </message>
    <message>
        <source>The UTF-8 bytes on the right turned back into {codepage} text; empty when they are not valid UTF-8</source>
        <translation>Các byte UTF-8 ở bên phải được chuyển ngược thành văn bản {codepage}; để trống khi chúng không phải UTF-8 hợp lệ</translation>
    </message>
    <message>
        <source>Convert back</source>
        <translation>Chuyển ngược</translation>
    </message>
    <message>
        <source>Turns the UTF-8 bytes back into ANSI text</source>
        <translation>Chuyển các byte UTF-8 ngược lại thành văn bản ANSI</translation>
    </message>
    <message>
        <source>UTF-8 bytes as {codepage} characters, to convert back</source>
        <translation>Các byte UTF-8 dưới dạng ký tự {codepage}, để chuyển ngược</translation>
    </message>
    <message>
        <source>UTF-8 bytes to convert back</source>
        <translation>Byte UTF-8 cần chuyển ngược</translation>
    </message>
    <message>
        <source>Paste UTF-8 bytes shown as {codepage} characters here to turn them back into text</source>
        <translation>Dán vào đây các byte UTF-8 hiển thị dưới dạng ký tự {codepage} để chuyển chúng ngược lại thành văn bản</translation>
    </message>
    <message>
        <source>UTF-8 bytes of the {codepage} text, in hex</source>
        <translation>Các byte UTF-8 của văn bản {codepage}, ở dạng thập lục phân</translation>
    </message>
    <message>
        <source>Hex dump of the UTF-8 bytes</source>
        <translation>Kết xuất thập lục phân các byte UTF-8</translation>
    </message>
    <message>
        <source>The UTF-8 bytes of the {codepage} text in hex, two digits a byte</source>
        <translation>Các byte UTF-8 của văn bản {codepage} ở dạng thập lục phân, mỗi byte hai chữ số</translation>
    </message>
</context>
<context>
    <name>TTitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>Thanh tiêu đề</translation>
    </message>
</context>
</TS>
