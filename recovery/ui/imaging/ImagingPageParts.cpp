#include "recovery/ui/imaging/ImagingPageParts.h"

#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/ImageDrives.h"
#include "recovery/disk/VolumeEnum.h"
#include "recovery/ui/widgets/DeepScanSwitch.h"
#include "recovery/ui/widgets/ResultViews.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QSettings>
#include <QTreeWidget>

namespace imagingui {

void OnListPresses(MyTreeWidget* tree, CustomHeader* header, QObject* page, const std::function<void()>& pressed)
{
    QObject::connect(tree, &MyTreeWidget::MousePressed, page, pressed);
    QObject::connect(header, &CustomHeader::MousePressed, page, pressed);
    QObject::connect(header, &QHeaderView::sectionPressed, page, pressed);
    QObject::connect(header, &QHeaderView::sectionClicked, page, pressed);
    QObject::connect(header, &QHeaderView::sectionResized, page, pressed);
    for (QScrollBar* bar : {tree->verticalScrollBar(), tree->horizontalScrollBar()}) {
        bar->setContextMenuPolicy(Qt::NoContextMenu);
        QObject::connect(bar, &QScrollBar::sliderPressed, page, pressed);
        QObject::connect(bar, &QScrollBar::valueChanged, page, pressed);
    }
}

int Sc(int base)
{
    return int(float(base) * gApp.fScaleFactor);
}

QFont Roboto(int points)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPointSize(points);
    return font;
}

QString ThemeFolder()
{
    switch (gApp.nThemeCode) {
    case 3: return QStringLiteral("Rainbow");
    case 2: return QStringLiteral("Dark");
    case 1: return QStringLiteral("Light");
    default: return QString();
    }
}

QString Themed(const char* root, const QString& file)
{
    const QString folder = ThemeFolder();
    if (folder.isEmpty() || file.isEmpty())
        return QString();
    return QStringLiteral(":/images/%1/%2/%3").arg(QLatin1String(root), folder, file);
}

void SetTextGrey(QWidget* widget, int grey)
{
    if (!widget)
        return;
    QPalette pal = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setBrush(group, QPalette::WindowText, QColor(grey, grey, grey));
    widget->setPalette(pal);
}

QRect CentreRect(const QWidget* fallback)
{
    // A page lives inside the main window: its window is the main window.
    return fallback ? fallback->window()->geometry() : QRect();
}

void ApplyImageTreeStyle(QTreeWidget* tree)
{
    // The list sheets of the theme's trees, header and scroll bars included.
    int sheet = -1;
    switch (gApp.nThemeCode) {
    case 1: sheet = 99; break;
    case 2: sheet = 101; break;
    case 3: sheet = 102; break;
    default: break;
    }
    tree->setStyleSheet(sheet >= 0 && size_t(sheet) < gApp.strStyleSheets.size() ? gApp.strStyleSheets[size_t(sheet)]
                                                                                 : QString());
    tree->setAlternatingRowColors(gApp.nThemeCode == 1 || gApp.nThemeCode == 2);
}

QString ImageRowIcon()
{
    return Themed("Drive", QStringLiteral("img_PhysicalDiskLayoutBlue.png"));
}

QString VolumeRowIcon()
{
    return Themed("Drive", QStringLiteral("img_DriveLayout_DriveBlue.png"));
}

// ---- Created-image list ----------------------------------------------------------------

void AddCreatedImage(const QString& path)
{
    auto store = OpenGeneralStore(SettingsStore::User);
    const int count = store->value(QStringLiteral("ImagingCount"), 0).toInt();
    const int size = store->value(QStringLiteral("Imaging/size"), 0).toInt();
    store->beginWriteArray(QStringLiteral("Imaging"));
    if (size <= 9 && size >= 0) {
        store->setArrayIndex(size);
        store->setValue(QStringLiteral("Imaging"), path);
    } else {
        store->setArrayIndex(((count % 10) + 10) % 10);
        store->setValue(QStringLiteral("Imaging"), path);
        store->setArrayIndex(9); // the array keeps its ten entries
    }
    store->endArray();
    store->setValue(QStringLiteral("ImagingCount"), count + 1);
    store->sync();
}

