#include "displaycheck.h"

#include <QObject>
#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

namespace {

// The value after the last use of the option, which Qt also takes with two dashes; empty
// where the option is not given.
QByteArray optionValue(int argc, const char *const argv[], const char *option)
{
    QByteArray value;
    for (int i = 1; i + 1 < argc; ++i) {
        const char *argument = argv[i];
        if (argument[0] == '-' && argument[1] == '-')
            ++argument;
        if (qstrcmp(argument, option) == 0)
            value = argv[++i];
    }
    return value;
}

// Whether Qt is going to use its X11 platform with no other to fall back on.
bool onlyX11Platform(int argc, const char *const argv[])
{
    QByteArray platform = optionValue(argc, argv, "-platform");
    if (platform.isEmpty())
        platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty()) {
        // Left to itself, Qt may go to Wayland in a Wayland session and to X11 elsewhere.
        return !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") != "wayland";
    }
    // Qt tries each platform of a list in turn; a colon starts the arguments of one.
    const QStringList platforms = QString::fromLocal8Bit(platform).split(u';', Qt::SkipEmptyParts);
    return platforms.size() == 1
        && platforms.first().section(u':', 0, 0, QString::SectionSkipEmpty).toLower() == u"xcb";
}

} // namespace
#endif

std::optional<QString> displayProblem(int argc, const char *const argv[])
{
#if QT_CONFIG(xcb)
    if (!onlyX11Platform(argc, argv))
        return std::nullopt;
    // Qt's X11 platform takes "-display" before DISPLAY.
    QByteArray display = optionValue(argc, argv, "-display");
    if (display.isEmpty())
        display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QObject::tr("не удалось открыть графический дисплей: переменная DISPLAY не задана");
    // The connection Qt would make, so that the same authority and sockets are tried.
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return QObject::tr("не удалось открыть графический дисплей «%1»").arg(QString::fromLocal8Bit(display));
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
    return std::nullopt;
}
