/*
 * Runs a bound handler inside Guarded; an empty event is skipped, since calling an empty
 * std::function throws.
 */
#include "Events.h"

#include "Guard.h"

void FireEvent(const TNotifyEvent& event, TObject* Sender) noexcept {
    if (event) Guarded([&] { event(Sender); });
}
