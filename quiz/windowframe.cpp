#include "windowframe.h"

#include <QWidget>

#if QT_CONFIG(xcb)
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

#if QT_CONFIG(xcb)
namespace {

// A window manager that takes the request answers at once; one that does not answer costs the
// start-up no more than this.
constexpr int answerTimeoutMs = 100;

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The values of a window's property of 32-bit items; none when it does not have it.
std::vector<quint32> propertyItems(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
                                   xcb_atom_t type)
{
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, false, window, property, type, 0, 1024),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto *items = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    const ReplyPointer<xcb_query_tree_reply_t> reply(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

} // namespace
#endif

QMargins frameToBeGiven(QWidget &window)
{
#if QT_CONFIG(xcb)
    // The headless platform may offer the interface without a connection behind it.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    // Makes the window on the X server, not yet mapped, so that there is a window to ask for.
    const auto id = xcb_window_t(window.winId());
    const xcb_window_t root = rootOf(connection, id);
    const xcb_atom_t request = atomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atomNamed(connection, "_NET_FRAME_EXTENTS");
    const std::vector<quint32> supported =
        propertyItems(connection, root, atomNamed(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (root == XCB_WINDOW_NONE || std::find(supported.begin(), supported.end(), request) == supported.end())
        return {};

    // The desktop standard's request: the window manager sets the window's frame extents as
    // it would frame the window now.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    const QDeadlineTimer deadline(answerTimeoutMs);
    do {
        // Left, right, top, bottom, in the screen's own pixels.
        const std::vector<quint32> sides = propertyItems(connection, id, extents, XCB_ATOM_CARDINAL);
        if (sides.size() == 4) {
            const qreal scale = window.devicePixelRatioF();
            const auto logical = [scale](quint32 pixels) { return qRound(pixels / scale); };
            return {logical(sides[0]), logical(sides[2]), logical(sides[1]), logical(sides[3])};
        }
        QThread::msleep(1);
    } while (!deadline.hasExpired());
#else
    Q_UNUSED(window);
#endif
    return {};
}
