#pragma once

// Whether the Wayland compositor the program runs on draws title bars for its windows
// (xdg-decoration, as on KDE and sway). Where it does not (weston, GNOME) a client draws its
// own. Asked of the compositor itself over a short connection of our own, since Qt keeps its
// answer private; false off Wayland, and where the compositor cannot be asked.
bool CompositorDrawsTitleBars();
