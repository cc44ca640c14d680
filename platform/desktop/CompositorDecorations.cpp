#include "CompositorDecorations.h"

#include <QGuiApplication>
#include <wayland-client.h>

#include <cstdlib>
#include <cstring>

namespace {

void OnGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) *static_cast<bool*>(data) = true;
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener = {OnGlobal, OnGlobalRemove};

}  // namespace

bool CompositorDrawsTitleBars() {
    // A compositor that hands the program its connection as a socket has one connection to
    // give; taking it here would leave Qt none.
    if (std::getenv("WAYLAND_SOCKET")) return false;
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return false;
    bool offered = false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &offered);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered && offered;
}

bool IsWaylandPlatform(QStringView platformName) {
    return platformName.startsWith(QLatin1String("wayland"));
}

bool WindowsDrawOwnTitleBars() {
    if (!IsWaylandPlatform(QGuiApplication::platformName())) return false;
    // The compositor stays the same while the program runs. Asked once, so that a box shown
    // for want of memory needs no connection of its own.
    static const bool compositorDraws = CompositorDrawsTitleBars();
    return !compositorDraws;
}
