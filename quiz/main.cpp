#include "displaycheck.h"
#include "quiz.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (const std::optional<QString> problem = displayProblem(argc, argv)) {
        std::fprintf(stderr, "quiz: %s\n", qPrintable(*problem));
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    Quiz quiz;
    quiz.start();
    return application.exec();
}
