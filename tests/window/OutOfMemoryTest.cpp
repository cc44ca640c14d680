// Running out of memory where Qt called into a field (a key, a menu entry) must reach the user
// as the error box, and leave the event loop and the window working, as in a handler.
#include <QAccessible>
#include <functional>
#include <new>
#include <string>

#include "TextConversion.h"

#include "window/FailingAllocation.h"
#include "window/Form1Fixture.h"

namespace {

TEST_F(Form1Test, RunningOutOfMemoryInACopyShowsTheErrorAndTheWindowGoesOn) {
    struct Case {
        const char* name;
        std::function<void()> copy;
    };
    const Case cases[] = {
        {"Ctrl+C", [this] { QTest::keyClick(form->Edit1, Qt::Key_C, Qt::ControlModifier); }},
        {"Ctrl+X", [this] { QTest::keyClick(form->Edit1, Qt::Key_X, Qt::ControlModifier); }},
        {"the menu's Copy", [this] { EXPECT_TRUE(ChooseFromContextMenu(form->Edit1, "Copy")); }},
        {"the menu's Cut", [this] { EXPECT_TRUE(ChooseFromContextMenu(form->Edit1, "Cut")); }},
    };
    // The bytes of a part of the field, for the clipboard, need a block of about this text's
    // length (a copy of all of it shares the field's own).
    const std::string text(300000, '\xE6');
    for (const auto& c : cases) {
        form->Edit1->SetText(text);
        form->Edit1->setSelection(1, static_cast<int>(text.size()) - 1);
        const int refusedBefore = FailingAllocations::Refused();
        const auto boxes = BoxesShownBy([&] {
            const FailingAllocations fail(256 * 1024);
            c.copy();
        });
        EXPECT_GT(FailingAllocations::Refused(), refusedBefore) << c.name << ": the copy allocated";
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0].text, "Out of memory.") << c.name;
        EXPECT_EQ(form->Edit1->Text(), text) << c.name << ": a failed cut removes nothing";

        // The window goes on working.
        form->Edit1->SetText("");
        QTest::keyClicks(form->Edit1, "ab");
        EXPECT_EQ(form->Edit5->Text(), "6162") << c.name;
        form->Edit1->selectAll();
        QTest::keyClick(form->Edit1, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(ClipboardBytes(), "ab") << c.name;
    }
}

}  // namespace

