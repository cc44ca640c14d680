#pragma once

#include <exception>

// Where Qt calls into the layer (an event override, a connected lambda, a message handler), no
// exception may cross back into Qt's frames: Qt cannot unwind them, and its event loop would end.
// Guarded runs the layer's code and hands whatever leaves it to the application's error
// reporting, and Qt carries on.

void ReportEscapedException(std::exception_ptr error) noexcept;

template <class Action>
void Guarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        ReportEscapedException(std::current_exception());
    }
}
