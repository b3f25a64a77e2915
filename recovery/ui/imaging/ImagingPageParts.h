#pragma once
// What the three imaging pages share: sizes and fonts by the UI scale, the
// theme's picture folder, the Deep Scan switch with its caption, the list
// of images made on this computer (the user store's ring of ten), the size
// texts of the image lists, and the volume nodes of a disk image in the
// global drive list.
#include <QFrame>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class CustomHeader;
class DeepScanSwitch;
class MyTreeWidget;
class QObject;
class QLabel;
class QRect;
class QTreeWidget;
class QWidget;
struct DriveNode;

namespace imagingui {

// Every press on an image list (its rows, its header's sections, a scroll
// bar moved) runs pressed, in the page's lifetime; the scroll bars have no
// context menu.
void OnListPresses(MyTreeWidget* tree, CustomHeader* header, QObject* page, const std::function<void()>& pressed);

int Sc(int base);
QFont Roboto(int points);
// "Rainbow", "Dark", "Light" for themes 3, 2, 1; empty for any other theme.
QString ThemeFolder();
// ":/images/<root>/<theme folder>/<file>"; empty outside themes 1 to 3.
QString Themed(const char* root, const QString& file);
// The window-text colour of the active, inactive and disabled groups.
void SetTextGrey(QWidget* widget, int grey);
// The main window's geometry (the widget's own window without one).
QRect CentreRect(const QWidget* fallback);
// The theme's tree sheets and alternating rows (none in the vibrant theme).
void ApplyImageTreeStyle(QTreeWidget* tree);
// The picture of an image row and of a volume row in the trees.
QString ImageRowIcon();
QString VolumeRowIcon();

// The created-image list of the user store: "Imaging" (array of "Imaging"
// values) and "ImagingCount". Up to ten entries; the eleventh image
// overwrites entry 0, the twelfth entry 1, and so on.
void AddCreatedImage(const QString& path);
QStringList CreatedImages();

// Size texts of the image lists: GB, MB or KB, the value cut (not rounded)
// two places after the point; FormatSizeText with 8 significant digits,
// VolumeSizeText with 4 (and never with an exponent).
QString FormatSizeText(int64_t bytes);
QString VolumeSizeText(int64_t bytes);

// The volumes of a disk image as kind-10 nodes of the global drive list:
// the partition table, else an Apple partition map, else the whole image as
// one raw volume. Earlier volume nodes of the same image are dropped first,
// so an image never has its volumes twice. Returns the number appended.
int AddImageVolumeNodes(const QString& imagePath, uint32_t unit);
// Drops the kind-10 nodes of that image (every image's when empty).
void RemoveImageVolumeNodes(const QString& imagePath);
// The backing-file path of a node.
QString NodePath(const DriveNode* node);

} // namespace imagingui

// The Deep Scan switch of the image pages: the switch over its track
// picture, the caption, in a frame of 300 x 19 (scaled).
class ImageDeepScanFrame : public QFrame {
    Q_OBJECT
public:
    explicit ImageDeepScanFrame(QWidget* parent);

    DeepScanSwitch* Switch() const { return m_pSwitch; }
    QLabel* TrackLabel() const { return m_pTrackLabel; }
    QLabel* Caption() const { return m_pCaption; }

    // Off (value 0, GlobalApp::bDeepScan 0) with the off pictures.
    void Reset();
    // The pictures and the value of the switch's side: 50 or more is on.
    void OnSetSliderImage();
    void ApplyCaptionColour();
    void Retranslate();

signals:
    void MousePressed();

private:
    void ApplyCaptionSize();

    QLabel* m_pTrackLabel = nullptr;
    QLabel* m_pCaption = nullptr;
    DeepScanSwitch* m_pSwitch = nullptr;
};
