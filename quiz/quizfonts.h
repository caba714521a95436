#pragma once

#include <QFont>

// "Times New Roman" by name; where it is not installed, fontconfig gives Liberation Serif,
// which has the same metrics.
QFont buttonFont();   // 14.25 pt, normal weight: push buttons and the "Результат:" label
QFont feedbackFont(); // 20.25 pt, bold: the feedback and grade labels
