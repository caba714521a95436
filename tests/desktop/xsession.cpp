#include "xsession.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int startTimeoutMs = 10000;
constexpr int toolTimeoutMs = 10000;

// Reads the display number that Xvfb writes, with a newline, once it takes clients.
QString readDisplayNumber(int fd, QDeadlineTimer deadline)
{
    QByteArray number;
    while (!number.endsWith('\n') && !deadline.hasExpired()) {
        pollfd request{fd, POLLIN, 0};
        if (::poll(&request, 1, int(deadline.remainingTime())) <= 0)
            break;
        char buffer[16];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count <= 0)
            break;
        number.append(buffer, count);
    }
    return number.endsWith('\n') ? QString::fromLatin1(number.trimmed()) : QString();
}

int numberAfter(const QByteArray &text, const char *label)
{
    const QRegularExpression pattern(QRegularExpression::escape(QLatin1String(label)) + QStringLiteral("\\s*(-?\\d+)"));
    return pattern.match(QString::fromLatin1(text)).captured(1).toInt();
}

} // namespace

XSession::~XSession()
{
    stop(windowManager);
    stop(server);
}

QString XSession::start(QSize screenSize, const QString &openboxConfig)
{
    size = screenSize;
    int displayPipe[2];
    if (::pipe(displayPipe) != 0)
        return QStringLiteral("no pipe for Xvfb's display number");
    // Only the write end goes to Xvfb; the other children must not hold it open.
    ::fcntl(displayPipe[0], F_SETFD, FD_CLOEXEC);
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QString::number(displayPipe[1]), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
                  // The same as the off-screen platform that the expected renderings use.
                  QStringLiteral("-dpi"), QStringLiteral("96"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    const bool started = server.waitForStarted(startTimeoutMs);
    ::close(displayPipe[1]);
    const QString number = started ? readDisplayNumber(displayPipe[0], QDeadlineTimer(startTimeoutMs)) : QString();
    ::close(displayPipe[0]);
    if (number.isEmpty())
        return QStringLiteral("Xvfb did not start: %1").arg(server.errorString());
    display = QLatin1Char(':') + number;

    windowManager.setProcessEnvironment(clientEnvironment());
    windowManager.setProcessChannelMode(QProcess::ForwardedChannels);
    windowManager.start(QStringLiteral("openbox"),
                        {QStringLiteral("--sm-disable"), QStringLiteral("--config-file"), openboxConfig});
    if (!windowManager.waitForStarted(startTimeoutMs))
        return QStringLiteral("openbox did not start: %1").arg(windowManager.errorString());
    // Openbox announces itself on the root window once it manages the screen.
    const QDeadlineTimer deadline(startTimeoutMs);
    while (!runTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains("window id")) {
        if (deadline.hasExpired() || windowManager.state() != QProcess::Running)
            return QStringLiteral("openbox does not manage display %1").arg(display);
        QThread::msleep(20);
    }
    restPointer();
    return {};
}

void XSession::stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(startTimeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
}

QProcessEnvironment XSession::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

QByteArray XSession::runTool(const QString &program, const QStringList &arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(clientEnvironment());
    tool.start(program, arguments);
    if (!tool.waitForFinished(toolTimeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0 ? tool.readAllStandardOutput()
                                                                             : QByteArray();
}

QImage XSession::screenshot(const QString &window) const
{
    // PPM: of ImageMagick's formats the quickest to write and to read back.
    const QByteArray data = runTool(QStringLiteral("import"), {QStringLiteral("-window"), window,
                                                               QStringLiteral("-frame"), QStringLiteral("ppm:-")});
    return QImage::fromData(data, "PPM").convertToFormat(QImage::Format_RGB32);
}

// Without --sync, which waits for ever when the pointer is already where it is sent: the
// server carries out one client's moves and clicks in the order they were sent anyway.
void XSession::click(QPoint point, int times, int intervalMs) const
{
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
             // The delay is also the pause after the last click, which nothing here needs.
             QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(times), QStringLiteral("--delay"),
             QString::number(intervalMs), QStringLiteral("1"), QStringLiteral("mousemove"), QStringLiteral("0"),
             QStringLiteral("0")});
}

void XSession::restPointer() const
{
    runTool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
}

QStringList XSession::visibleWindows(qint64 pid) const
{
    const QByteArray found =
        runTool(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"), QString()});
    return QString::fromLatin1(found).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString XSession::windowName(const QString &window) const
{
    QString name = QString::fromUtf8(runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window}));
    if (name.endsWith(QLatin1Char('\n')))
        name.chop(1);
    return name;
}

QString XSession::activeWindow() const
{
    return QString::fromLatin1(runTool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")})).trimmed();
}

QRect XSession::clientArea(const QString &window) const
{
    const QByteArray info = runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    return {numberAfter(info, "Absolute upper-left X:"), numberAfter(info, "Absolute upper-left Y:"),
            numberAfter(info, "Width:"), numberAfter(info, "Height:")};
}

QMargins XSession::frameExtents(const QString &window) const
{
    const QString extents = QString::fromLatin1(
        runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")}));
    const QStringList sides = extents.section(QLatin1Char('='), 1).split(QLatin1Char(','));
    if (sides.size() != 4)
        return {};
    // The property lists left, right, top, bottom.
    return {sides[0].toInt(), sides[2].toInt(), sides[1].toInt(), sides[3].toInt()};
}

QPoint XSession::closeButton(const QRect &clientArea, const QMargins &frame)
{
    // In the Clearlooks theme the close button is the last square at the title bar's right
    // end, its middle half the bar's height in from the frame's right and top edges.
    const QRect outer = clientArea.marginsAdded(frame);
    const int halfBar = frame.top() / 2;
    return {outer.right() - halfBar, outer.top() + halfBar};
}
