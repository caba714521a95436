// Draws the ten question pictures into the folder given on the command line, as the
// 24-bit BMP files that the quiz embeds.
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: picturegen ASSETS_DIR\n";
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    for (int number = 1; number <= 10; ++number) {
        const QImage picture = number == 5 ? drawQuestion5()
                             : number == 6 ? drawQuestion6()
                                           : drawTextQuestion(number);
        const QString path = assets.filePath(QStringLiteral("question%1.bmp").arg(number, 2, 10, QLatin1Char('0')));
        if (!picture.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
            err << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
