#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <utility>
#include <vector>

// The error types of the class library. They need nothing but the standard library, so the
// code-page layer can raise them as well as the window layer.

// Marks a text for translation where it is written, as Qt's macro of the same name does, for
// code that does not include Qt; the window layer translates it when it shows it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// A failure meant for the user: the event loop shows its message in an error box. A message
// made with a text marked for translation, with %1, %2, ... standing for its arguments, is
// shown in the user's language; Message() is always the English one.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    Exception(const char* text, std::vector<std::string> arguments)
        : message_(Filled(text, arguments)), text_(text), arguments_(std::move(arguments)) {}

    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }
    // The text as marked for translation, or null when the message is not translated.
    const char* Text() const noexcept { return text_; }
    const std::vector<std::string>& Arguments() const noexcept { return arguments_; }

    // The context its texts are translated in.
    static constexpr const char* kContext = "Exception";

private:
    static std::string Filled(const char* text, const std::vector<std::string>& arguments) {
        std::string filled;
        for (const char* c = text; *c; ++c) {
            const std::size_t n = c[0] == '%' && c[1] >= '1' && c[1] <= '9' ? static_cast<std::size_t>(c[1] - '1') : arguments.size();
            if (n < arguments.size()) {
                filled += arguments[n];
                ++c;
            } else {
                filled += *c;
            }
        }
        return filled;
    }

    std::string message_;
    const char* text_ = nullptr;
    std::vector<std::string> arguments_;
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
    EOutOfMemory() : Exception(QT_TRANSLATE_NOOP("Exception", "Out of memory."), {}) {}
};
