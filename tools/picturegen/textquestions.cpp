#include "pictures.h"
#include "ground.h"
#include "lettering.h"

#include <QPainter>

#include <initializer_list>

// Questions 1-4 and 7-10 are lettering alone. Each line is placed by the ink column it starts
// on and by its baseline, so that every answer stands level with, and just right of, the
// option button that the window lays over the picture. A right end is given only where the
// line must end on a known column; the wording is chosen so that its natural width is close,
// and justification moves each word space by a pixel or two at most. A one-word answer has no
// space to move; at its natural width it ends within a pixel of where the window expects.

namespace {

using namespace GroundGrey;

QImage lettered(QImage picture, std::initializer_list<TextLine> lines)
{
    QPainter painter(&picture);
    for (const TextLine &line : lines)
        drawTextLine(painter, line);
    painter.end();
    return picture;
}

// Transverse waves: bending, shear (keyed), compression and rarefaction.
QImage question1()
{
    const GroundPattern ground = {{{Pink, Grey, Pink, Grey},
                                   {Grey, Light, Pink, Light},
                                   {Pink, Grey, Pink, Grey},
                                   {Pink, Light, Grey, Light}}};
    return lettered(patternGround({594, 139}, ground),
                    {{QStringLiteral("Поперечные механические волны являются волнами …"), 13, 33, 575},
                     {QStringLiteral("изгиба"), 83, 60},
                     {QStringLiteral("сдвига"), 84, 87},
                     {QStringLiteral("сжатия и разрежения"), 84, 114, 300}});
}

// Longitudinal waves: bending, shear, compression and rarefaction (keyed).
QImage question2()
{
    return lettered(ditheredGround({592, 126}),
                    {{QStringLiteral("Продольные механические волны являются волнами …"), 10, 25, 572},
                     {QStringLiteral("изгиба"), 80, 52},
                     {QStringLiteral("сдвига"), 81, 79},
                     {QStringLiteral("сжатия и разрежения"), 81, 106, 297}});
}

// Elastic longitudinal waves: only in solids, in any medium (keyed), only in gases.
QImage question3()
{
    return lettered(ditheredGround({594, 129}),
                    {{QStringLiteral("Упругие продольные волны могут распространяться …"), 11, 30, 572},
                     {QStringLiteral("только в твёрдых телах"), 85, 57, 322},
                     {QStringLiteral("в любой среде"), 82, 84, 227},
                     {QStringLiteral("только в газах"), 82, 111, 226}});
}

// Elastic transverse waves travel only in solids, so that answer goes beside the keyed
// Option2 and "in any medium" beside Option1. Each answer keeps its button's row and column;
// the two swapped answers end where their own natural width takes them.
QImage question4()
{
    return lettered(ditheredGround({588, 143}),
                    {{QStringLiteral("Упругие поперечные волны могут распространяться …"), 9, 45, 570},
                     {QStringLiteral("в любой среде"), 83, 72},
                     {QStringLiteral("только в твёрдых телах"), 80, 99},
                     {QStringLiteral("только в газах"), 80, 126, 224}});
}

// Wave speed from wavelength and period: 0,5м/с (keyed), 2м/с, 50м/с.
QImage question7()
{
    return lettered(ditheredGround({692, 131}),
                    {{QStringLiteral("Определите скорость распространения волны, если её длина 5м,"), 7, 29},
                     {QStringLiteral("а период колебаний 10с."), 7, 56},
                     {QStringLiteral("0,5м/с"), 167, 110},
                     {QStringLiteral("2м/с"), 309, 110},
                     {QStringLiteral("50м/с"), 439, 110}});
}

// Period from speed and crest distance: 3,2с (keyed), 4с, 20с.
QImage question8()
{
    return lettered(flatGround({744, 170}, Grey),
                    {{QStringLiteral("Лодка качается на волнах, распространяющихся со скоростью 2,5м/с."), 10, 36, 725},
                     {QStringLiteral("Определите период колебаний лодки, если расстояние"), 11, 63, 571},
                     {QStringLiteral("между ближайшими гребнями волн равно 8м."), 10, 90, 478},
                     {QStringLiteral("3,2с"), 171, 144},
                     {QStringLiteral("4с"), 295, 144},
                     {QStringLiteral("20с"), 402, 144}});
}

// Frequency from wavelength and speed: 2,5Гц (keyed), 0,4Гц, 40Гц.
QImage question9()
{
    const GroundPattern ground = {{{Grey, Pink, Grey, Pink},
                                   {Light, Grey, Light, Pink},
                                   {Grey, Pink, Grey, Pink},
                                   {Light, Pink, Light, Grey}}};
    return lettered(patternGround({711, 130}, ground),
                    {{QStringLiteral("С какой частотой колеблется источник волн, если длина волны 4м,"), 10, 28, 697},
                     {QStringLiteral("а скорость её распространения 10 м/с?"), 10, 55, 404},
                     {QStringLiteral("2,5Гц"), 152, 109},
                     {QStringLiteral("0,4Гц"), 294, 109},
                     {QStringLiteral("40Гц"), 436, 109}});
}

// Distance to the boat: crests 0.5 m apart and 20 splashes in 5 s make 4 Hz, so the waves
// run at 2 m/s and cover 100 m (keyed) in 50 s.
QImage question10()
{
    const GroundPattern ground = {{{Pink, Light, Grey, Light},
                                   {Pink, Grey, Pink, Grey},
                                   {Grey, Light, Pink, Light},
                                   {Pink, Grey, Pink, Grey}}};
    return lettered(patternGround({752, 208}, ground),
                    {{QStringLiteral("На озере в безветренную погоду с лодки бросили тяжёлый якорь."), 9, 28},
                     {QStringLiteral("От места бросания пошли волны. Стоящий на берегу человек заметил,"), 8, 55, 742},
                     {QStringLiteral("что волна дошла до него через 50с, расстояние между соседними"), 9, 82},
                     {QStringLiteral("гребнями волн 50см, а за 5с было 20 всплесков о берег."), 9, 109},
                     {QStringLiteral("Как далеко от берега находилась лодка?"), 9, 136},
                     {QStringLiteral("50м"), 151, 190},
                     {QStringLiteral("100м"), 295, 190},
                     {QStringLiteral("125м"), 437, 190}});
}

} // namespace

QImage drawTextQuestion(int number)
{
    switch (number) {
    case 1: return question1();
    case 2: return question2();
    case 3: return question3();
    case 4: return question4();
    case 7: return question7();
    case 8: return question8();
    case 9: return question9();
    case 10: return question10();
    }
    return {};
}
