/*
 * Hands what Guarded caught to Application, which is dereferenced without a check.
 */
#include "Guard.h"

#include "Application.h"

void ReportEscapedException(std::exception_ptr error) noexcept { Application->HandleException(error); }
