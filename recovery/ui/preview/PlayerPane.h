#pragma once
// The media pane as the programs see it. The pane plays found videos and
// sounds on Qt Multimedia, which maps a good many libraries (the media
// framework, the sound server's client, ...), so it lives in the module
// libag_media.so (built from recovery/ui/media) and is opened only when the
// first video or sound is previewed (platform/Modules.h). The programs know
// it through this header alone: an abstract widget and the module's entry
// point, ag_media_pane.
//
// Everything here is inline and without a meta-object of its own, so the
// module and a program each hold their own copy and nothing is defined
// twice in the process.
#include <QString>
#include <QWidget>

class QSlider;

// What the pane takes from the program that opens it.
struct MediaHost {
    int theme = 0;      // 1 Light, 2 Dark, 3 Vibrant; any other: no sheets
    double scale = 1.0; // the program's scale factor
    // Makes the position slider; a slider that has the signal
    // emitClicked(int) (the value under a click) seeks there too. Null: a
    // plain QSlider.
    QSlider* (*newSeekSlider)(QWidget* parent) = nullptr;
};

class PlayerPane : public QWidget {
public:
    enum class State { Stopped, Playing, Paused };

    using QWidget::QWidget;
    ~PlayerPane() override = default;

    // Replaces what the pane plays with the one local file (an ".m3u" file
    // is queued as its entries); does not start it.
    virtual void Open(const QString& path) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;

    // The file last given to Open; empty before.
    virtual QString OpenedFile() const = 0;
    virtual State PlayState() const = 0;
    // The elapsed and total time as shown under the picture.
    virtual QString TimeText() const = 0;
};

namespace media {

// The module and its entry point: a new pane, child of parent.
constexpr const char* kModule = "media";
constexpr const char* kPaneEntry = "ag_media_pane";
using NewPaneFunction = PlayerPane* (*)(const MediaHost* host, QWidget* parent);

} // namespace media
