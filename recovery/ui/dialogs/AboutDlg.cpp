#include "recovery/ui/dialogs/AboutDlg.h"

#include "platform/Settings.h"
#include "platform/gui/Screen.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace {

QFont Roboto(int points, bool bold = false)
{
    QFont font(QStringLiteral("Roboto"), points);
    if (bold)
        font.setWeight(QFont::Bold);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const char* name, int points, bool bold = false)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(Roboto(points, bold));
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(Roboto(10));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Shows text in a one-line label of Roboto at POINTS; a text wider than the
// label takes up to two points less, and one wider still is cut with an
// ellipsis at POINTS, the tool tip then holding the whole text.
void SetFittedText(QLabel* label, const QString& prefix, const QString& text, int points)
{
    const QString full = prefix + text;
    QFont font = label->font();
    for (int size = points; size >= points - 2; --size) {
        font.setPointSize(size);
        if (QFontMetrics(font).horizontalAdvance(full) <= label->width()) {
            label->setFont(font);
            label->setText(full);
            label->setToolTip(QString());
            return;
        }
    }
    font.setPointSize(points);
    label->setFont(font);
    const QString shown = label->fontMetrics().elidedText(full, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == full ? QString() : text);
}

} // namespace

AboutDlg::AboutDlg(int pageId, QWidget* parent)
    : AboutDlg(pageId, platform::ReadOsRelease(), platform::ReadKernelFacts(), parent)
{
}

AboutDlg::AboutDlg(int pageId, const platform::OsRelease& release, const platform::KernelFacts& kernel,
                   QWidget* parent)
    : FramelessDialog(pageId, DragArea::ScaledWidget, &DialogGeometry::kAboutDlg, parent), m_release(release),
      m_kernel(kernel)
{
    Build();
}

void AboutDlg::Build()
{
    setObjectName(QStringLiteral("AboutDialog"));
    setFocusPolicy(Qt::NoFocus);
    SetFormPalette(this, QColor(254, 254, 254, 254));
    m_pTitleLabel->setFont(Roboto(10));

    LabelPixmap = new QLabel(m_pBackgroundFrame);
    LabelPixmap->setObjectName(QStringLiteral("LabelPixmap"));
    frame = new QFrame(m_pBackgroundFrame);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    label_18 = MakeLabel(frame, "label_18", 11, true);
    label_12 = MakeLabel(frame, "label_12", 9);
    label_12->setWordWrap(true);
    label_12->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_20 = MakeLabel(frame, "label_20", 10);
    label_6 = MakeLabel(frame, "label_6", 10);
    label_17 = MakeLabel(frame, "label_17", 10);
    label_16 = MakeLabel(frame, "label_16", 10);
    label_22 = MakeLabel(frame, "label_22", 10);
    OSLabel = MakeLabel(frame, "OSLabel", 10);
    label_15 = MakeLabel(frame, "label_15", 10);
    VersionLabel = MakeLabel(frame, "VersionLabel", 10);
    SupportBtn = MakeButton(frame, "SupportBtn");
    LicenseButton = MakeButton(frame, "LicenseButton");
    CloseButton = MakeButton(frame, "CloseButton");
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the box; Tab walks the support link, View User License
    // and Close, which has the focus first and answers Return.
    SetKeyButtons({CloseButton}, {SupportBtn, LicenseButton, CloseButton});
    CloseButton->setDefault(true);
    for (QWidget* w : {static_cast<QWidget*>(LabelPixmap), static_cast<QWidget*>(frame),
                       static_cast<QWidget*>(m_pTitleLabel)})
        w->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->raise();

    ApplyLanguageGeometry();
    SetProductPicture();
    FillSystemInformation();
    SetupSupportButton();
    connect(LicenseButton, &QPushButton::clicked, this, &AboutDlg::OpenLicense);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);

    LicenseButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    CloseButton->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    SetLabelColours();
    m_strTitle = tr("About");
    SetupTitleBar();
    const QString background = DialogTheme::BackgroundSheet(m_nPageId);
    m_pBackgroundFrame->setStyleSheet(background);
    m_pTitleLabel->setStyleSheet(background);
    RetranslateUi();
    FinishFrame();
}

QString AboutDlg::LicensePath()
{
    const QString own = gApp.strAppDir + QStringLiteral("/Eula_") + InterfaceLanguageCode() + QStringLiteral(".pdf");
    const QString english = gApp.strAppDir + QStringLiteral("/Eula_EN.pdf");
    // A language without an agreement of its own shows the English one.
    if (!QFileInfo(own).isFile() && QFileInfo(english).isFile())
        return english;
    return own;
}

QString AboutDlg::SupportLink()
{
    const auto store = platform::OpenRegistryKey(gApp.strProductKey);
    return store->value(InterfaceLanguageCode() + QStringLiteral("/SupportLink")).toString().trimmed();
}

