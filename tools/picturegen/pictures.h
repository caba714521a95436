#pragma once

#include <QImage>

// Each question's picture, drawn at the size its window expects.
QImage drawTextQuestion(int number); // the questions that are lettering alone: 1-4 and 7-10
QImage drawQuestion5();              // the wave graph
QImage drawQuestion6();              // the two graphs
