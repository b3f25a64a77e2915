#include "repair_common/about/AboutDlg.h"

#include "platform/OsRelease.h"
#include "platform/Settings.h"
#include "platform/gui/Screen.h"
#include "repair_common/widgets/Desktop.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "repair_common/widgets/RepairWidgets.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QWindow>

namespace repair {

namespace {

// The position of a code here is its column in kRows, so both must keep the same order and length.
const char* const kCodes[11] = {"EN", "DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"};

// Place of one control inside the panel, in pixels before scaling. The object name is what
// ApplyLanguageGeometry searches for, and the first index of xwh is the language.
struct RowSpec {
    const char* object;
    int y;
    int xwh[11][3];
};

// Per language: x, width, height; y is the row's own.
constexpr RowSpec kRows[kAboutRowCount] = {
    {"label_18",
     15,
     {{24, 310, 20},
      {24, 310, 20},
      {24, 310, 20},
      {24, 310, 20},
      {24, 310, 20},
      {24, 310, 20},
      {24, 311, 25},
      {24, 310, 20},
      {24, 310, 20},
      {24, 310, 20},
      {24, 310, 20}}},
    {"label_12",
     37,
     {{24, 350, 20},
      {24, 350, 20},
      {24, 350, 20},
      {24, 350, 20},
      {24, 350, 20},
      {24, 350, 20},
      {24, 350, 20},
      {24, 350, 20},
      {24, 350, 20},
      {24, 350, 20},
      {24, 350, 20}}},
    {"label_20",
     70,
     {{24, 141, 16},
      {24, 160, 20},
      {24, 450, 20},
      {24, 180, 20},
      {24, 220, 20},
      {24, 141, 16},
      {24, 141, 20},
      {24, 141, 24},
      {24, 160, 16},
      {24, 215, 20},
      {24, 141, 16}}},
    {"line1",
     80,
     {{162, 200, 1},
      {175, 190, 1},
      {215, 160, 1},
      {160, 210, 1},
      {195, 180, 1},
      {112, 200, 1},
      {95, 260, 1},
      {110, 200, 1},
      {155, 200, 1},
      {190, 140, 1},
      {150, 200, 1}}},
    {"label_6",
     115,
     {{24, 92, 16},
      {24, 80, 16},
      {24, 90, 16},
      {24, 90, 16},
      {24, 90, 16},
      {24, 90, 16},
      {24, 90, 16},
      {24, 90, 16},
      {24, 90, 16},
      {24, 94, 16},
      {24, 90, 16}}},
    {"label_17",
     115,
     {{115, 250, 16},
      {120, 220, 16},
      {120, 250, 18},
      {120, 250, 16},
      {120, 250, 16},
      {115, 250, 18},
      {133, 250, 16},
      {115, 250, 18},
      {115, 250, 18},
      {145, 220, 18},
      {115, 250, 18}}},
    {"label_16",
     160,
     {{24, 141, 20},
      {24, 145, 20},
      {24, 453, 20},
      {24, 180, 20},
      {24, 270, 20},
      {24, 128, 20},
      {24, 128, 20},
      {24, 128, 24},
      {24, 160, 20},
      {24, 165, 20},
      {24, 128, 20}}},
    {"line2",
     170,
     {{162, 200, 1},
      {175, 190, 1},
      {215, 160, 1},
      {160, 210, 1},
      {195, 180, 1},
      {112, 200, 1},
      {95, 260, 1},
      {110, 200, 1},
      {155, 200, 1},
      {190, 140, 1},
      {150, 200, 1}}},
    {"label_22",
     185,
     {{24, 92, 16},
      {24, 70, 16},
      {24, 90, 16},
      {24, 90, 16},
      {24, 90, 16},
      {24, 90, 16},
      {24, 90, 16},
      {24, 90, 16},
      {24, 90, 16},
      {24, 90, 16},
      {24, 90, 16}}},
    {"OSLabel",
     185,
     {{115, 266, 16},
      {120, 235, 16},
      {120, 255, 16},
      {120, 250, 16},
      {120, 250, 16},
      {115, 266, 16},
      {133, 211, 16},
      {115, 266, 16},
      {115, 266, 16},
      {140, 235, 16},
      {115, 266, 16}}},
    {"label_15",
     205,
     {{24, 92, 16},
      {24, 70, 16},
      {24, 90, 16},
      {24, 90, 16},
      {24, 90, 16},
      {24, 90, 16},
      {24, 90, 16},
      {24, 90, 16},
      {24, 90, 16},
      {24, 94, 16},
      {24, 90, 16}}},
    {"VersionLabel",
     205,
     {{115, 180, 16},
      {120, 150, 16},
      {120, 210, 16},
      {120, 250, 16},
      {120, 250, 16},
      {115, 180, 16},
      {133, 180, 16},
      {115, 180, 16},
      {115, 180, 16},
      {140, 150, 16},
      {115, 180, 16}}},
    {"SupportBtn",
     239,
     {{24, 181, 22},
      {24, 300, 22},
      {24, 270, 22},
      {24, 300, 22},
      {24, 215, 22},
      {24, 181, 22},
      {24, 160, 31},
      {24, 190, 22},
      {24, 181, 22},
      {24, 181, 22},
      {24, 181, 22}}},
    {"LicenseButton",
     281,
     {{24, 160, 26},
      {24, 170, 26},
      {24, 171, 26},
      {24, 171, 26},
      {24, 164, 26},
      {24, 160, 26},
      {24, 160, 26},
      {24, 160, 26},
      {24, 180, 26},
      {24, 180, 26},
      {24, 160, 26}}},
    {"CloseButton",
     281,
     {{200, 83, 26},
      {210, 83, 26},
      {211, 83, 26},
      {211, 83, 26},
      {204, 83, 26},
      {200, 83, 26},
      {200, 83, 26},
      {200, 83, 26},
      {210, 83, 26},
      {220, 83, 26},
      {200, 83, 26}}},
};

// The comparison is case-sensitive, and an unknown code gives 0, the column of EN.
int LanguageIndex(const QString& code)
{
    for (int i = 0; i < 11; ++i)
        if (code == QLatin1String(kCodes[i]))
            return i;
    return 0;
}

QString KnownCode(const QString& code)
{
    return QString::fromLatin1(kCodes[LanguageIndex(code)]);
}

} // namespace

// Builds from 21996 on get the number 11 in place of a stored "Windows 10": "Windows 10 Pro" with
// build 22000 loses "Windows 10", leaving " Pro", and becomes "Windows 11 Pro". Lower builds
// return the stored name unchanged.
QString WindowsProductDisplayName(const QString& stored, int build, int majorVersion)
{
    if (build < 21996)
        return stored;
    const int n = build >= 21996 ? 11 : majorVersion;
    QString rest = stored;
    rest.remove(QStringLiteral("Windows 10"), Qt::CaseInsensitive);
    // A difference shows that "Windows 10" was found. The remainder keeps its leading blank, so
    // none is added here.
    if (rest != stored)
        return QStringLiteral("Windows ") + QString::number(n) + rest;
    // Other Windows names, such as "Windows Server 2022", already say what they are and stay as
    // stored.
    if (stored.startsWith(QLatin1String("Windows"), Qt::CaseInsensitive))
        return stored;
    // What is left lacks the word Windows: "Pro" gives "Windows 11 Pro", and an empty name gives
    // "Windows 11" without a trailing blank.
    return QStringLiteral("Windows ") + QString::number(n)
           + (stored.isEmpty() ? QString() : QStringLiteral(" ") + stored);
}

// Two builds have a release name here; others show their number, so 22631 gives "22631".
QString WindowsDisplayVersion(int build)
{
    if (build == 22000)
        return QStringLiteral("21H2");
    if (build == 22621)
        return QStringLiteral("22H2");
    return QString::number(build);
}

// Gives an anchor only for a valid http or https address with a host, otherwise just the name.
// Name and address are escaped, since the label shows rich text: a "<" in the name appears as a
// character. It also means that a result beginning with "<a " is certain to be a link, which
// SetSupportLinks relies on.
QString SupportLinkHtml(const QString& name, const QString& link)
{
    // Blanks around the stored value are cut off before the strict parse.
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool web =
        url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
    if (!web)
        return name.toHtmlEscaped();
    return QStringLiteral("<a href=\"") + QString::fromUtf8(url.toEncoded()).toHtmlEscaped() + QStringLiteral("\">")
           + name.toHtmlEscaped() + QStringLiteral("</a>");
}

// Picks one language's column from kRows and limits each width to what remains of the panel. For
// FR, label_20 starts at 24 and asks for 450, so it gets 385 - 24 = 361. The values are still
// unscaled.
AboutGeometry AboutGeometryFor(const QString& code)
{
    const int lang = LanguageIndex(code);
    AboutGeometry table{};
    for (int i = 0; i < kAboutRowCount; ++i) {
        const int x = kRows[i].xwh[lang][0];
        // French headings of 450 pixels would reach past the 385-pixel panel.
        const int w = std::min(kRows[i].xwh[lang][1], kAboutPanelWidth - x);
        table[i] = {kRows[i].object, x, kRows[i].y, w, kRows[i].xwh[lang][2]};
    }
    return table;
}

// The order matters at the end: SetLanguage uses the buttons, label_12, the two system labels and
// SupportBtn through their pointers, so they must exist by then.
AboutDlg::AboutDlg(const AboutValues& values, const QString& languageCode, QWidget* parent)
    : QDialog(parent), m_values(values), m_languageCode(KnownCode(languageCode))
{
    setObjectName(QStringLiteral("AboutDialog"));
    // Without a system frame there is no title bar to drag; the title below is a plain label, and
    // mousePressEvent takes over the moving.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(values.productName);
    setStyleSheet(QStringLiteral("QDialog#AboutDialog{background:#fdfdfd;border:1px solid #969696;}"));

    auto* title = new QLabel(tr("About"), this);
    title->setObjectName(QStringLiteral("TitleLabel"));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(repair::RobotoFont(10, QFont::DemiBold));
    // Starts at 1 and is 2 pixels narrower than the dialog, so that the one-pixel border of the
    // style sheet stays visible.
    title->setGeometry(1, 1, Scaled(kAboutWidth) - 2, Scaled(30) - 1);
    auto* titleLine = new QLabel(this);
    titleLine->setGeometry(1, Scaled(30), Scaled(kAboutWidth) - 2, 1);
    titleLine->setStyleSheet(QStringLiteral("background:#c8c8c8;"));

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("LabelPixmap"));
    logo->setGeometry(1, Scaled(30) + 1, Scaled(215), Scaled(335));
    logo->setStyleSheet(
        QStringLiteral("background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #2f8f4e,stop:1 #16583a);color:white;"));
    logo->setAlignment(Qt::AlignCenter);
    logo->setWordWrap(true);
    logo->setFont(repair::RobotoFont(16, QFont::DemiBold));
    logo->setText(values.productName);
    logo->setAccessibleName(values.productName);