QStringList CreatedImages()
{
    auto store = OpenGeneralStore(SettingsStore::User);
    QStringList paths;
    const int n = store->value(QStringLiteral("Imaging/size"), 0).toInt();
    store->beginReadArray(QStringLiteral("Imaging"));
    for (int i = 0; i < n; ++i) {
        store->setArrayIndex(i);
        paths << store->value(QStringLiteral("Imaging")).toString();
    }
    store->endArray();
    return paths;
}

// ---- Size texts -------------------------------------------------------------------------

namespace {

QString CutSizeText(int64_t bytes, int digits, const char* context)
{
    const uint64_t b = bytes < 0 ? 0 : uint64_t(bytes);
    double value = 0;
    const char* unit = " KB";
    if (b >> 30) {
        value = double(b) / double(1ull << 30);
        unit = " GB";
    } else if (b >> 20) {
        value = double(b) / double(1ull << 20);
        unit = " MB";
    } else {
        value = double(b) / 1024.0;
    }
    QString text = QStringLiteral("%1").arg(value, 0, 'g', digits, QLatin1Char(' '));
    if (text.contains(QLatin1Char('e')))
        text = QString::number(value, 'f', 2); // 10000 units and more: no exponent
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        text.truncate(std::min(text.size(), dot + 3));
    return text + QCoreApplication::translate(context, unit);
}

} // namespace

QString FormatSizeText(int64_t bytes)
{
    return CutSizeText(bytes, 8, "RecoveryFromImage");
}

QString VolumeSizeText(int64_t bytes)
{
    return CutSizeText(bytes, 4, "QObject");
}

// ---- Volume nodes ------------------------------------------------------------------------

QString NodePath(const DriveNode* node)
{
    if (!node)
        return QString();
    const uint32_t units = std::min<uint32_t>(node->pathLength / 2, 259);
    return Text16(node->backingPath, (units + 1) * 2);
}

void RemoveImageVolumeNodes(const QString& imagePath)
{
    DriveNode** link = &gApp.pDriveListHead;
    gApp.pDriveListLast = nullptr;
    while (DriveNode* cur = *link) {
        if (cur->kind == 10 && (imagePath.isEmpty() || NodePath(cur) == imagePath)) {
            *link = cur->next;
            cur->next = nullptr;
            if (gApp.pSelectedDrive == cur)
                gApp.pSelectedDrive = nullptr;
            FreeDriveNodes(cur);
        } else {
            gApp.pDriveListLast = cur;
            link = &cur->next;
        }
    }
}

int AddImageVolumeNodes(const QString& imagePath, uint32_t unit)
{
    RemoveImageVolumeNodes(imagePath);
    DriveList list;
    list.head = gApp.pDriveListHead;
    list.last = gApp.pDriveListLast;
    list.nextNodeNumber = gApp.wNextDriveNodeNo;
    DriveNode* before = list.last;
    const uint32_t factor = unit ? unit : 1;
    if (!AddImageFileVolumes(list, factor, imagePath, 0)) {
        GetVol apple;
        if (!apple.ReadImageApplePartitionMap(list, factor, imagePath))
            AddImageFileDrive(list, imagePath, factor);
    }
    gApp.pDriveListHead = list.head;
    gApp.pDriveListLast = list.last;
    int added = 0;
    uint16_t highest = gApp.wNextDriveNodeNo;
    for (DriveNode* n = before ? before->next : list.head; n; n = n->next) {
        ++added;
        highest = std::max<uint16_t>(highest, uint16_t(n->nodeNumber + 1));
    }
    // Later nodes never reuse a volume's number.
    gApp.wNextDriveNodeNo = highest;
    return added;
}

} // namespace imagingui

// ---- Deep Scan switch ----------------------------------------------------------------------

using namespace imagingui;

