#pragma once

#include <functional>

// The program's whole life: initialize the application, create the forms, run the event loop
// until the main form is closed, and show whatever escapes in an error box.
// Returns 0 when the user closed the window, 1 when the start failed or an error escaped.
int RunApplication(const std::function<void()>& createForms);
