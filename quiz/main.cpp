/*
 * Runs the quiz; QApplication comes first because widgets need it.
 */
#include "quiz.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Quiz quiz;
    quiz.start();
    return application.exec();
}
