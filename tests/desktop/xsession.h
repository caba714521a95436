#pragma once

#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// An X server of the test's own (Xvfb on a free display) with openbox managing its windows,
// and the X tools that look at its screen and move its pointer.
class XSession
{
public:
    XSession() = default;
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    // Starts the server and the window manager; returns why that failed, or an empty text.
    QString start(QSize screenSize, const QString &openboxConfig);

    QSize screenSize() const { return size; }

    // For a program that is to show its windows here: Qt picks its X11 platform on its own.
    QProcessEnvironment clientEnvironment() const;

    // The window with its frame as the screen shows it now; a null image if the grab failed.
    QImage screenshot(const QString &window) const;

    // A left click at the point, or a run of them the given time apart; then the pointer rests
    // in the screen's top-left corner, where no window reaches, so that no control is left
    // under it to be drawn as hovered.
    void click(QPoint point, int times = 1, int intervalMs = 0) const;
    void restPointer() const;

    // The top-level windows of the process that are shown now, by X window id.
    QStringList visibleWindows(qint64 pid) const;
    QString windowName(const QString &window) const;
    QString activeWindow() const;
    // Where the window's client area lies on the screen.
    QRect clientArea(const QString &window) const;
    // How far the window manager's frame reaches out from the client area on each side.
    QMargins frameExtents(const QString &window) const;

    // The middle of the close button in the title bar of the window whose client area and frame
    // these are.
    static QPoint closeButton(const QRect &clientArea, const QMargins &frame);

private:
    QByteArray runTool(const QString &program, const QStringList &arguments) const;
    void stop(QProcess &process);

    QProcess server;
    QProcess windowManager;
    QString display;
    QSize size;
};
