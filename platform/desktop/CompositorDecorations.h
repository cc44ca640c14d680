#pragma once

#include <QStringView>

// Whether the Wayland compositor the program runs on draws title bars for its windows
// (xdg-decoration, as on KDE and sway). Where it does not (weston, GNOME) a client draws its
// own. Asked of the compositor itself over a short connection of our own, since Qt keeps its
// answer private; false off Wayland, and where the compositor cannot be asked.
bool CompositorDrawsTitleBars();

// Whether Qt's platform plugin of that name, as QGuiApplication::platformName() gives it, is
// one of Qt's Wayland clients: wayland, wayland-egl, wayland-brcm, wayland-xcomposite-egl and
// the like.
bool IsWaylandPlatform(QStringView platformName);

// Whether the program's windows draw their own title bars: on a Wayland compositor that draws
// none.
bool WindowsDrawOwnTitleBars();
