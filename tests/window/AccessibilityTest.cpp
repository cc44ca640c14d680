#include <QAccessible>
#include <QHelpEvent>
#include <QToolTip>

#include "window/Form1Fixture.h"

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

// The interfaces that `iface` names in that relation.
std::vector<QAccessibleInterface*> Related(QAccessibleInterface* iface, QAccessible::Relation relation) {
    std::vector<QAccessibleInterface*> related;
    for (const auto& [other, kind] : iface->relations(relation))
        if (kind & relation) related.push_back(other);
    return related;
}

// What a screen reader announces for each control, and what the mouse shows over it: the
// arrows and the empty fields say nothing by themselves.
TEST_F(Form1Test, ControlsTellAScreenReaderWhatTheyAre) {
    struct Row {
        QWidget* control;
        QAccessible::Role role;
        QString name;
        QString description;
        QString toolTip;
    };
    const Row rows[] = {
        {form->Edit1, QAccessible::EditableText, "ANSI text",
         "Text in windows-1251; its UTF-8 bytes appear on the right as you type",
         "Text in windows-1251, converted to UTF-8 as you type"},
        {form->Edit2, QAccessible::EditableText, "UTF-8 bytes",
         "The UTF-8 bytes of the text, shown as windows-1251 characters and copied to the clipboard",
         "UTF-8 bytes shown as windows-1251 characters"},
        {form->Button1, QAccessible::Button, "Convert to UTF-8",
         "Converts the ANSI text to UTF-8 again and copies the bytes to the clipboard", "Convert to UTF-8"},
        {form->Edit3, QAccessible::EditableText, "Converted text",
         "The UTF-8 bytes on the right turned back into windows-1251 text; empty when they are not valid UTF-8",
         "Text in windows-1251, from the UTF-8 bytes on the right"},
        {form->Button2, QAccessible::Button, "Convert back", "Turns the UTF-8 bytes back into ANSI text",
         "Convert back"},
        {form->Edit4, QAccessible::EditableText, "UTF-8 bytes to convert back",
         "Paste UTF-8 bytes shown as windows-1251 characters here to turn them back into text",
         "UTF-8 bytes as windows-1251 characters, to convert back"},
        {form->Edit5, QAccessible::EditableText, "Hex dump of the UTF-8 bytes",
         "The UTF-8 bytes of the windows-1251 text in hex, two digits a byte", "UTF-8 bytes of the windows-1251 text, in hex"},
    };
    for (const Row& row : rows) {
        const std::string control = Utf8(row.control->objectName());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(row.control);
        ASSERT_NE(iface, nullptr) << control;
        EXPECT_EQ(iface->role(), row.role) << control;
        EXPECT_EQ(Utf8(iface->text(QAccessible::Name)), Utf8(row.name)) << control;
        EXPECT_EQ(Utf8(iface->text(QAccessible::Description)), Utf8(row.description)) << control;
        EXPECT_EQ(Utf8(row.control->toolTip()), Utf8(row.toolTip)) << control;

        // Hovering shows it, as the mouse would ask for it.
        const QPoint where = row.control->rect().center();
        QHelpEvent hover(QEvent::ToolTip, where, row.control->mapToGlobal(where));
        QApplication::sendEvent(row.control, &hover);
        EXPECT_EQ(Utf8(QToolTip::text()), Utf8(row.toolTip)) << control;
        QToolTip::hideText();
    }
    // The form itself is a window to a screen reader, captioned as it stands, not a pane.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), form->windowTitle());

    // The buttons still show their arrows; only what is announced changed.
    EXPECT_EQ(form->Button1->text(), "->");
    EXPECT_EQ(form->Button2->text(), "<-");
}

// Each label is the label of the field at whose edge it stands, both ways round, so a reader
// announces "UTF-8" or "HEX" with the field, and the label's text is not a stray.
TEST_F(Form1Test, EachLabelNamesItsField) {
    struct Row {
        QLabel* label;
        QWidget* field;
    };
    const Row rows[] = {
        {form->Label1, form->Edit2},
        {form->Label2, form->Edit5},
        {form->Label3, form->Edit4},
    };
    for (const Row& row : rows) {
        const std::string label = Utf8(row.label->objectName());
        EXPECT_EQ(row.label->buddy(), row.field) << label;
        QAccessibleInterface* labelIface = QAccessible::queryAccessibleInterface(row.label);
        QAccessibleInterface* fieldIface = QAccessible::queryAccessibleInterface(row.field);
        ASSERT_NE(labelIface, nullptr) << label;
        ASSERT_NE(fieldIface, nullptr) << label;
        EXPECT_EQ(labelIface->role(), QAccessible::StaticText) << label;
        EXPECT_EQ(Related(labelIface, QAccessible::Labelled), std::vector{fieldIface}) << label;
        EXPECT_EQ(Related(fieldIface, QAccessible::Label), std::vector{labelIface}) << label;
    }
    // The fields on the left stand without a label, and no label claims them.
    for (QWidget* unlabelled : {static_cast<QWidget*>(form->Edit1), static_cast<QWidget*>(form->Edit3)})
        EXPECT_TRUE(Related(QAccessible::queryAccessibleInterface(unlabelled), QAccessible::Label).empty())
            << Utf8(unlabelled->objectName());
}

// The texts name the page the program runs under, not the one the window was designed with.
TEST_F(Form1Test, FieldTextsNameTheActiveCodePage) {
    SetAnsiCodePage(1253);
    TForm1 greek(nullptr);
    SetAnsiCodePage(1251);
    for (TEdit* edit : {greek.Edit1, greek.Edit2, greek.Edit3, greek.Edit4, greek.Edit5}) {
        const std::string field = Utf8(edit->objectName());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
        ASSERT_NE(iface, nullptr) << field;
        for (const QString& text : {edit->toolTip(), iface->text(QAccessible::Description)}) {
            EXPECT_TRUE(text.contains("windows-1253")) << field << ": " << Utf8(text);
            EXPECT_FALSE(text.contains("1251")) << field << ": " << Utf8(text);
            EXPECT_FALSE(text.contains('{')) << field << ": " << Utf8(text);
        }
    }
}

}  // namespace
