/*
 * Works the form through its context menus and the keyboard instead of the mouse buttons. The menu
 * test checks that Copy and Cut put both the page's bytes and the Unicode text on the clipboard,
 * and the key test that Enter and Space run the focused button's command once.
 */
#include "window/Form1Fixture.h"

namespace {

TEST_F(Form1Test, TheContextMenusCopyAndCutPutBothFormats) {
    form->Edit1->SetText("\xEF\xF0\xE8");  // "при"
    form->Edit2->selectAll();
    ASSERT_TRUE(ChooseFromContextMenu(form->Edit2, "Copy"));
    EXPECT_EQ(ClipboardBytes(), "\xD0\xBF\xD1\x80\xD0\xB8") << "the UTF-8 bytes, unchanged";
    EXPECT_EQ(ClipboardText(), form->Edit2->text());

    // Emptied so that what is found below was put there by the cut. The cut also runs the forward
    // command, but on an empty Edit1, which leaves the clipboard alone.
    QGuiApplication::clipboard()->clear();
    form->Edit1->selectAll();
    ASSERT_TRUE(ChooseFromContextMenu(form->Edit1, "Cut"));
    EXPECT_EQ(ClipboardBytes(), "\xEF\xF0\xE8");
    EXPECT_EQ(ClipboardText(), QString::fromUtf8("при"));
    EXPECT_EQ(form->Edit1->Text(), "");
    // The first of the two runs came from the SetText at the start.
    EXPECT_EQ(forward, 2) << "the cut is a change of Edit1";

    // A read-only field offers Copy but no Cut.
    form->Edit2->SetText("x");
    form->Edit2->selectAll();
    EXPECT_FALSE(ChooseFromContextMenu(form->Edit2, "Cut"));
}

TEST_F(Form1Test, EnterAndSpacePressTheFocusedButton) {
    struct Case {
        const char* name;
        TButton* button;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // Points at the fixture's counter, so the table can name the command a button runs and the
        // loop reads its current value.
        int* command;
    };
    const Case cases[] = {
        {"Return on ->", form->Button1, Qt::Key_Return, Qt::NoModifier, &forward},
        {"keypad Enter on ->", form->Button1, Qt::Key_Enter, Qt::KeypadModifier, &forward},
        {"Space on ->", form->Button1, Qt::Key_Space, Qt::NoModifier, &forward},
        {"Return on <-", form->Button2, Qt::Key_Return, Qt::NoModifier, &reverse},
        {"keypad Enter on <-", form->Button2, Qt::Key_Enter, Qt::KeypadModifier, &reverse},
    };
    for (const auto& c : cases) {
        c.button->setFocus(Qt::TabFocusReason);
        const int before = *c.command;
        // Sends the press and the release, which Space needs: a Qt button held down with Space
        // clicks on release.
        QTest::keyClick(c.button, c.key, c.modifiers);
        EXPECT_EQ(*c.command, before + 1) << c.name;
    }
    // Ctrl+Return is no press of the button.
    const int before = forward;
    form->Button1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->Button1, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(forward, before);
}

}  // namespace
