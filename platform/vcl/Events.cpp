#include "Events.h"

#include "Application.h"

void FireEvent(const TNotifyEvent& event, TObject* Sender) noexcept {
    if (!event) return;
    try {
        event(Sender);
    } catch (...) {
        Application->HandleException(std::current_exception());
    }
}
