#pragma once

#include <exception>
#include <string>
#include <utility>

// The error types of the class library. They need nothing but the standard library, so the
// code-page layer can raise them as well as the window layer.

// A failure meant for the user: the event loop shows its message in an error box.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}

    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Leaves a handler without any box: the event loop drops it silently.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
    explicit EAbort(std::string message) : Exception(std::move(message)) {}
};

// The class library's out-of-memory failure: the standard library's std::bad_alloc is shown as
// this, so the user sees why the command stopped.
class EOutOfMemory : public Exception {
public:
    EOutOfMemory() : Exception("Out of memory.") {}
};
