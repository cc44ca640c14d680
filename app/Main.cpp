#include "Shell.h"
#include "platform/vcl/Application.h"
#include "window/Unit1.h"

// The program reads no command line of its own.
int main() {
    return RunApplication([] { Application->CreateForm(Form1); });
}
