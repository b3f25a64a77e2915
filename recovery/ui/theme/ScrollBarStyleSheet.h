#pragma once
// Builder of the scaled entries 76-115 of the style-sheet table
// (GlobalApp::strStyleSheets): scroll bars, trees with their header, lists and
// the program's own file dialogs. Their sizes follow GlobalApp::fScaleFactor,
// so the splash window builds one right after the scale is final; the
// constructor does all the work and destroying it changes nothing.
#include <QObject>
#include <QString>

class ScrollBarStyleSheet : public QObject {
    Q_OBJECT
public:
    ScrollBarStyleSheet();

    // Entries 113-115 (file dialogs), then the scroll-bar entries 76-97.
    void BuildScrollBarSheets();
    // Entries 98-109.
    void BuildTreeSheets();
    // Entries 110-112.
    void BuildListSheets();

    // One scroll-bar sheet. Colours: vertical track, vertical handle, vertical
    // handle hovered, vertical handle pressed, horizontal track, horizontal
    // handle, horizontal handle hovered, horizontal handle pressed. An empty
    // vertical track or horizontal handle leaves out its background property.
    // The wide form doubles every scaled size and uses 2px handle margins.
    QString BuildScrollBarSheet(const QString& vTrack, const QString& vHandle, const QString& vHover,
                                const QString& vPressed, const QString& hTrack, const QString& hHandle,
                                const QString& hHover, const QString& hPressed);
    QString BuildWideScrollBarSheet(const QString& vTrack, const QString& vHandle, const QString& vHover,
                                    const QString& vPressed, const QString& hTrack, const QString& hHandle,
                                    const QString& hHover, const QString& hPressed);
};

// Scaled size: GlobalApp::fScaleFactor x n in single precision, written with
// six significant digits ("6" at scale 1.0, "7.5" for n = 6 at 1.25).
QString ScaledSizeText(float scale, int n);
