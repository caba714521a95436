#pragma once

#include "questiontable.h"
#include "quizwindow.h"

class PictureBox;
class QLabel;
class QRadioButton;
class Quiz;

// The window that asks one question: its picture, an option button beside each answer drawn
// in it, "Далее" and the feedback label. Everything that differs between the questions comes
// from the question's row.
class QuestionWindow : public QuizWindow
{
    Q_OBJECT

public:
    QuestionWindow(Quiz &quiz, const QuestionRow &row);

    // The feedback label's text: empty, a mark, or after the keyed answer the count of wrong
    // answers as decimal text, which is what the result window reads back.
    QString feedbackText() const;

private:
    void Load();
    void Command1_Click();
    void answerWrongly(AnswerRole mark);
    void handOver();

    Quiz &quiz;
    const QuestionRow &row;
    qint16 Misses = 0;

    QLabel *Label2;
    PictureBox *Picture1;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QRadioButton *Option3;
};

// Each question has a window class of its own.
template <int Number>
class QuestionForm final : public QuestionWindow
{
    static_assert(Number >= 1 && Number <= questionCount);

public:
    explicit QuestionForm(Quiz &quiz) : QuestionWindow(quiz, questionRow(Number)) {}
};

using Form1 = QuestionForm<1>;
using Form2 = QuestionForm<2>;
using Form3 = QuestionForm<3>;
using Form4 = QuestionForm<4>;
using Form5 = QuestionForm<5>;
using Form6 = QuestionForm<6>;
using Form7 = QuestionForm<7>;
using Form8 = QuestionForm<8>;
using Form9 = QuestionForm<9>;
using Form10 = QuestionForm<10>;
