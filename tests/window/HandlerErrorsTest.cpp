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
    const Case cases[] = {
        {"Exception", [] { throw Exception("The conversion failed."); }, 1, "The conversion failed."},
        {"EAbort", [] { throw EAbort(); }, 0, ""},
        {"out of memory", [] { throw std::bad_alloc(); }, 1, "Out of memory."},
        {"not an Exception", [] { throw 42; }, 1, ""},
    };
    for (const auto& c : cases) {
        form->Edit1->OnChange = [&c](TObject*) { c.thrower(); };
        const auto boxes = BoxesShownBy([&] { QTest::keyClick(form->Edit1, Qt::Key_A); });
        ASSERT_EQ(static_cast<int>(boxes.size()), c.boxes) << c.name;
        if (c.boxes) {
            EXPECT_EQ(boxes[0].text, c.message) << c.name;
            EXPECT_EQ(boxes[0].icon, QMessageBox::Critical) << c.name;
            EXPECT_EQ(boxes[0].title.toStdString(), Application->Title()) << c.name;
        }
        // The loop and the other command still work.
        form->Edit4->SetText("\xD0\xBF");
        EXPECT_EQ(form->Edit3->Text(), "\xEF") << c.name;
        form->Edit4->SetText("");
    }
}

TEST(FormDescription, NamingAMissingHandlerOrEventIsAnError) {
    struct Case {
        const char* event;
        const char* handler;
        const char* message;
    };
    const Case cases[] = {
        {"OnChange", "Button9Click", "EditX.OnChange: Broken has no handler \"Button9Click\"."},
        {"OnClick", "Known", "EditX.OnClick: the control has no such event."},
    };
    for (const auto& c : cases) {
        static const Case* current;
        current = &c;
        const TFormDescription description = {
            [](TForm* form) {
                form->setObjectName("Broken");
                auto* edit = new TEdit(form);
                edit->setObjectName("EditX");
                edit->setProperty(current->event, QString(current->handler));
            },
            {{"Known", [](TForm*, TObject*) {}}},
        };
        try {
            TForm form(nullptr, description);
            ADD_FAILURE() << c.message;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(FormDescription, AMissingControlIsAnErrorNotANullPointer) {
    const TFormDescription empty = {[](TForm* form) { form->setObjectName("Empty"); }, {}};
    TForm form(nullptr, empty);
    try {
        form.FindControl<TEdit>("Edit1");
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Empty: the form description has no Edit1.");
    }
}

}  // namespace
