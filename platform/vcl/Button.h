#pragma once

#include <QPushButton>

#include "Control.h"

// A push button.
class TButton : public QPushButton, public TControl {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

    TNotifyEvent OnClick;

    TNotifyEvent* FindEvent(std::string_view name) override;

protected:
    // Enter and the keypad's Enter press the focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;
};
