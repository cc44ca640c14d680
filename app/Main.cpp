#include "Shell.h"
#include "Application.h"
#include "Unit1.h"

// The program reads no command line of its own.
int main() {
    return RunApplication([] { Application->CreateForm(Form1); });
}
