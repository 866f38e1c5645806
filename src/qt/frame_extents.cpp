// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// frame_extents.cpp: _NET_REQUEST_FRAME_EXTENTS, the X11 way of learning the frame before mapping.
#include "qt/frame_extents.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef WORVANE_X11_FRAME
#include <xcb/xcb.h>

#include <QThread>
#include <cstdlib>
#include <cstring>
#endif

namespace worvane {

#ifdef WORVANE_X11_FRAME
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// left, right, top, bottom, as the window manager wrote them; false while it has not.
bool ReadExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents,
                 QMargins& margins) {
    const auto cookie = xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    const bool found =
        reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 16;
    if (found) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        margins = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                           static_cast<int>(v[3]));
    }
    std::free(reply);
    return found;
}

}  // namespace
#endif

QMargins FrameBeforeShowing(QWidget& window) {
#ifdef WORVANE_X11_FRAME
    // Only the xcb platform has a connection: offscreen, for one, has none.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return {};
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE)
        return {};
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // A window manager that supports the request answers at once; one that does not never
    // will, so the wait is short.
    QMargins margins;
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (ReadExtents(connection, id, extents, margins))
            return margins;
        QThread::msleep(10);
    }
#else
    (void)window;
#endif
    return {};
}

}  // namespace worvane
