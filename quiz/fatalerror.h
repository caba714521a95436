#pragma once

class QString;
class QWidget;

// Reports a run-time error in a message box and then ends the program with a failure status.
[[noreturn]] void failWithMessage(QWidget *window, const QString &message);
