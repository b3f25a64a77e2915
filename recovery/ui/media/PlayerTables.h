#pragma once
// Texts and style sheets of the media player: the elapsed / total time, the
// window title from the track and status texts, and the sheets of the
// buttons and sliders for each theme code (1 Light, 2 Dark, 3 Vibrant;
// any other code has no sheet).
#include <QString>

namespace PlayerTables {

// The theme's folder below ":/images/Player/", null for codes outside 1..3.
const char* ThemeFolder(int theme);

// "mm:ss / mm:ss", or "hh:mm:ss / hh:mm:ss" when the duration is above
// 3600 s; empty when both are 0. Hours wrap at 60.
QString TimeText(qint64 positionSeconds, qint64 durationSeconds);

// The title the player gives itself: the track text alone, or
// "track | status" when a status text is set.
QString WindowTitle(const QString& trackText, const QString& statusText);

// A tool button with a picture and its hover picture (also pressed and
// checked); withStopDisabled adds the stop button's disabled picture.
QString ToolButtonSheet(int theme, const char* picture, bool withStopDisabled = false);

// The full-screen push button.
QString FullScreenButtonSheet(int theme);

// A horizontal slider whose groove is 5 pixels times scale high and whose
// handle is the picture handle ("img_VideoSlider", "img_SoundSlider").
QString SliderSheet(int theme, double scale, const char* handle);

} // namespace PlayerTables
