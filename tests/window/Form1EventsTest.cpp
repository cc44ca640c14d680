#include <QClipboard>
#include <QSignalSpy>

#include "window/Form1Fixture.h"

namespace {

TEST_F(Form1Test, TypingRunsTheForwardCommandOncePerChange) {
    QTest::keyClicks(form->Edit1, "ab");
    EXPECT_EQ(forward, 2);
    TypeText(form->Edit1, QString::fromUtf8("п"));  // keyClicks cannot send letters outside ASCII
    EXPECT_EQ(forward, 3);
    EXPECT_EQ(form->Edit5->Text(), "6162D0BF");
    EXPECT_EQ(ClipboardBytes(), "ab\xD0\xBF");
    QTest::keyClick(form->Edit1, Qt::Key_Backspace);
    EXPECT_EQ(forward, 4);
    EXPECT_EQ(form->Edit5->Text(), "6162");
    EXPECT_EQ(reverse, 0);
}

TEST_F(Form1Test, PasteAndCutRunTheForwardCommandOnceEach) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Привет"));
    QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(forward, 1);
    EXPECT_EQ(form->Edit1->Text(), "\xCF\xF0\xE8\xE2\xE5\xF2");
    EXPECT_EQ(form->Edit5->Text(), "D09FD180D0B8D0B2D0B5D182");

    form->Edit1->selectAll();
    QTest::keyClick(form->Edit1, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(forward, 2);
    EXPECT_EQ(form->Edit2->Text(), "");
    // The cut put Edit1's own text on the clipboard, and the empty result did not replace it.
    EXPECT_EQ(ClipboardText(), QString::fromUtf8("Привет"));
}

TEST_F(Form1Test, EachKeystrokeReplacesTheClipboard) {
    QSignalSpy changes(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    QTest::keyClicks(form->Edit1, "xyz");
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(ClipboardBytes(), "xyz");
}

TEST_F(Form1Test, ButtonsRecomputeWithTheSameResult) {
    form->Edit1->SetText("abc");
    QSignalSpy changes(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(forward, 2);
    EXPECT_EQ(changes.count(), 1) << "the clipboard is written again";
    EXPECT_EQ(form->Edit5->Text(), "616263");

    form->Edit4->SetText("\xD0\xBF");
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_EQ(form->Edit3->Text(), "\xEF");
    EXPECT_EQ(reverse, 2);
}

TEST_F(Form1Test, EnteringEdit4RunsTheReverseCommandOnce) {
    form->Edit4->blockSignals(true);  // put text in without its OnChange
    form->Edit4->setText(QString::fromUtf8("Рї"));
    form->Edit4->blockSignals(false);
    ASSERT_EQ(form->Edit3->Text(), "");

    form->Button2->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form->Button2, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->Edit4);
    EXPECT_EQ(reverse, 1);
    EXPECT_EQ(form->Edit3->Text(), "\xEF");

    form->Edit1->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(form->Edit4, Qt::LeftButton);
    EXPECT_EQ(reverse, 2) << "a click into the field";

    // The window coming back to the front is not an entry from another control.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(form.get());
    QTest::qWait(10);
    EXPECT_EQ(reverse, 2);
    EXPECT_EQ(forward, 0);
}

TEST_F(Form1Test, StartsWithFocusInEdit1AndNothingConverted) {
    auto fresh = std::make_unique<TForm1>(nullptr);
    QGuiApplication::clipboard()->setText("sentinel");
    fresh->show();
    QApplication::setActiveWindow(fresh.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fresh.get()));
    EXPECT_EQ(QApplication::focusWidget(), fresh->Edit1);
    EXPECT_EQ(ClipboardText(), "sentinel");
    for (TEdit* edit : {fresh->Edit1, fresh->Edit2, fresh->Edit3, fresh->Edit4, fresh->Edit5}) EXPECT_EQ(edit->Text(), "");
}

TEST_F(Form1Test, ReadOnlyFieldsSelectAndCopyButRefuseTyping) {
    form->Edit1->SetText("abc");
    form->Edit2->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(form->Edit2, "zz");
    EXPECT_EQ(form->Edit2->Text(), "abc");
    QGuiApplication::clipboard()->clear();
    form->Edit2->selectAll();
    QTest::keyClick(form->Edit2, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "abc");
}

TEST_F(Form1Test, LongPastesAreNotCut) {
    const QString huge(100000, QChar(u'ж'));
    QGuiApplication::clipboard()->setText(huge);
    QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->Edit1->text().size(), 100000);
    EXPECT_EQ(form->Edit2->Text().size(), 200000u);
    EXPECT_EQ(form->Edit5->Text().size(), 400000u);
}

}  // namespace
