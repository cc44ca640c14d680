#pragma once

#include <span>

// The options Qt takes out of the command line itself, for QApplication, for its platform plugins
// and for the X11 ones. The program's parser knows them, so that none is an unknown option and
// each is passed on to Qt unchanged.
struct QtOption {
    const char* name;
    bool takesValue;
};

std::span<const QtOption> QtOptions();
