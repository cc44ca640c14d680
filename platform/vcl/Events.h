#pragma once

#include <functional>

#include "Component.h"

// A handler bound to an event of a control, such as OnChange or OnClick.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Calls a bound handler, if any, and never lets an exception out: whatever leaves the handler
// goes to the application's error reporting, and the caller (an event of Qt's) carries on.
void FireEvent(const TNotifyEvent& event, TObject* Sender) noexcept;
