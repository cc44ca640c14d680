#include "TextConversion.h"
#include "CodePageTable.h"
#include "IntToHex.h"
#include <random>

#include "TestText.h"
#include "window/Form1Fixture.h"

using test_text::Bytes;
using test_text::Hex;

namespace {

// One forward conversion: `input` is in bytes of `codePage`, and `hex` spells out the UTF-8
// result, not the input. Byte EF under 1251 is U+043F, so `utf8` is D0 BF and `hex` is "D0BF".
struct ForwardCase {
    unsigned codePage;
    const char* name;
    std::string input;
    std::string utf8;
    std::string hex;
};

TEST_F(Form1Test, ForwardCommandFillsUtf8FieldClipboardAndHex) {
    const ForwardCase cases[] = {
        {1251, "ascii", "abc", "abc", "616263"},
        {1251, "cyrillic pe", Bytes({0xEF}), Bytes({0xD0, 0xBF}), "D0BF"},
        {1251, "cyrillic I", Bytes({0xC8}), Bytes({0xD0, 0x98}), "D098"},
        {1251, "mixed", "a" + Bytes({0xEF}) + "1", "a" + Bytes({0xD0, 0xBF}) + "1", "61D0BF31"},
        {1252, "euro sign", Bytes({0x80}), Bytes({0xE2, 0x82, 0xAC}), "E282AC"},
        {1252, "right double quote", Bytes({0x94}), Bytes({0xE2, 0x80, 0x9D}), "E2809D"},
        {1252, "unassigned byte is a C1 control", Bytes({0x81}), Bytes({0xC2, 0x81}), "C281"},
        {1253, "private use byte", Bytes({0xAA}), Bytes({0xEF, 0xA3, 0xB9}), "EFA3B9"},
    };
    for (const auto& c : cases) {
        SetAnsiCodePage(c.codePage);
        form->Edit1->SetText(c.input);
        EXPECT_EQ(Hex(form->Edit2->Text()), Hex(c.utf8)) << c.name;
        EXPECT_EQ(form->Edit5->Text(), c.hex) << c.name;
        // The clipboard format is looked up by a name that contains the page number, so the page
        // of this case must be passed; the default of ClipboardBytes fits 1251 only.
        EXPECT_EQ(Hex(ClipboardBytes(c.codePage)), Hex(c.utf8)) << c.name << ": the 8-bit clipboard holds the UTF-8 bytes";
        EXPECT_EQ(ClipboardText(), form->Edit2->text()) << c.name << ": the Unicode clipboard holds what Edit2 shows";
        // Writing the text a field already holds fires no OnChange. Emptying Edit1 makes the next
        // case's write a real change, even where its text equals this one's.
        form->Edit1->SetText("");
    }
}

TEST_F(Form1Test, EmptyInputEmptiesOutputsAndLeavesClipboard) {
    form->Edit1->SetText("abc");
    form->Edit1->SetText("");
    EXPECT_EQ(form->Edit2->Text(), "");
    EXPECT_EQ(form->Edit5->Text(), "");
    // The "abc" here comes from the first write; the second one ran the command with nothing to
    // copy.
    EXPECT_EQ(ClipboardBytes(), "abc") << "copying nothing keeps what the clipboard had";
}

TEST_F(Form1Test, HexDumpShowsWhatEdit2HoldsNotWhatWasWrittenToIt) {
    // A zero byte in the text pasted into Edit1 survives the conversion, but ends what Edit2
    // receives; the dump follows Edit2.
    QGuiApplication::clipboard()->setText(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
    // The text has to come in by a paste, because SetText would end it at the zero byte before the
    // command saw it.
    QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
    // The explicit length 3 keeps the zero byte and the b; without it the string would end after
    // the a.
    ASSERT_EQ(Hex(form->Edit1->Text()), Hex(std::string("a\0b", 3)));
    EXPECT_EQ(Hex(form->Edit2->Text()), Hex("a"));
    EXPECT_EQ(form->Edit5->Text(), "61");
    EXPECT_EQ(Hex(ClipboardBytes()), Hex("a"));
}

// The opposite direction: `utf8` goes into Edit4, and `output` is what Edit3 must hold in bytes of
// `codePage`.
struct ReverseCase {
    unsigned codePage;
    const char* name;
    std::string utf8;
    std::string output;
};

TEST_F(Form1Test, ReverseCommandDecodesOrShowsNothing) {
    // Bad input has two outcomes here. A lead byte with nothing after it voids the whole result,
    // "ab" included. C0 80 decodes to a zero byte, and since a field ends at a zero, "ab" stays
    // and "cd" is lost. A valid character outside the page, such as U+00E9 under 1251, becomes a
    // question mark.
    const ReverseCase cases[] = {
        {1251, "cyrillic pe", Bytes({0xD0, 0xBF}), Bytes({0xEF})},
        {1251, "a word", Bytes({0xD0, 0x9F, 0xD1, 0x80, 0xD0, 0xB8}), Bytes({0xCF, 0xF0, 0xE8})},
        {1251, "lone lead at the end", "ab" + Bytes({0xD0}), ""},
        {1251, "overlong zero cuts the text there", "ab" + Bytes({0xC0, 0x80}) + "cd", "ab"},
        {1251, "character the page lacks", Bytes({0xC3, 0xA9}), "?"},
        {1252, "euro sign", Bytes({0xE2, 0x82, 0xAC}), Bytes({0x80})},
    };
    for (const auto& c : cases) {
        SetAnsiCodePage(c.codePage);
        form->Edit4->SetText(c.utf8);
        EXPECT_EQ(Hex(form->Edit3->Text()), Hex(c.output)) << c.name;
        form->Edit4->SetText("");
    }
}

TEST_F(Form1Test, EveryHighByteSurvivesAFieldInEveryCodePage) {
    for (unsigned codePage : CodePageTable::SupportedNumbers()) {
        SetAnsiCodePage(codePage);
        std::string high;
        for (int b = 0x80; b <= 0xFF; ++b) high += static_cast<char>(b);
        // Edit2 refuses typing but accepts SetText, and a write to it runs no command, so this
        // checks the field's own round trip alone.
        form->Edit2->SetText(high);
        EXPECT_EQ(Hex(form->Edit2->Text()), Hex(high)) << codePage;
        // And through the whole forward command, one byte at a time.
        for (int b = 0x80; b <= 0xFF; ++b) {
            const std::string input(1, static_cast<char>(b));
            form->Edit1->SetText(input);
            ASSERT_EQ(form->Edit5->Text(), BytesToHex(CodePageToUtf8(input))) << codePage << " byte " << b;
            ASSERT_EQ(Hex(ClipboardBytes(codePage)), Hex(CodePageToUtf8(input))) << codePage << " byte " << b;
        }
        form->Edit1->SetText("");
    }
}

TEST(BytesToHex, TwoUpperCaseDigitsPerByte) {
    EXPECT_EQ(BytesToHex(""), "");
    // The length is given because the string starts with a zero byte, which must come out as "00".
    EXPECT_EQ(BytesToHex(std::string("\x00\x0F\x7F", 3)), "000F7F");
    EXPECT_EQ(BytesToHex(Bytes({0x80, 0xD0, 0xFF})), "80D0FF") << "never FFFFFFD0, never lower case";
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string hex = BytesToHex(all);
    ASSERT_EQ(hex.size(), 512u);
    for (int b = 0; b < 256; ++b) {
        // Two digits and the terminating zero.
        char expected[3];
        std::snprintf(expected, sizeof expected, "%02X", b);
        // Byte b takes the two digits from 2 * b on: byte 31 is "1F" at positions 62 and 63.
        EXPECT_EQ(hex.substr(2 * static_cast<std::size_t>(b), 2), expected);
    }
}

TEST(BytesToHex, KeepsThePlatformsDigitsOfEachByteOnRandomText) {
    // What the dump showed when it asked IntToHex for each byte as a signed value.
    std::mt19937 random(7);
    for (const std::size_t size : {std::size_t{1}, std::size_t{63}, std::size_t{64}, std::size_t{65}, std::size_t{100003}}) {
        std::string bytes(size, '\0');
        for (char& b : bytes) b = static_cast<char>(random());
        std::string want;
        for (char b : bytes) {
            const std::string digits = IntToHex(static_cast<signed char>(b), 2);
            want += digits.substr(digits.size() - 2);
        }
        ASSERT_TRUE(BytesToHex(bytes) == want) << size << " bytes";
    }
}

TEST(IntToHex, FormatsTheSignedValueWithAMinimumOfDigits) {
    struct Case {
        int value;
        int digits;
        const char* hex;
    };
    // `digits` is a minimum, so 0x1234 keeps four digits when two are asked for, and 255 is padded
    // to eight. A negative value shows its 32-bit two's complement: -48 is 2^32 - 48, or FFFFFFD0.
    const Case cases[] = {
        {0, 2, "00"}, {5, 2, "05"}, {0x7F, 2, "7F"}, {0x1234, 2, "1234"}, {-48, 2, "FFFFFFD0"},
        {-1, 2, "FFFFFFFF"}, {-128, 2, "FFFFFF80"}, {255, 8, "000000FF"}, {INT32_MIN, 2, "80000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(IntToHex(c.value, c.digits), c.hex) << c.value;
}

}  // namespace

namespace {

// Random byte strings through both commands in every page: the window must agree with the
// conversions themselves, whatever the bytes (control characters and zero bytes included).
TEST_F(Form1Test, CommandsAgreeWithTheConversionsOnRandomBytes) {
    // The fixed seed repeats the same strings on each run, so a failure can be reproduced.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 24);
    for (unsigned codePage : CodePageTable::SupportedNumbers()) {
        SetAnsiCodePage(codePage);
        for (int round = 0; round < 40; ++round) {
            std::string bytes;
            for (int n = length(random); n > 0; --n) bytes += static_cast<char>(byte(random));
            // Make valid UTF-8 likely for the reverse command: the forward result of the bytes.
            const std::string utf8 = round % 2 ? bytes : CodePageToUtf8(bytes);
            const std::string field = bytes.substr(0, bytes.find('\0'));  // a field ends at a zero byte

            form->Edit1->SetText(bytes);
            ASSERT_EQ(Hex(form->Edit1->Text()), Hex(field)) << codePage;
            ASSERT_EQ(form->Edit5->Text(), BytesToHex(CodePageToUtf8(field))) << codePage << ": " << Hex(bytes);
            form->Edit4->SetText(utf8);
            const std::string utf8Field = utf8.substr(0, utf8.find('\0'));
            const std::string expected = Utf8ToCodePage(utf8Field);
            // The expected text is cut a second time because decoding can itself produce a zero
            // byte, as C0 80 does, although utf8Field has none.
            ASSERT_EQ(Hex(form->Edit3->Text()), Hex(expected.substr(0, expected.find('\0')))) << codePage << ": " << Hex(utf8);
        }
        // Both inputs are emptied before the page changes, so that the first write under the next
        // page counts as a change and is converted with that page.
        form->Edit1->SetText("");
        form->Edit4->SetText("");
    }
}

}  // namespace

namespace {

// A copy of a whole field shares its text rather than copying it, and still holds what it held
// while the field changes after it: typed into, undone, redone, set anew as the forward command
// sets Edit2. A reader gets the bytes of the copy, in both formats.
TEST_F(Form1Test, TheClipboardKeepsWhatTheCopyHeldWhileTheFieldChanges) {
    // Edit4's command leaves the clipboard alone, so what is on it is the copy's.
    form->Edit4->setFocus();
    TypeText(form->Edit4, QStringLiteral("abc"));
    const auto copyAll = [](TEdit* field) {
        field->selectAll();
        field->copy();
        QTest::keyClick(field, Qt::Key_End);
    };
    copyAll(form->Edit4);
    TypeText(form->Edit4, QStringLiteral("d"));
    EXPECT_EQ(form->Edit4->Text(), "abcd");
    EXPECT_EQ(ClipboardBytes(), "abc") << "typed into";
    copyAll(form->Edit4);
    form->Edit4->undo();
    EXPECT_EQ(form->Edit4->Text(), "abc");
    EXPECT_EQ(ClipboardBytes(), "abcd") << "undone";
    copyAll(form->Edit4);
    form->Edit4->redo();
    EXPECT_EQ(ClipboardBytes(), "abc") << "redone";

    // The forward command's copy of Edit2, then Edit2 set anew.
    form->Edit1->setFocus();
    TypeText(form->Edit1, QString::fromUtf8("ж"));
    const std::string copied = form->Edit2->Text();
    ASSERT_EQ(ClipboardBytes(), copied);
    form->Edit2->SetText(std::string("changed"));
    EXPECT_EQ(ClipboardBytes(), copied) << "set anew";
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), CodePageToUtf8(copied));
}

}  // namespace