void AboutDlg::SetProductPicture()
{
    SetThemePicture(LabelPixmap, gApp.nProductCode == kProductDataRecovery
                                     ? QStringLiteral("img_DataRecoveryAboutPixmap.png")
                                     : QStringLiteral("img_ZudevOrorudodAboutPixmap.png"));
}

// The texts that the construction fills are filled again on a language
// change, so that an open box never loses its product, system and support
// texts.
void AboutDlg::RetranslateUi()
{
    label_20->setText(tr("Product Information"));
    label_6->setText(tr("Version"));
    label_16->setText(tr("System Information"));
    label_22->setText(tr("O.S."));
    label_15->setText(tr("Version"));
    LicenseButton->setText(tr("View User License"));
    CloseButton->setText(tr("Close"));
    m_strTitle = tr("About");
    FillProductTexts();
    SetupSupportButton();
}

void AboutDlg::ApplyLanguageGeometry()
{
    FramelessDialog::ApplyLanguageGeometry();
    if (OSLabel)
        ShowSystemTexts();
}

void AboutDlg::FillProductTexts()
{
    const bool dataRecovery = gApp.nProductCode == kProductDataRecovery;
    label_18->setText(dataRecovery ? tr("Veltran Data Recovery") : tr("Veltran Zudev Ororudod"));
    label_17->setText(QStringLiteral(": ") + ProductVersion());
    const auto store = platform::OpenRegistryKey(gApp.strProductKey);
    QString copyright = store->value(QStringLiteral("AboutCopyrightText")).toString();
    if (copyright.trimmed().isEmpty())
        copyright = tr("\u00A9 Veltran Data Recovery. All rights reserved.");
    label_12->setText(copyright);
}

void AboutDlg::FillSystemInformation()
{
    m_strSystemName = platform::SystemDisplayName(m_release, m_kernel);
    m_strSystemVersion = platform::SystemDisplayVersion(m_release, m_kernel);
    ShowSystemTexts();
}

void AboutDlg::ShowSystemTexts()
{
    SetFittedText(OSLabel, QStringLiteral(": "), m_strSystemName, 10);
    SetFittedText(VersionLabel, QStringLiteral(": "),
                  m_strSystemVersion.isEmpty() ? tr("Unknown") : m_strSystemVersion, 10);
}

void AboutDlg::SetupSupportButton()
{
    const auto store = platform::OpenRegistryKey(gApp.strProductKey);
    const QString name = store->value(InterfaceLanguageCode() + QStringLiteral("/SupportName")).toString();
    const char* colour = nullptr;
    switch (gApp.nThemeCode) {
    case 3: colour = "#00D7FF"; break;
    case 2: colour = "#67C2FF"; break;
    case 1: colour = "#026FF3"; break;
    default: break;
    }
    SupportBtn->setStyleSheet(colour ? QStringLiteral("QPushButton{background-color: transparent; border: 0px;"
                                                      "color:%1;border-radius: 0px;}QPushButton:pressed{border:none;}")
                                           .arg(QLatin1String(colour))
                                     : QString());
    QFont font = Roboto(10);
    font.setUnderline(true);
    SupportBtn->setFont(font);
    SupportBtn->setCursor(Qt::PointingHandCursor);
    SupportBtn->setText(name.isEmpty() ? tr("Support") : name);
    SupportBtn->setFlat(true);
    SupportBtn->setAccessibleName(SupportBtn->text());
    // Without an address that a browser may open there is nothing to reach:
    // no link shows and Tab passes on.
    const QUrl link(SupportLink());
    const QString scheme = link.scheme().toLower();
    SupportBtn->setVisible(link.isValid() && !link.host().isEmpty()
                           && (scheme == QLatin1String("http") || scheme == QLatin1String("https")));
    connect(SupportBtn, &QPushButton::clicked, this, &AboutDlg::OpenSupport, Qt::UniqueConnection);
}

void AboutDlg::SetLabelColours()
{
    const int grey = gApp.nThemeCode == 2 || gApp.nThemeCode == 3 ? 223 : 0;
    for (QLabel* label : {label_6, label_12, label_15, label_16, label_17, label_18, label_20, label_22,
                          VersionLabel, OSLabel}) {
        QPalette palette = label->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::WindowText, QColor(grey, grey, grey));
        label->setPalette(palette);
    }
    // The dialog's border sheet must not frame the texts of the panel.
    frame->setStyleSheet(QStringLiteral("QLabel{border: 0px; background: transparent; color: rgb(%1, %1, %1);}")
                             .arg(grey));
}

void AboutDlg::OpenLicense()
{
    const QString path = LicensePath();
    if (!QFileInfo(path).isFile()) {
        ShowSmallMessage(kMessageIconWarning, tr("About"),
                         tr("The licence agreement could not be found in the program's folder."), 1, geometry(),
                         this);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void AboutDlg::OpenSupport()
{
    const QString link = SupportLink();
    if (!link.isEmpty())
        platform::OpenWebAddress(QUrl(link)); // refuses anything but http and https
}

#include "moc_AboutDlg.cpp"
