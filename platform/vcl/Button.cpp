/*
 * Hands Qt's clicked signal to OnClick with the button as sender; Enter ends in click and so takes
 * the same path.
 */
#include "Button.h"

#include <QKeyEvent>

#include "Guard.h"

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, [this] { FireEvent(OnClick, this); });
}

TNotifyEvent* TButton::FindEvent(std::string_view name) { return name == "OnClick" ? &OnClick : nullptr; }

void TButton::keyPressEvent(QKeyEvent* event) {
    Guarded([&] {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // The keypad's Enter carries KeypadModifier itself, so that one is masked out.
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            event->accept();
            click();
        } else {
            QPushButton::keyPressEvent(event);
        }
    });
}
