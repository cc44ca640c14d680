#pragma once

#include <QPushButton>

#include "Control.h"

// A push button.
class TButton : public QPushButton, public TControl {
public:
    explicit TButton(QWidget* parent = nullptr);

    TNotifyEvent OnClick;

    TNotifyEvent* FindEvent(std::string_view name) override;
};
