/*
 * Holds the fixed data of all questions and hands out one row at a time by question number. The
 * table is built and checked by the compiler, so a row out of order or a misplaced feedback label
 * stops the build instead of showing up in a window.
 */
#include "questiontable.h"

#include <QtGlobal>

namespace {

constexpr AnswerRole K = AnswerRole::Keyed;
constexpr AnswerRole S = AnswerRole::ShortMark;
constexpr AnswerRole L = AnswerRole::LongMark;

// The values follow the order of QuestionRow's members. The roles near the end of a row match its
// option positions one for one: in row 1, {S, K, L} makes the second option the keyed one.
constexpr std::array<QuestionRow, questionCount> questionTable = {{
    {1, {8850, 2715}, {8895, 2055}, {{{960, 720}, {960, 1120}, {960, 1510}}},
     OptionBackground::Default, {3750, 2160}, {2910, 2160}, {S, K, L}, ":/pictures/question01.bmp"},
    {2, {8775, 2460}, {8895, 1815}, {{{960, 600}, {960, 990}, {960, 1380}}},
     OptionBackground::Default, {4200, 1920}, {3360, 1920}, {L, S, K}, ":/pictures/question02.bmp"},
    {3, {8760, 2580}, {8895, 1935}, {{{960, 660}, {960, 1060}, {960, 1460}}},
     OptionBackground::Default, {3750, 2040}, {2910, 2040}, {S, K, L}, ":/pictures/question03.bmp"},
    {4, {8715, 2685}, {8775, 2055}, {{{960, 880}, {960, 1285}, {960, 1675}}},
     OptionBackground::Default, {3750, 2160}, {2910, 2160}, {S, K, L}, ":/pictures/question04.bmp"},
    {5, {7230, 5190}, {8895, 4575}, {{{6120, 2640}, {6120, 3040}, {6120, 3440}}},
     OptionBackground::Default, {3428, 4680}, {2588, 4680}, {K, S, L}, ":/pictures/question05.bmp"},
    {6, {11490, 5955}, {11535, 5295}, {{{3240, 4700}, {4800, 4700}, {6600, 4700}}},
     OptionBackground::ActiveCaptionText, {5558, 5400}, {4718, 5400}, {L, S, K}, ":/pictures/question06.bmp"},
    {7, {10140, 2580}, {10215, 2055}, {{{2160, 1440}, {4320, 1440}, {6240, 1440}}},
     OptionBackground::Default, {4883, 2040}, {4043, 2040}, {K, S, L}, ":/pictures/question07.bmp"},
    {8, {11040, 3030}, {11175, 2415}, {{{2160, 1920}, {3960, 1920}, {5640, 1920}}},
     OptionBackground::Default, {5333, 2520}, {4493, 2520}, {K, S, L}, ":/pictures/question08.bmp"},
    {9, {10620, 2595}, {10695, 2055}, {{{1920, 1440}, {4080, 1440}, {6240, 1440}}},
     OptionBackground::Default, {5123, 2040}, {4283, 2040}, {K, S, L}, ":/pictures/question09.bmp"},
    {10, {11265, 3795}, {11295, 3135}, {{{1920, 2640}, {4080, 2640}, {6120, 2640}}},
     OptionBackground::Default, {5445, 3240}, {4605, 3240}, {S, K, L}, ":/pictures/question10.bmp"},
}};

// Every row keeps to what all question windows share: the rows run in question order, and the
// feedback label stands 840 twips left of "Далее", at its top.
constexpr bool rowsKeepTheSharedLayout()
{
    for (std::size_t index = 0; index < questionTable.size(); ++index) {
        const QuestionRow &row = questionTable[index];
        // For row 1, 3750 - 840 = 2910 at the same height of 2160, so the label fits; moving a
        // button means moving its label too.
        if (row.number != int(index) + 1 || row.feedbackLabel != row.nextButton - QPoint(840, 0))
            return false;
    }
    return true;
}
static_assert(rowsKeepTheSharedLayout());

} // namespace

const QuestionRow &questionRow(int number)
{
    // The caller must keep to this range, since the lookup below does no check of its own.
    Q_ASSERT(number >= 1 && number <= questionCount);
    // Question 1 is at index 0. The table lasts as long as the program, so a window can hold on to
    // the reference.
    return questionTable[std::size_t(number - 1)];
}