    m_frame = new QWidget(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    // Joins the logo area without a gap: unscaled, that one starts at 1 and is 215 wide, which
    // ends at 216.
    m_frame->setGeometry(Scaled(216), Scaled(30) + 1, Scaled(385), Scaled(335));
    m_frame->setAutoFillBackground(true);
    QPalette pal = m_frame->palette();
    pal.setColor(QPalette::Window, QColor(243, 243, 243));
    m_frame->setPalette(pal);

    // Makes a named child of the panel, which ApplyLanguageGeometry can then find. Plain text
    // format keeps a product name or version with markup characters from being read as HTML.
    auto makeLabel = [this](const char* name, const QString& text, int points, int weight) {
        auto* l = new QLabel(text, m_frame);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(repair::RobotoFont(points, weight));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    makeLabel("label_18", values.productName, 10, QFont::Bold);
    // Starts empty like the two system labels further down; SetLanguage fills them.
    label_12 = makeLabel("label_12", QString(), 9, QFont::Normal);
    makeLabel("label_20", tr("Product Information"), 10, QFont::DemiBold);
    makeLabel("label_6", tr("Version") + QStringLiteral(" : "), 9, QFont::Normal);
    makeLabel("label_17", values.version, 9, QFont::Normal);
    makeLabel("label_16", tr("System Information"), 10, QFont::DemiBold);
    makeLabel("label_22", tr("O. S.") + QStringLiteral(" : "), 9, QFont::Normal);
    makeLabel("label_15", tr("Version") + QStringLiteral(" : "), 9, QFont::Normal);
    OSLabel = makeLabel("OSLabel", QString(), 9, QFont::Normal);
    VersionLabel = makeLabel("VersionLabel", QString(), 9, QFont::Normal);
    // The separators are empty labels whose background forms the line, placed from the table like
    // the texts.
    for (const char* line : {"line1", "line2"}) {
        auto* l = new QLabel(m_frame);
        l->setObjectName(QString::fromLatin1(line));
        l->setStyleSheet(QStringLiteral("background:#b4b4b4;"));
    }
    SupportBtn = new QLabel(m_frame);
    SupportBtn->setObjectName(QStringLiteral("SupportBtn"));
    SupportBtn->setFont(repair::RobotoFont(11));
    SupportBtn->setTextFormat(Qt::RichText);
    SupportBtn->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The label must not open addresses by itself, as linkActivated is emitted only then and hands
    // the address to the platform function.
    SupportBtn->setOpenExternalLinks(false);
    connect(SupportBtn, &QLabel::linkActivated, this,
            [](const QString& link) { platform::OpenWebAddress(QUrl(link)); });
    LicenseButton = new QPushButton(m_frame);
    LicenseButton->setObjectName(QStringLiteral("LicenseButton"));
    CloseButton = new QPushButton(m_frame);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    LicenseButton->setStyleSheet(
        QStringLiteral("QPushButton{background:#0a7d28;color:white;border:1px solid #08651f;border-radius:3px;}"));
    CloseButton->setStyleSheet(
        QStringLiteral("QPushButton{background:#f4f4f4;color:black;border:1px solid #a0a0a0;border-radius:3px;}"));
    for (QPushButton* b : {LicenseButton, CloseButton})
        b->setFont(repair::RobotoFont(10));
    // The keyboard: Tab goes from the support link (when there is one) to
    // the two buttons, Return presses the focused one (Close when none is),
    // Escape closes; the focused control shows its frame.
    CloseButton->setDefault(true);
    setTabOrder(SupportBtn, LicenseButton);
    setTabOrder(LicenseButton, CloseButton);
    // setStyleSheet replaces the whole sheet, so the dialog's own rules are put in front of the
    // focus rules again.
    setStyleSheet(styleSheet() + FocusSheet());
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    connect(LicenseButton, &QPushButton::clicked, this, &AboutDlg::OpenLicense);
    SetLanguage(m_languageCode);
}

// The words come from tr() and follow the installed translator, which must be in place before the
// call. The code itself selects the geometry, the support entries and the licence file.
void AboutDlg::SetLanguage(const QString& languageCode)
{
    m_languageCode = KnownCode(languageCode);
    LicenseButton->setText(tr("View User License"));
    CloseButton->setText(tr("Close"));
    LicenseButton->setAccessibleName(LicenseButton->text());
    CloseButton->setAccessibleName(CloseButton->text());
    auto store = platform::OpenRegistryKey(m_values.registryKey);
    QString copyright = store->value(QStringLiteral("CopyrightText")).toString();
    if (copyright.isEmpty())
        copyright = tr("Copyright \u00a9 Veltran. All rights reserved.");
    label_12->setText(copyright);
    ApplyLanguageGeometry();
}

// Can run repeatedly, since it only moves existing controls. The dialog gets a fixed size, so no
// layout has to react to resizing.
void AboutDlg::ApplyLanguageGeometry()
{
    setFixedSize(Scaled(kAboutWidth), Scaled(kAboutHeight));
    for (const AboutRow& r : AboutGeometryFor(m_languageCode)) {
        // The search by object name is what connects a table row to its control; a row without one
        // is skipped.
        QWidget* w = m_frame->findChild<QWidget*>(QString::fromLatin1(r.object));
        if (!w)
            continue;
        // The separators are 1 pixel high, which a scale below 1 could turn into 0; the lower
        // limit keeps them visible.
        w->setGeometry(Scaled(r.x), Scaled(r.y), Scaled(r.w), std::max(1, Scaled(r.h)));
    }
    SetVersionAndSystemText();
    SetSupportLinks();
}

// Reads the system facts anew at each call. The labels have fixed widths, so a long system name
// can be cut off; the tooltips show it in full.
void AboutDlg::SetVersionAndSystemText()
{
    const platform::OsRelease release = platform::ReadOsRelease();
    const platform::KernelFacts kernel = platform::ReadKernelFacts();
    OSLabel->setText(platform::SystemDisplayName(release, kernel));
    VersionLabel->setText(platform::SystemDisplayVersion(release, kernel));
    OSLabel->setToolTip(OSLabel->text());
    VersionLabel->setToolTip(VersionLabel->text());
}

// The entries are read per language, for example "DE/SupportName" and "DE/SupportLink". There is
// no fallback to EN here: a missing link leaves the bare name, a missing name an empty text.
void AboutDlg::SetSupportLinks()
{
    auto store = platform::OpenRegistryKey(m_values.registryKey);
    const QString name = store->value(m_languageCode + QStringLiteral("/SupportName")).toString();
    const QString link = store->value(m_languageCode + QStringLiteral("/SupportLink")).toString();
    const QString html = SupportLinkHtml(name, link);
    SupportBtn->setText(html);
    // The accessible name is the plain one, so that assistive tools do not get the HTML of the
    // label.
    SupportBtn->setAccessibleName(name);
    // Without a link there is nothing to reach: no stop of Tab.
    SupportBtn->setFocusPolicy(html.startsWith(QLatin1String("<a ")) ? Qt::StrongFocus : Qt::NoFocus);
}

// Prefers the file of the language, such as "Eula_DE.pdf", and otherwise names the English one
// without testing that it exists. OpenLicense makes that test.
QString AboutDlg::LicensePath(const QString& languageCode) const
{
    const QString folder = licenseFolder.isEmpty() ? QCoreApplication::applicationDirPath() : licenseFolder;
    const QString own = folder + QStringLiteral("/Eula_") + languageCode + QStringLiteral(".pdf");
    if (QFileInfo(own).isFile())
        return own;
    return folder + QStringLiteral("/Eula_EN.pdf");
}

// Collects the trouble in one text: the file is missing, or it is there but could not be opened.
// An empty text means success and ends the method silently.
void AboutDlg::OpenLicense()
{
    const QString path = LicensePath(m_languageCode);
    QString problem;
    if (!QFileInfo(path).isFile())
        problem = QCoreApplication::translate("repair::OpenForUser",
                                              "The licence agreement is not in the program's folder:\n%1")
                      .arg(path);
    else if (!OpenForUser(QUrl::fromLocalFile(path)))
        problem = CannotOpenText(QUrl::fromLocalFile(path));
    if (problem.isEmpty())
        return;
    // A callback set by the owner receives the message in place of the modal box.
    if (tellUser)
        tellUser(problem);
    else
        QMessageBox::information(this, windowTitle(), problem);
}

// Presses that no child handles, such as those on title or logo, arrive here and start moving the
// window.
void AboutDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        QWindow* handle = windowHandle();
        // The native handle is null until the window has been created, and startSystemMove returns
        // false where the platform cannot do it. In both cases the press goes on to the normal
        // handling.
        if (handle && handle->startSystemMove())
            return;
    }
    QDialog::mousePressEvent(event);
}

} // namespace repair

#include "moc_AboutDlg.cpp"
