#include "Button.h"

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, [this] { FireEvent(OnClick, this); });
}

TNotifyEvent* TButton::FindEvent(std::string_view name) { return name == "OnClick" ? &OnClick : nullptr; }
