// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// frame_extents.cpp: _NET_REQUEST_FRAME_EXTENTS, the X11 way of learning the frame before mapping.
#include "qt/frame_extents.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <utility>

#ifdef WORVANE_X11_FRAME
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace worvane {

#ifdef WORVANE_X11_FRAME
namespace {

// Only the xcb platform has a connection: offscreen, for one, has none.
xcb_connection_t* Connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Waits for the server's reply. The 0 passed on asks for the atom to be created if the name is
// new, so XCB_ATOM_NONE comes back only when the request fails.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace
#endif

FrameExtents::FrameExtents(QWidget& window, std::function<void(QMargins)> answered)
    : answered_(std::move(answered)) {
#ifdef WORVANE_X11_FRAME
    xcb_connection_t* connection = Connection();
    if (connection == nullptr)
        return;
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    extents_ = Atom(connection, "_NET_FRAME_EXTENTS");
    // Leaving here keeps window_ at 0, which makes Announced and nativeEventFilter do nothing.
    if (request == XCB_ATOM_NONE || extents_ == XCB_ATOM_NONE)
        return;
    // winId() creates the native window if there is none yet, so the request can name it before it
    // is shown.
    window_ = static_cast<xcb_window_t>(window.winId());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window_;
    message.type = request;
    // The event goes to the root window with the substructure masks because that is where a window
    // manager listens; message.window says which window is meant.
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // xcb buffers requests, so without the flush this one could sit unsent.
    xcb_flush(connection);
    // The answer is a change of the window's property, which arrives with the other events.
    QCoreApplication::instance()->installNativeEventFilter(this);
#else
    (void)window;
#endif
}

FrameExtents::~FrameExtents() {
    // The application may already be gone by now. Where the constructor returned early, there is
    // no filter to remove and the call does nothing.
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

std::optional<QMargins> FrameExtents::Announced() const {
#ifdef WORVANE_X11_FRAME
    xcb_connection_t* connection = Connection();
    if (connection == nullptr || window_ == 0)
        return std::nullopt;
    // Reads at most four 32-bit values from offset 0 and leaves the property in place, so it can
    // be read again.
    const auto cookie = xcb_get_property(connection, 0, window_, extents_, XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::optional<QMargins> margins;
    // A property not yet set comes back with format 0, which leaves margins empty.
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        // The window manager writes left, right, top, bottom.
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        // QMargins takes left, top, right, bottom: announced values 1, 2, 30, 4 become QMargins(1,
        // 30, 2, 4).
        margins = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                           static_cast<int>(v[3]));
    }
    std::free(reply);
    return margins;
#else
    return std::nullopt;
#endif
}

bool FrameExtents::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef WORVANE_X11_FRAME
    if (eventType != "xcb_generic_event_t" || window_ == 0)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event sent by another client, so it is masked off before
    // comparing.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->window != window_ || change->atom != extents_)
        return false;
    // The event carries no value, and deleting the property raises it too; then Announced is empty
    // and answered_ is not run.
    if (const std::optional<QMargins> margins = Announced())
        answered_(*margins);
#else
    (void)eventType;
    (void)message;
#endif
    // False lets Qt go on handling the event, even one answered here.
    return false;
}

}  // namespace worvane
