#include "readablelabel.h"

#include "textcontrast.h"

#include <QEvent>

#include <array>

namespace {

constexpr std::array<QPalette::ColorGroup, 3> colourGroups = {QPalette::Active, QPalette::Inactive,
                                                              QPalette::Disabled};

} // namespace

ReadableLabel::ReadableLabel(QWidget *parent)
    : QLabel(parent)
{
    followBackground();
}

void ReadableLabel::changeEvent(QEvent *event)
{
    // A change of the application's palette reaches the label as a PaletteChange too, once the
    // window has taken it on.
    if (event->type() == QEvent::PaletteChange)
        followBackground();
    QLabel::changeEvent(event);
}

void ReadableLabel::followBackground()
{
    const QPalette current = palette();
    // Only the text colour is the label's own; the background and the rest go on following
    // the window.
    QPalette own;
    bool changed = false;
    for (QPalette::ColorGroup group : colourGroups) {
        const QColor text = readableTextColour(current.color(group, QPalette::Window));
        own.setColor(group, QPalette::WindowText, text);
        changed = changed || current.color(group, QPalette::WindowText) != text;
    }
    // Setting the palette sends a PaletteChange of its own, which finds nothing left to change.
    if (changed)
        setPalette(own);
}
