/*
 * Serves the lab dialogs with their stored values, links and common widgets. The free functions go
 * through the store named by gApp.strProductKey; while that is empty, reads give an empty string
 * or false and writes report failure. A dialog makes its labels and buttons on the background
 * frame, has the title built, and runs FinishLabFrame last, since that step treats only labels
 * that already exist. On a language change RetranslateUi fetches the texts again.
 */
#include "recovery/ui/dialogs/LabDialogFrame.h"

#include "platform/Settings.h"
#include "platform/gui/Screen.h"
#include "recovery/app/GlobalApp.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

namespace {
}

QString ReadLanguageSetting(const QString& key)
{
    if (gApp.strProductKey.isEmpty() || key.isEmpty())
        return QString();
    auto store = platform::OpenRegistryKey(gApp.strProductKey);
    return store->value(InterfaceLanguageCode() + QLatin1Char('/') + key).toString();
}

QRect OwnerGeometry(QWidget* widget)
{
    // For a non-null widget window() is never null, as a top-level widget returns itself; only a
    // null argument gives the empty rectangle.
    QWidget* w = widget ? widget->window() : nullptr;
    return w ? w->geometry() : QRect();
}

bool ReadProductSwitch(const QString& key)
{
    if (gApp.strProductKey.isEmpty())
        return false;
    auto store = platform::OpenRegistryKey(gApp.strProductKey);
    // A missing value reads as false, so callers cannot tell it from a switch turned off.
    return store->value(key, false).toBool();
}

bool WriteProductSwitch(const QString& key, bool value)
{
    if (gApp.strProductKey.isEmpty())
        return false;
    auto store = platform::OpenRegistryKey(gApp.strProductKey);
    store->setValue(key, value);
    // The result is that of the sync, because setValue itself reports nothing.
    return platform::SyncSettings(*store);
}

bool OpenLanguageLink(const QString& key, const LabUrlOpener& opener)
{
    const QString value = ReadLanguageSetting(key).trimmed();
    if (value.isEmpty())
        return false;
    const QUrl url(value, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    // A host name stored without a scheme parses as a relative path, so its host is empty and it
    // is refused.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false; // file:, javascript:, a bare path: nothing opens
    return opener ? opener(url) : platform::OpenWebAddress(url);
}

LabDialogFrame::LabDialogFrame(int pageId, const DialogGeometry::DialogLayout* table, QWidget* parent)
    : FramelessDialog(pageId, DragArea::DialogTitleBar, table, parent)
{
    m_pBackgroundFrame->setFrameShadow(QFrame::Plain);
    m_pTitleLabel->setFrameShape(QFrame::NoFrame);
}

QString LabDialogFrame::LabTitleText() const
{
    const QString title = ReadLanguageSetting(QLatin1String(m_titleKey));
    return title.isEmpty() ? tr("Veltran Laboratory Services") : title;
}

void LabDialogFrame::SetupLabTitle(bool scaledHeight)
{
    SetTitle(LabTitleText());
    SetupTitleBar();
    m_pTitleText->setFixedHeight(scaledHeight ? ScaledPixels(30) : 30);
}

// Call it once the labels have their own sheets: a later setStyleSheet on a label replaces the
// border rule set here, and a label that already has a sheet is left as it is.
void LabDialogFrame::FinishLabFrame()
{
    FinishFrame();
    // The dialog's border rule reaches every child: the texts keep their
    // whole rectangle (the background frame and the title strip keep the line).
    for (QLabel* label : findChildren<QLabel*>())
        if (label != m_pTitleLabel && label->styleSheet().isEmpty())
            label->setStyleSheet(QStringLiteral("border: 0px;"));
}

void LabDialogFrame::SetToolWindowFlags()
{
    // setWindowFlags replaces all earlier flags and hides a visible window, so this belongs before
    // the dialog is shown.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // macOS otherwise hides tool windows while the application is inactive.
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
}

void LabDialogFrame::RetranslateUi()
{
    RetranslateForm();
    SetTitle(LabTitleText());
    ReadLanguageValues();
}

QLabel* LabDialogFrame::MakeLabel(const char* name, int points, bool wrap, int weight)
{
    auto* label = new QLabel(m_pBackgroundFrame);
    label->setObjectName(QLatin1String(name));
    QFont font(QStringLiteral("Roboto"), points);
    // The default of -1 leaves the weight of the new font untouched.
    if (weight >= 0)
        font.setWeight(weight);
    label->setFont(font);
    label->setWordWrap(wrap);
    return label;
}

QPushButton* LabDialogFrame::MakeButton(const char* name, int points)
{
    auto* button = new QPushButton(m_pBackgroundFrame);
    button->setObjectName(QLatin1String(name));
    button->setFont(QFont(QStringLiteral("Roboto"), points));
    return button;
}

int LabDialogFrame::LabTextGrey()
{
    return (gApp.nThemeCode == kDark || gApp.nThemeCode == kVibrant) ? 255 : 0;
}

void LabDialogFrame::SetWindowTextGrey(const QList<QWidget*>& widgets, int grey)
{
    // The list must hold no null pointers. All three colour groups are set so that a disabled or
    // inactive widget keeps the same text colour.
    for (QWidget* w : widgets) {
        QPalette palette = w->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::WindowText, QColor(grey, grey, grey));
        w->setPalette(palette);
    }
}

QString LabDialogFrame::CheckBoxSheet()
{
    const QString folder = DialogTheme::ImageFolder();
    if (folder.isEmpty())
        return QString();
    // At a scale factor of 1.5 the indicator is 24 pixels wide and high.
    const QString w = QString::number(16 * gApp.fScaleFactor);
    const char* text = gApp.nThemeCode == kLight ? "#000000" : "#FFFFFF";
    // The image names are appended directly to the folder, which must therefore end with its
    // separator.
    return QStringLiteral("QCheckBox::indicator { width: %1px; height:%1px;}"
                          "QCheckBox{background-color: transparent; border: 0px; spacing: 10px; color:%2}"
                          "QCheckBox::indicator:checked{image: url(%3img_Select.png);}"
                          "QCheckBox::indicator:unchecked{image: url(%3img_Unselect.png);}")
        .arg(w, QLatin1String(text), folder);
}

QString LabDialogFrame::ResultPageBackgroundSheet()
{
    if (gApp.nThemeCode == kVibrant)
        return QStringLiteral("background: qlineargradient(x1:0 y1:0, x2:0 y2:1, stop:0 #596B9F, stop:1 #596B9F);");
    return DialogTheme::BackgroundSheet(0);
}

#include "moc_LabDialogFrame.cpp"
