/*
 * Checks how errors surface: what a handler throws must end as a message box or in silence with
 * the window still working, and a faulty form description must throw an Exception with an exact
 * message. The first test swaps a handler on the fixture's form and lets BoxesShownBy record and
 * close the boxes. The others build small forms from a TFormDescription of their own.
 */
#include <QLineEdit>
#include <new>

#include "Application.h"
#include "window/Form1Fixture.h"

namespace {

TEST_F(Form1Test, WhatLeavesAHandlerIsShownAndTheWindowGoesOn) {
    struct Case {
        const char* name;
        std::function<void()> thrower;
        int boxes;
        QString message;
    };
    // EAbort is the silent one and shows no box. A thrown int carries no message, so its box is
    // expected with an empty text.
    const Case cases[] = {
        {"Exception", [] { throw Exception("The conversion failed."); }, 1, "The conversion failed."},
        {"EAbort", [] { throw EAbort(); }, 0, ""},
        {"out of memory", [] { throw std::bad_alloc(); }, 1, "Out of memory."},
        {"not an Exception", [] { throw 42; }, 1, ""},
    };
    for (const auto& c : cases) {
        // Replaces the fixture's counting wrapper and the real handler inside it, so typing into
        // Edit1 does nothing here but throw.
        form->Edit1->OnChange = [&c](TObject*) { c.thrower(); };
        const auto boxes = BoxesShownBy([&] { QTest::keyClick(form->Edit1, Qt::Key_A); });
        // Stops the test on a wrong count, since boxes[0] is read next.
        ASSERT_EQ(static_cast<int>(boxes.size()), c.boxes) << c.name;
        if (c.boxes) {
            EXPECT_EQ(boxes[0].text, c.message) << c.name;
            EXPECT_EQ(boxes[0].icon, QMessageBox::Critical) << c.name;
            EXPECT_EQ(boxes[0].title.toStdString(), Application->Title()) << c.name;
        }
        // The loop and the other command still work.
        form->Edit4->SetText("\xD0\xBF");
        EXPECT_EQ(form->Edit3->Text(), "\xEF") << c.name;
        // Emptied so that the same write in the next round is a change again and Edit3 is computed
        // anew.
        form->Edit4->SetText("");
    }
}

TEST(FormDescription, BindingAnEventThatCannotBeBoundIsAnError) {
    struct Case {
        bool promoted;  // a TEdit, or a plain QLineEdit left unpromoted in the form description
        const char* event;
        const char* handler;
        const char* message;
    };
    const Case cases[] = {
        {true, "OnChange", "Button9Click", "EditX.OnChange: Broken has no handler \"Button9Click\"."},
        {true, "OnClick", "Known", "EditX.OnClick: the control has no such event."},
        {false, "OnChange", "Known", "EditX.OnChange: QLineEdit is not a control with events."},
    };
    for (const auto& c : cases) {
        // The builder lambda below captures nothing, and such a lambda can still use a static
        // local. That is how it learns which case it builds.
        static const Case* current;
        current = &c;
        const TFormDescription description = {
            [](TForm* form) {
                form->setObjectName("Broken");
                QWidget* edit = current->promoted ? static_cast<QWidget*>(new TEdit(form)) : new QLineEdit(form);
                edit->setObjectName("EditX");
                // The description binds an event through a property: its name is the event and its
                // value the name of a handler in the list below.
                edit->setProperty(current->event, QString(current->handler));
            },
            {{"Known", [](TForm*, TObject*) {}}},
        };
        try {
            // The bindings are resolved in the constructor, so the error comes from here and the
            // next line is reached only if none was thrown.
            TForm form(nullptr, description);
            ADD_FAILURE() << c.message;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(FormDescription, AMissingControlOrOneOfAnotherKindIsAnErrorNotABadPointer) {
    struct Case {
        const char* name;
        void (*build)(TForm* form);
        const char* message;
    };
    const Case cases[] = {
        {"missing", [](TForm*) {}, "Form: the form description has no Edit1."},
        {"left unpromoted", [](TForm* form) { (new QLineEdit(form))->setObjectName("Edit1"); },
         "Form: Edit1 is a QLineEdit, not a TEdit."},
        {"another control", [](TForm* form) { (new TButton(form))->setObjectName("Edit1"); },
         "Form: Edit1 is a TButton, not a TEdit."},
    };
    for (const auto& c : cases) {
        const TFormDescription description = {c.build, {}};
        // The same faults do not stop construction, because no event is bound here; they show when
        // the control is asked for.
        TForm form(nullptr, description);
        // Named before the lookup, since the messages begin with the form's name.
        form.setObjectName("Form");
        try {
            form.FindControl<TEdit>("Edit1");
            ADD_FAILURE() << c.name << ": no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message) << c.name;
        }
    }
}

}  // namespace