namespace {

std::string Repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// A command whose every allocation of the text's size fails in turn, from the first on, each
// run granting one more: whichever step fails, the outputs hold the conversion of the source
// as it now stands, or nothing; never a conversion of the text that was there before (once:
// the new text in Edit2, the old one's hex in Edit5 and on the clipboard).
TEST_F(Form1Test, ACommandThatRunsOutOfMemoryPartWayLeavesNoOutputOfAnotherText) {
    struct Case {
        const char* name;
        TEdit* TForm1::*source;
        std::string text;
        // Whether the outputs hold the conversion of the source's text, or hold nothing.
        std::function<bool(const std::string&)> whole;
        std::function<bool()> empty;
        // The blocks of the text's size the command takes at least, each refused in turn: the
        // results' own, which the fields then take as they are.
        int steps;
    };
    const Case cases[] = {
        {"forward", &TForm1::Edit1, "a" + std::string(300000, '\xFF'),  // я: two UTF-8 bytes, four digits
         [this](const std::string& source) {
             const std::string utf8 = CodePageToUtf8(source);
             return form->Edit2->Text() == utf8 && form->Edit5->Text() == BytesToHex(utf8) && ClipboardBytes() == utf8;
         },
         // The UTF-8 and its hex digits.
         [this] { return form->Edit2->Text().empty() && form->Edit5->Text().empty(); }, 2},
        {"reverse", &TForm1::Edit4, "a" + Repeated("\xD0\xBF", 300000),  // п in UTF-8, as the 1251 "Рї"
         [this](const std::string& source) { return form->Edit3->Text() == Utf8ToCodePage(source); },
         // The result's block, made at about its size.
         [this] { return form->Edit3->Text().empty(); }, 1},
    };
    for (const auto& c : cases) {
        TEdit* source = (*form).*c.source;
        const std::string& text = c.text;
        int steps = 0;
        for (int granted = 0;; ++granted) {
            ASSERT_LT(granted, 50) << c.name << ": the command never ran without a refusal";
            source->SetText(text);
            ASSERT_TRUE(c.whole(text)) << c.name;
            const std::string before = ClipboardBytes();
            const int refusedBefore = FailingAllocations::Refused();
            const auto boxes = BoxesShownBy([&] {
                const FailingAllocations fail(256 * 1024, granted);
                QTest::keyClick(source, Qt::Key_Home);
                QTest::keyClick(source, Qt::Key_Delete);
            });
            const std::string now = source->Text();
            const std::string where = std::string(c.name) + ", allocation " + std::to_string(granted + 1) + " refused";
            if (FailingAllocations::Refused() == refusedBefore) {
                EXPECT_EQ(boxes.size(), 0u) << where;
                EXPECT_EQ(now, text.substr(1)) << c.name;
                EXPECT_TRUE(c.whole(now)) << c.name << ": with nothing refused";
                EXPECT_GE(steps, c.steps) << c.name << ": the steps walked";
                break;
            }
            ++steps;
            ASSERT_LE(boxes.size(), 1u) << where;
            if (boxes.empty()) {
                // Refused where the code has a way without the block, as a nothrow allocation does.
                EXPECT_EQ(now, text.substr(1)) << where;
                EXPECT_TRUE(c.whole(now)) << where;
                continue;
            }
            EXPECT_EQ(boxes[0].text, "Out of memory.") << where;
            EXPECT_TRUE(c.whole(now) || c.empty()) << where << ": a mixture of outputs";
            if (now != text && c.empty() && source == form->Edit1) {
                EXPECT_NE(ClipboardBytes(), before) << where << ": the clipboard still offers the old text's conversion";
            }
        }
        // The window goes on working.
        source->SetText("");
        QTest::keyClicks(source, "ab");
        EXPECT_TRUE(c.whole("ab")) << c.name;
    }
}

// A reader asking for a format the program cannot render for want of memory gets nothing: the
// program tells the user once the reader has had its answer, and goes on; the same reader gets
// the whole text once there is memory again.
TEST_F(Form1Test, AClipboardReaderThatCannotBeServedGetsNothingAndTheProgramGoesOn) {
    form->Edit1->SetText(std::string(300000, '\xE6'));  // ж: its UTF-8 bytes shown as "Рж", 4 UTF-8 bytes
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(offered, nullptr);
    const std::string held = form->Edit2->Text();
    for (const QString& format : {QStringLiteral("text/plain"), QStringLiteral("text/plain;charset=utf-8")}) {
        QByteArray served("not asked yet");
        const auto boxes = BoxesShownBy([&] {
            const FailingAllocations fail(256 * 1024);
            served = offered->data(format);
        });
        EXPECT_TRUE(served.isEmpty()) << qPrintable(format);
        ASSERT_EQ(boxes.size(), 1u) << qPrintable(format);
        EXPECT_EQ(boxes[0].text, "Out of memory.");
        EXPECT_EQ(Bytes(offered->data(format)), CodePageToUtf8(held)) << qPrintable(format);
    }
    QTest::keyClicks(form->Edit1, "b");
    EXPECT_EQ(ClipboardBytes(), CodePageToUtf8(form->Edit1->Text()));
}

}  // namespace

namespace {

// Where Qt asks or tells the field something (an input method, a screen reader), running out of
// memory reaches the user as the error box and the call returns to Qt: once the failure went
// on up through Qt's own frames.
TEST_F(Form1Test, RunningOutOfMemoryWhereQtAsksTheFieldReturnsToQt) {
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"an input method asks for the selection",
         [this] { (void)form->Edit1->inputMethodQuery(Qt::ImCurrentSelection); }},
        {"a screen reader inserts text",
         [this] {
             QAccessible::queryAccessibleInterface(form->Edit1)->editableTextInterface()->insertText(0, QString(300000, 'b'));
         }},
    };
    for (const auto& c : cases) {
        form->Edit1->SetText(std::string(300000, 'a'));
        form->Edit1->selectAll();
        bool returned = false;
        const auto boxes = BoxesShownBy([&] {
            const FailingAllocations fail(256 * 1024);
            try {
                c.call();
                returned = true;
            } catch (...) {
            }
        });
        EXPECT_TRUE(returned) << c.name << ": the failure went on into Qt";
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0].text, "Out of memory.") << c.name;
        EXPECT_EQ(form->Edit1->Text(), std::string(300000, 'a')) << c.name;
    }
}

}  // namespace
