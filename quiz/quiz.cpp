#include "quiz.h"

#include "resultwindow.h"
#include "windowframe.h"
#include "windowplacement.h"

#include <QGuiApplication>

#include <utility>

namespace {

using QuestionFactory = std::unique_ptr<QuestionWindow> (*)(Quiz &);

template <int Number>
std::unique_ptr<QuestionWindow> makeQuestion(Quiz &quiz)
{
    return std::make_unique<QuestionForm<Number>>(quiz);
}

template <int... Index>
constexpr std::array<QuestionFactory, sizeof...(Index)> questionFactories(std::integer_sequence<int, Index...>)
{
    return {&makeQuestion<Index + 1>...};
}

// Question n's window class is made by entry n - 1.
constexpr auto makeQuestionWindow = questionFactories(std::make_integer_sequence<int, questionCount>());

} // namespace

Quiz::Quiz() = default;

// Defined here, where resultwindow.h has made Form11 complete, because unique_ptr needs the whole
// type to delete it.
Quiz::~Quiz() = default;

void Quiz::start()
{
    QuestionWindow &first = question(1);
    showCentred(first, QGuiApplication::primaryScreen(), frameToBeGiven(first));
}

QuestionWindow &Quiz::question(int number)
{
    // Numbers start at 1; 0 wraps round to a huge index, so at() throws for it as it does for a
    // number past the last.
    auto &window = questions.at(std::size_t(number - 1));
    if (!window)
        window = makeQuestionWindow[std::size_t(number - 1)](*this);
    return *window;
}

Form11 &Quiz::result()
{
    if (!resultWindow)
        resultWindow = std::make_unique<Form11>(*this);
    return *resultWindow;
}

QWidget &Quiz::windowAfter(int questionNumber)
{
    if (questionNumber < questionCount)
        return question(questionNumber + 1);
    return result();
}
