#pragma once
// Looks shared by the home pages: lengths at the interface scale, the
// Roboto typeface and the colour of a label's text.
#include "recovery/app/GlobalApp.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace HomeLooks {

inline int Sc(int base)
{
    return int(float(base) * gApp.fScaleFactor);
}

inline QFont Roboto(int points, bool bold = false)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPointSize(points);
    if (bold)
        font.setBold(true);
    return font;
}

// The widget's text colour in every state; with buttonText the colour of a
// button's text too.
inline void SetRgb(QWidget* w, const QColor& colour, bool buttonText = false)
{
    QPalette pal = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setBrush(g, QPalette::WindowText, colour);
        if (buttonText)
            pal.setBrush(g, QPalette::ButtonText, colour);
    }
    w->setPalette(pal);
}

inline void SetGrey(QWidget* w, int grey, bool buttonText = false)
{
    SetRgb(w, QColor(grey, grey, grey), buttonText);
}

} // namespace HomeLooks
