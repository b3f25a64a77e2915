#pragma once
// The look the photo repair program's windows share while its own pictures
// are not drawn: the font we ship, the title strip, the white band behind
// the buttons, the green and the quiet button.
#include <QFont>
#include <QString>

namespace fennolite {

inline QFont UiFont(int points, int weight = QFont::Normal, bool underline = false)
{
    QFont f(QStringLiteral("Roboto"), points);
    f.setWeight(weight);
    f.setUnderline(underline);
    return f;
}

inline QString TitleStripSheet()
{
    return QStringLiteral("background:#16583a;color:white;");
}
inline QString ButtonBandSheet()
{
    return QStringLiteral("background:#f3f6f4;border-top:1px solid #d8d8d8;");
}
inline QString GreenButtonSheet()
{
    return QStringLiteral(
        "QPushButton{background:#0a7d28;color:white;border:1px solid #08651f;border-radius:3px;}"
        "QPushButton:disabled{background:#9cc7a8;border-color:#9cc7a8;}QPushButton:hover{background:#0c9130;}");
}
inline QString QuietButtonSheet()
{
    return QStringLiteral("QPushButton{background:#f4f4f4;color:black;border:1px solid #a0a0a0;border-radius:3px;}"
                          "QPushButton:disabled{color:#a0a0a0;}QPushButton:hover{background:#e8e8e8;}");
}
// A round mark standing in for a dialog's large icon.
inline QString MarkSheet(int radius)
{
    return QStringLiteral("color:white;background:#2f8f4e;border-radius:%1px;").arg(radius);
}

} // namespace fennolite
