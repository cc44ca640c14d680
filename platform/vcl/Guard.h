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

// The same where Qt wants an answer: `fallback` when the layer's code could not give one.
template <class Result, class Action>
Result GuardedOr(Result fallback, Action&& action) noexcept {
    try {
        return action();
    } catch (...) {
        ReportEscapedException(std::current_exception());
        return fallback;
    }
}
