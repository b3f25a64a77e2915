#include "recovery/ui/forensic/ForensicPageParts.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/OwnFileDialog.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QUrl>

using imagingui::Sc;

namespace {

constexpr unsigned int kCreateHashPageKind = 10;

const char* const kImageNames[3] = {"SelectFile", "SelectFolder", "Remove"};

QHash<QString, QIcon>& IconCache()
{
    static QHash<QString, QIcon> cache;
    return cache;
}

} // namespace

CustomBrowseButton::CustomBrowseButton(unsigned int pageKind, unsigned int buttonType, QWidget* parent)
    : QPushButton(parent), m_nButtonType(buttonType), m_nPageKind(pageKind)
{
    BuildLayout();
    connect(this, &QPushButton::clicked, this, &CustomBrowseButton::OnBrowseButtonClicked);
}

void CustomBrowseButton::BuildLayout()
{
    setFlat(true);
    m_pIconLabel = new QLabel(this);
    m_pIconLabel->setFixedSize(Sc(28), Sc(28));
    m_pIconLabel->setScaledContents(true);
    m_pIconLabel->setAlignment(Qt::AlignCenter);
    m_pTextLabel = new QLabel(this);
    m_pTextLabel->setFixedHeight(Sc(20));
    m_pTextLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel* l : {m_pIconLabel, m_pTextLabel}) {
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pIconLabel, 0, 1);
    grid->addWidget(m_pTextLabel, 0, 2);
    grid->setContentsMargins(0, 0, Sc(10), 0);
    grid->setSpacing(Sc(2));
}

QString CustomBrowseButton::ImagePath(bool hovered) const
{
    const QString folder = imagingui::ThemeFolder();
    if (folder.isEmpty() || m_nButtonType > kRemove)
        return QString();
    const bool hash = gApp.nThemeCode == 3 && m_nPageKind == kCreateHashPageKind;
    return QStringLiteral(":/images/Forensic/%1/img_%2%3%4.png")
        .arg(folder, hash ? QStringLiteral("Hash") : QString(), QLatin1String(kImageNames[m_nButtonType]),
             hovered ? QStringLiteral("Dark") : QString());
}

void CustomBrowseButton::ShowImage(bool hovered)
{
    const QString path = ImagePath(hovered);
    m_pIconLabel->setPixmap(path.isEmpty() ? QPixmap() : QPixmap(path));
}

void CustomBrowseButton::OnBrowseButtonClicked()
{
    emit OnItemClicked(m_nButtonType);
}

void CustomBrowseButton::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
    emit MousePressed();
}

void CustomBrowseButton::enterEvent(QEvent* event)
{
    QPushButton::enterEvent(event);
    if (!isEnabled())
        return;
    ShowImage(true);
    emit OnMouseEnter();
}

void CustomBrowseButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    if (!isEnabled())
        return;
    ShowImage(false);
    emit OnMouseLeave();
}

namespace forensicui {

QIcon GetFileIconByExtension(const QString& fileName)
{
    const int dot = fileName.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return QIcon(QStringLiteral(":/images/Resources/img_File.png"));
    const QString key = QStringLiteral("1.") + fileName.mid(dot + 1);
    QHash<QString, QIcon>& cache = IconCache();
    const auto it = cache.constFind(key);
    if (it != cache.constEnd() && !it->isNull())
        return *it;
    // The type is known from the name alone; the desktop's icon theme draws
    // it when it has one, else the provider's plain file icon.
    static const QMimeDatabase mimes;
    const QMimeType type = mimes.mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    if (icon.isNull()) {
        static const QFileIconProvider provider;
        icon = provider.icon(QFileIconProvider::File);
    }
    if (icon.isNull())
        icon = QIcon(QStringLiteral(":/images/Resources/img_File.png"));
    cache.insert(key, icon);
    return icon;
}

void ClearFileIconCache()
{
    IconCache().clear();
}

int FileIconCacheSize()
{
    return IconCache().size();
}

bool EnglishInterface()
{
    return !(gApp.bLangDE || gApp.bLangFR || gApp.bLangIT || gApp.bLangES || gApp.bLangJA || gApp.bLangCN
             || gApp.bLangKO || gApp.bLangBR || gApp.bLangDU || gApp.bLangHI);
}

void ConfigureOwnFileDialog(QFileDialog* dialog)
{
    OwnFileDialog::SetUp(dialog);
}

} // namespace forensicui

namespace forensicui {

QString CheckBoxSheet()
{
    const QString n = QString::number(double(16.0f * gApp.fScaleFactor), 'g', 6);
    QString sheet = QStringLiteral("QCheckBox::indicator { width: ") + n + QStringLiteral("px; height:") + n
                    + QStringLiteral("px;}");
    const QString folder = imagingui::ThemeFolder();
    if (folder.isEmpty())
        return sheet;
    const QString colour = gApp.nThemeCode == 1 ? QStringLiteral("#000000") : QStringLiteral("#FFFFFF");
    sheet += QStringLiteral(
                 "QCheckBox{background-color: transparent; border: 0px;spacing: 10px;color:%1;}"
                 "QCheckBox::indicator:checked {image: url(:/images/Res/%2/img_Select.png);}"
                 "QCheckBox::indicator:checked:disabled {image: url(:/images/Res/%2/img_SelectDisabled.png);}"
                 "QCheckBox::indicator:unchecked {image: url(:/images/Res/%2/img_Unselect.png);}"
                 "QCheckBox::indicator:unchecked:disabled {image: url(:/images/Res/%2/img_UnselectDisabled.png);}")
                 .arg(colour, folder);
    return sheet;
}

QString LineEditSheet(const QString& border, const QString& text)
{
    return QStringLiteral("QLineEdit{background-color: transparent;border: 1px solid %1;border-radius: 4px;color: %2;}"
                          "QLineEdit QMenu{background-color: #FFFFFF;color: #000000;}"
                          "QLineEdit QMenu::item:disabled{color: #808080;}"
                          "QToolTip{color: #000000;background-color: #FFFFFF;border-radius: 0px;}")
        .arg(border, text);
}

} // namespace forensicui

namespace forensicui {

void ApplyHashTreeStyle(QTreeWidget* tree, int pageId)
{
    size_t sheet = 0;
    switch (gApp.nThemeCode) {
    case 1: sheet = 99; break;
    case 2: sheet = 101; break;
    case 3: sheet = 109; break;
    default: break;
    }
    tree->setStyleSheet(sheet && sheet < gApp.strStyleSheets.size()
                            ? gApp.strStyleSheets[sheet] + PageTheme::GetPageScrollBarStyle(pageId)
                            : QString());
    tree->setAlternatingRowColors(gApp.nThemeCode == 1 || gApp.nThemeCode == 2);
}

} // namespace forensicui

#include "moc_ForensicPageParts.cpp"
