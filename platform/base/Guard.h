#pragma once

#include <exception>

// Where Qt calls into our code (an event override, a connected lambda, a message handler), no
// exception may cross back into Qt's frames: Qt cannot unwind them, and its event loop would end.
// Guarded runs the code and hands whatever leaves it to the error reporting the application
// installed at start, and Qt carries on.

using TEscapedExceptionHandler = void (*)(std::exception_ptr error) noexcept;

// Installed once, at start; until then what escapes is one line on standard error.
void SetEscapedExceptionHandler(TEscapedExceptionHandler handler) noexcept;
void ReportEscapedException(std::exception_ptr error) noexcept;

template <class Action>
void Guarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        ReportEscapedException(std::current_exception());
    }
}

// The same where Qt wants an answer: `fallback` when our code could not give one.
template <class Result, class Action>
Result GuardedOr(Result fallback, Action&& action) noexcept {
    try {
        return action();
    } catch (...) {
        ReportEscapedException(std::current_exception());
        return fallback;
    }
}
