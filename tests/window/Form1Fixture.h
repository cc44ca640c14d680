#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "AnsiCodePage.h"
#include "window/GuiTestSupport.h"
#include "Unit1.h"

// A real, shown and active TForm1 under windows-1251, with counters on its two commands.
class Form1Test : public ::testing::Test {
protected:
    void SetUp() override {
        SetAnsiCodePage(1251);
        form = std::make_unique<TForm1>(nullptr);
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->Edit1->setFocus(Qt::OtherFocusReason);
        Count(form->Edit1->OnChange, forward);
        Count(form->Button1->OnClick, forward);
        Count(form->Button2->OnClick, reverse);
        Count(form->Edit4->OnChange, reverse);
        Count(form->Edit4->OnEnter, reverse);
    }

    // Wraps a bound event so the test sees each call and the handler still runs.
    static void Count(TNotifyEvent& event, int& counter) {
        event = [inner = event, &counter](TObject* Sender) {
            ++counter;
            inner(Sender);
        };
    }

    std::string ClipboardBytes(unsigned codePage = 1251) const {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data ? Bytes(data->data(QStringLiteral("text/plain;charset=windows-%1").arg(codePage))) : std::string();
    }

    QString ClipboardText() const { return QGuiApplication::clipboard()->text(); }

    std::unique_ptr<TForm1> form;
    int forward = 0;
    int reverse = 0;
};
