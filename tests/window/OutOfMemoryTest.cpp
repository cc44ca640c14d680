// Running out of memory where Qt called into a field (a key, a menu entry) must reach the user
// as the error box, and leave the event loop and the window working, as in a handler.
#include <new>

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
    // The field's bytes for the clipboard need a block of this text's length.
    const std::string text(300000, '\xE6');
    for (const auto& c : cases) {
        form->Edit1->SetText(text);
        form->Edit1->selectAll();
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
