/*
 * Routes escaped exceptions through one atomic handler pointer, so one thread can report while
 * another installs.
 */
#include "Guard.h"

#include <atomic>
#include <cstdio>

namespace {

void ReportOnStandardError(std::exception_ptr) noexcept { std::fputs("tarnix: an error occurred\n", stderr); }

std::atomic<TEscapedExceptionHandler> handler{&ReportOnStandardError};

}  // namespace

void SetEscapedExceptionHandler(TEscapedExceptionHandler installed) noexcept {
    // Null restores the default, so the stored pointer is never null.
    handler.store(installed ? installed : &ReportOnStandardError);
}

void ReportEscapedException(std::exception_ptr error) noexcept { handler.load()(std::move(error)); }
