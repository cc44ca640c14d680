#include "QtOptions.h"

std::span<const QtOption> QtOptions() {
    static constexpr QtOption kOptions[] = {
        // QGuiApplication
        {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
        {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"session", true},
        {"reverse", false}, {"testability", false}, {"nograb", false}, {"dograb", false},
        // QApplication
        {"style", true}, {"stylesheet", true}, {"widgetcount", false},
        // The xcb plugin, and the X11 names of the window options above
        {"display", true}, {"name", true}, {"geometry", true}, {"title", true}, {"icon", true},
        {"sync", false},
    };
    return kOptions;
}
