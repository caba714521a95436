#include "probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace {

qint64 monotonicNanoseconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Waits for the first exposure of a window other than the one shown before, and notes the time
// once the events that the exposure brought, its paint first, have run.
class ExposureWatch : public QObject
{
public:
    explicit ExposureWatch(const QWindow *shownBefore) : shownBefore(shownBefore)
    {
        qApp->installEventFilter(this);
    }

    ~ExposureWatch() override { qApp->removeEventFilter(this); }

    // The time, or 0 if no window was exposed within the allowance.
    qint64 wait()
    {
        QTimer::singleShot(allowanceMs, &loop, &QEventLoop::quit);
        loop.exec();
        return exposedAt;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !seen) {
            const auto *window = qobject_cast<QWindow *>(watched);
            if (window && window != shownBefore.data() && window->isExposed()) {
                seen = true;
                QTimer::singleShot(0, &loop, [this] {
                    exposedAt = monotonicNanoseconds();
                    loop.quit();
                });
            }
        }
        return false;
    }

private:
    static constexpr int allowanceMs = 10'000;

    // Guarded: the hand-over gives the shown window's surface back, and a new one may take its
    // address.
    QPointer<const QWindow> shownBefore;
    QEventLoop loop;
    bool seen = false;
    qint64 exposedAt = 0;
};

// The windows and the pictures made so far, shown or hidden. A question's picture box loads
// its picture when it is made, so the boxes count the pictures.
QByteArray madeSoFar()
{
    int windows = 0;
    int pictures = 0;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        ++windows;
        pictures += int(window->findChildren<QWidget *>(QStringLiteral("Picture1")).size());
    }
    return QByteArrayLiteral("windows ") + QByteArray::number(windows) + " pictures " + QByteArray::number(pictures);
}

} // namespace

void clickButton(QAbstractButton &button)
{
    const QPointF centre = QRectF(button.rect()).center();
    const QPointF global = button.mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &press);
    QCoreApplication::sendEvent(&button, &release);
}

int runProbe(ProbedProgram &program)
{
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1);
    if (mode != QLatin1String("startup") && mode != QLatin1String("handover")) {
        std::fprintf(stderr, "usage: %s startup|handover\n", qPrintable(arguments.value(0)));
        return 2;
    }

    qint64 exposedAt;
    {
        ExposureWatch watch(nullptr);
        program.start();
        exposedAt = watch.wait();
    }
    if (!exposedAt) {
        std::fprintf(stderr, "the first window was not exposed\n");
        return 1;
    }
    std::printf("exposed %lld %s\n", static_cast<long long>(exposedAt), madeSoFar().constData());

    if (mode == QLatin1String("handover")) {
        for (int number = 1; number <= program.handOverCount(); ++number) {
            QAbstractButton &button = program.prepareHandOver(number);
            // What getting ready brought, such as an option's repaint, is not the hand-over's.
            QCoreApplication::processEvents();
            const QByteArray before = madeSoFar();
            ExposureWatch watch(button.window()->windowHandle());
            const qint64 clickedAt = monotonicNanoseconds();
            clickButton(button);
            const qint64 exposedAt = watch.wait();
            if (!exposedAt) {
                std::fprintf(stderr, "hand-over %d exposed no window\n", number);
                return 1;
            }
            const qint64 duration = exposedAt - clickedAt;
            std::printf("handover %d %lld %s\n", number, static_cast<long long>(duration), before.constData());
        }
    }
    std::fflush(stdout);
    return 0;
}
