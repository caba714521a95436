#pragma once

#include "questiontable.h"
#include "quizwindow.h"

#include <array>

class QLabel;
class Quiz;

// The result window: reads the ten counts back from the question windows' feedback labels,
// shows the grade, and "Выход" ends the program.
class Form11 : public QuizWindow
{
    Q_OBJECT

public:
    explicit Form11(Quiz &quiz);

    QString gradeText() const;

private:
    void Load();
    void Command1_Click();
    void showGrade();

    Quiz &quiz;

    double TotalMisses = 0;
    qint32 Grade = 0;
    double Misses1 = 0, Misses2 = 0, Misses3 = 0, Misses4 = 0, Misses5 = 0;
    double Misses6 = 0, Misses7 = 0, Misses8 = 0, Misses9 = 0, Misses10 = 0;

    // Misses1 ... Misses10 in question order, so that all ten are read the same way.
    static constexpr std::array<double Form11::*, questionCount> missesOfQuestion = {
        &Form11::Misses1, &Form11::Misses2, &Form11::Misses3, &Form11::Misses4, &Form11::Misses5,
        &Form11::Misses6, &Form11::Misses7, &Form11::Misses8, &Form11::Misses9, &Form11::Misses10};

    QLabel *Label1;
    QLabel *Label2;
};
