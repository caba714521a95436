/*
 * Asks Windows for the colour at each call and unpacks its channels; elsewhere returns a constant.
 */
#include "activecaptiontext.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

QColor activeCaptionTextColour()
{
#ifdef Q_OS_WIN
    const COLORREF colour = GetSysColor(COLOR_CAPTIONTEXT);
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
#else
    return QColor(Qt::white);
#endif
}
