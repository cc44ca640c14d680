// A clipboard manager, as desktops run one: it owns CLIPBOARD_MANAGER, and when a program that
// leaves asks it to SAVE_TARGETS, it takes the clipboard's TARGETS and UTF8_STRING from that
// program before answering. It answers only after a delay, or never, as slow or stuck managers
// do, so that a test sees whether the program serves it for as long as it waits.
// Usage: clipboard_manager DELAY_MS|never OUTPUT_PREFIX
// Prints "ready" once it owns the selection. What it takes goes to OUTPUT_PREFIX.targets (a name
// a line) and OUTPUT_PREFIX.text, each complete before it appears, and both before the answer.
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

xcb_connection_t* connection;
xcb_window_t window;

xcb_atom_t Atom(const char* name) {
    const auto reply = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    if (!reply) {
        std::fprintf(stderr, "clipboard_manager: cannot intern %s\n", name);
        std::exit(2);
    }
    return reply->atom;
}

std::string AtomName(xcb_atom_t atom) {
    const auto reply = Owned(xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr));
    if (!reply) return "?";
    return std::string(xcb_get_atom_name_name(reply.get()), static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
}

// Waits for the next event until the deadline: nullptr when it passed or the connection broke.
xcb_generic_event_t* NextEvent(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection)) return event;
        if (xcb_connection_has_error(connection)) return nullptr;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return nullptr;
        pollfd fd = {xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
    }
}

void Answer(const xcb_selection_request_event_t& request, xcb_atom_t property) {
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    // xcb_send_event copies 32 bytes, the size of every core event.
    char event[32] = {};
    std::memcpy(event, &notify, sizeof notify);
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, event);
    xcb_flush(connection);
}

// The clipboard in one target, as its owner gives it; nothing when it refuses, is gone, or
// sends it in pieces (INCR), which an owner that is leaving must not do.
std::optional<std::string> Fetch(xcb_atom_t clipboard, xcb_atom_t target, xcb_atom_t property, xcb_atom_t incr) {
    xcb_delete_property(connection, window, property);
    xcb_convert_selection(connection, window, clipboard, target, property, XCB_CURRENT_TIME);
    xcb_flush(connection);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        const auto event = Owned(NextEvent(deadline));
        if (!event) return std::nullopt;
        if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
            // Anyone else asking meanwhile is refused, rather than kept waiting.
            Answer(*reinterpret_cast<xcb_selection_request_event_t*>(event.get()), XCB_NONE);
            continue;
        }
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY) continue;
        const auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event.get());
        if (notify->requestor != window || notify->target != target) continue;
        if (notify->property == XCB_NONE) return std::nullopt;
        const auto reply = Owned(xcb_get_property_reply(
            connection, xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
            nullptr));
        if (!reply || reply->type == XCB_NONE || reply->type == incr) return std::nullopt;
        return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    }
}

// Written beside and renamed, so that whoever polls for the file never reads half of it.
void WriteWhole(const std::string& path, const std::string& bytes) {
    const std::string partial = path + ".partial";
    std::ofstream(partial, std::ios::binary) << bytes;
    std::rename(partial.c_str(), path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: clipboard_manager DELAY_MS|never OUTPUT_PREFIX\n");
        return 2;
    }
    const bool answers = std::strcmp(argv[1], "never") != 0;
    const auto delay = std::chrono::milliseconds(answers ? std::atol(argv[1]) : 0);
    const std::string prefix = argv[2];

    int screenNumber = 0;
    connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "clipboard_manager: no X display\n");
        return 2;
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    window = xcb_generate_id(connection);
    const uint32_t eventMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &eventMask);
    const xcb_atom_t manager = Atom("CLIPBOARD_MANAGER");
    const xcb_atom_t saveTargets = Atom("SAVE_TARGETS");
    const xcb_atom_t clipboard = Atom("CLIPBOARD");
    const xcb_atom_t targets = Atom("TARGETS");
    const xcb_atom_t utf8 = Atom("UTF8_STRING");
    const xcb_atom_t incr = Atom("INCR");
    const xcb_atom_t saved = Atom("_CLIPBOARD_MANAGER_SAVED");

    // A selection is taken at a real server time, which an empty change of a property gives.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, saved, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
    xcb_timestamp_t now = XCB_CURRENT_TIME;
    while (now == XCB_CURRENT_TIME) {
        const auto event = Owned(xcb_wait_for_event(connection));
        if (!event) return 2;
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
            now = reinterpret_cast<xcb_property_notify_event_t*>(event.get())->time;
    }
    xcb_set_selection_owner(connection, window, manager, now);
    const auto owner = Owned(xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, manager), nullptr));
    if (!owner || owner->owner != window) {
        std::fprintf(stderr, "clipboard_manager: another clipboard manager runs\n");
        return 2;
    }
    // Announced to the root window as a manager of a selection announces itself.
    xcb_client_message_event_t announcement{};
    announcement.response_type = XCB_CLIENT_MESSAGE;
    announcement.format = 32;
    announcement.window = root;
    announcement.type = Atom("MANAGER");
    announcement.data.data32[0] = now;
    announcement.data.data32[1] = manager;
    announcement.data.data32[2] = window;
    char message[32] = {};
    std::memcpy(message, &announcement, sizeof announcement);
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_STRUCTURE_NOTIFY, message);
    xcb_flush(connection);
    std::puts("ready");
    std::fflush(stdout);

    while (const auto event = Owned(xcb_wait_for_event(connection))) {
        const int type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_CLEAR) return 0;
        if (type != XCB_SELECTION_REQUEST) continue;
        const auto request = *reinterpret_cast<xcb_selection_request_event_t*>(event.get());
        if (request.selection != manager || request.target != saveTargets) {
            Answer(request, XCB_NONE);
            continue;
        }
        std::fprintf(stderr, "clipboard_manager: asked to save the clipboard\n");
        if (!answers) continue;
        std::this_thread::sleep_for(delay);
        const auto offered = Fetch(clipboard, targets, saved, incr);
        std::string names;
        for (std::size_t at = 0; offered && at + sizeof(xcb_atom_t) <= offered->size(); at += sizeof(xcb_atom_t)) {
            xcb_atom_t atom;
            std::memcpy(&atom, offered->data() + at, sizeof atom);
            names += AtomName(atom) + '\n';
        }
        const auto text = Fetch(clipboard, utf8, saved, incr);
        if (offered) WriteWhole(prefix + ".targets", names);
        if (text) WriteWhole(prefix + ".text", *text);
        Answer(request, offered && text ? request.property : XCB_NONE);
    }
    return 0;
}
