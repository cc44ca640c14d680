#pragma once

#include <string_view>

#include "Events.h"

// What every control of a form shares: it can be an event's sender, and it names its events, so
// that the form description can bind them to handlers.
class TControl : public TObject {
public:
    // The event called `name` (such as "OnChange"), or nullptr when the control has none.
    virtual TNotifyEvent* FindEvent(std::string_view name) = 0;
};