ImageDeepScanFrame::ImageDeepScanFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("DeepScanFrame"));
    setFixedSize(Sc(300), Sc(19));
    setAttribute(Qt::WA_TranslucentBackground);
    m_pTrackLabel = new QLabel(this);
    m_pTrackLabel->setObjectName(QStringLiteral("DeepScanTrack"));
    m_pTrackLabel->setFixedSize(Sc(33), Sc(19));
    m_pTrackLabel->setScaledContents(true);
    m_pTrackLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pCaption = new QLabel(this);
    m_pCaption->setObjectName(QStringLiteral("DeepScanText"));
    m_pCaption->setFont(Roboto(10));
    m_pCaption->setAttribute(Qt::WA_TranslucentBackground);
    m_pCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pSwitch = new DeepScanSwitch(m_pTrackLabel);
    m_pSwitch->setRange(0, 100);
    m_pSwitch->setOrientation(Qt::Horizontal);
    m_pSwitch->setFixedSize(Sc(33), Sc(19));
    m_pSwitch->setAttribute(Qt::WA_TranslucentBackground);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setColumnMinimumWidth(0, Sc(7));
    grid->addWidget(m_pTrackLabel, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setColumnMinimumWidth(2, Sc(12));
    grid->addWidget(m_pCaption, 0, 3, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setColumnStretch(4, 1);
    connect(m_pSwitch, &DeepScanSwitch::SliderPressed, this, &ImageDeepScanFrame::MousePressed);
    connect(m_pSwitch, &DeepScanSwitch::toggled, this, &ImageDeepScanFrame::OnSetSliderImage);
    Retranslate();
    ApplyCaptionColour();
    Reset();
}

void ImageDeepScanFrame::Reset()
{
    gApp.bDeepScan = 0;
    m_pSwitch->setValue(0);
    OnSetSliderImage();
}

void ImageDeepScanFrame::OnSetSliderImage()
{
    const bool on = m_pSwitch->value() >= 50;
    m_pCaption->setText(tr("Deep Scan"));
    const QString folder = ThemeFolder();
    if (!folder.isEmpty()) {
        const QString base = QStringLiteral(":/images/Res/%1/").arg(folder);
        // The pictures named ...Off show the switched-on look.
        const QString handle = base + (on ? QStringLiteral("img_SliderOff.png") : QStringLiteral("img_SliderOn.png"));
        m_pTrackLabel->setPixmap(QPixmap(
            base
            + (on ? QStringLiteral("img_SliderOffBackground.png") : QStringLiteral("img_SliderOnBackground.png"))));
        const QString n = QString::number(double(19.0f * gApp.fScaleFactor), 'g', 6);
        m_pSwitch->setStyleSheet(QStringLiteral("QSlider{background-color: transparent; border: 0px}")
                                 + QStringLiteral("QSlider::groove:horizontal {border: 1px;height: ") + n
                                 + QStringLiteral("px;}") + QStringLiteral("QSlider::handle:horizontal {image: url(")
                                 + handle + QStringLiteral(");width: ") + n + QStringLiteral("px; height:") + n
                                 + QStringLiteral("px; margin: -5px 0;border-radius: 0px;}"));
    } else {
        m_pSwitch->setStyleSheet(QString());
    }
    m_pSwitch->setValue(on ? 100 : 0);
    gApp.bDeepScan = on ? 1 : 0;
}

void ImageDeepScanFrame::ApplyCaptionColour()
{
    SetTextGrey(m_pCaption, gApp.nThemeCode == 3 || gApp.nThemeCode == 2 ? 255 : gApp.nThemeCode == 1 ? 80 : 0);
}

void ImageDeepScanFrame::ApplyCaptionSize()
{
    const int h = Sc(19);
    m_pCaption->setMinimumWidth(0);
    m_pCaption->setMaximumWidth(QWIDGETSIZE_MAX);
    if (gApp.bLangDE)
        m_pCaption->setFixedSize(Sc(160), h);
    else if (gApp.bLangFR)
        m_pCaption->setFixedSize(Sc(220), h);
    else if (gApp.bLangES)
        m_pCaption->setFixedSize(Sc(210), h);
    else if (gApp.bLangIT)
        m_pCaption->setFixedHeight(h);
    else
        m_pCaption->setFixedSize(Sc(120), h);
}

void ImageDeepScanFrame::Retranslate()
{
    m_pCaption->setText(tr("Deep Scan"));
    ApplyCaptionSize();
    const QString tip = tr("Enable in case of a severe corruption for a thorough scan");
    setToolTip(tip);
    setAccessibleName(tr("Deep Scan"));
    m_pSwitch->setToolTip(tip);
}

#include "moc_ImagingPageParts.cpp"
