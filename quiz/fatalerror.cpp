#include "fatalerror.h"

#include "programend.h"

#include <QMessageBox>

#include <cstdlib>

void failWithMessage(QWidget *window, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QObject::tr("Ошибка"), message, QMessageBox::Ok, window);
    // Application-modal, so that no other window takes a click while the message is up.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    endProgram(EXIT_FAILURE);
}
