#pragma once
// Program-wide values of a repair program that the shared parts read: the
// window scale (every 96-DPI position and size is multiplied by it in single
// precision and truncated) and the program's main window (null until made).
#include <QString>

class QWidget;

extern float g_fWindowScale;
extern QWidget* g_pMainWindow;

namespace repair {

// v times the window scale, in single precision, truncated toward zero.
inline int Scaled(int v, float s)
{
    return static_cast<int>(static_cast<float>(v) * s);
}
inline int Scaled(int v)
{
    return Scaled(v, g_fWindowScale);
}

// The picture folder of a scale: "96-DPI" at 1.0, "125-DPI" at 1.25,
// "144-DPI" from 1.5; empty for any other value (no picture is set then).
QString DpiFolderOf(float s);

// The language code of a LanguageType ("EN" for 0 ... "HI" for 10, the
// folder names of the translations); empty outside 0..10.
QString LanguageCodeOfType(int languageType);

} // namespace repair
