#include "photo_repair/app/PhotoUpdateDownload.h"

#include "photo_repair/app/FormBuilder.h"
#include "photo_repair/app/PhotoRepairState.h"
#include "photo_repair/app/PhotoUpdateOffer.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace fennolite {

namespace {

constexpr UpdateDownloadGeometry kDownloadEN = {{
    {"DownLoadLabel", 150, 58, 311, 25},
    {"DownLoadProgressLabel", 150, 330, 211, 20},
    {"ExeDownLoadProgressBar", 150, 144, 331, 20},
    {"InfoLabel", 150, 96, 331, 31},
    {"OkButton", 406, 330, 71, 26},
    {"label", 0, 0, 491, 371},
    {"RestartLabel", 150, 40, 331, 261},
    {"ThirdPageImageLabel", 10, 10, 161, 380},
    {"TransferRateLabel", 150, 210, 361, 17},
    {"TimeElapsedLabel", 150, 180, 361, 17},
    // Cancel takes the place of OK while the download runs.
    {"CancelButton", 406, 330, 71, 26},
}};

} // namespace

UpdateDownloadGeometry UpdateDownloadGeometryFor(const QString& code)
{
    UpdateDownloadGeometry t = kDownloadEN;
    for (GeoRow& r : t) {
        if (qstrcmp(r.widget, "InfoLabel") != 0)
            continue;
        if (code == QLatin1String("FR"))
            r.h = 45;
        else if (code == QLatin1String("IT"))
            r.h = 40;
    }
    return t;
}

QDownloadApp::QDownloadApp(float scale, const QString& languageCode, QWidget* parent)
    : repair::QDownloadApp(OwnForm{}, 800, parent), m_scale(scale), m_languageCode(languageCode)
{
    InitPictures();
    setObjectName(QStringLiteral("DownloadUpdate"));
    QPalette pal = palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
        pal.setColor(role, QColor(254, 254, 254));
    setPalette(pal);
    auto makeLabel = [this](const char* name, int points) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        if (points > 0)
            l->setFont(FormFont(points));
        return l;
    };
    ThirdPageImageLabel = makeLabel("ThirdPageImageLabel", 9);
    ExeDownLoadProgressBar = new QProgressBar(this);
    ExeDownLoadProgressBar->setObjectName(QStringLiteral("ExeDownLoadProgressBar"));
    ExeDownLoadProgressBar->setFont(FormFont(9));
    ExeDownLoadProgressBar->setValue(0);
    ExeDownLoadProgressBar->setOrientation(Qt::Horizontal);
    InfoLabel = makeLabel("InfoLabel", 9);
    InfoLabel->setWordWrap(true);
    TransferRateLabel = makeLabel("TransferRateLabel", 9);
    TimeElapsedLabel = makeLabel("TimeElapsedLabel", 9);
    DownLoadProgressLabel = makeLabel("DownLoadProgressLabel", 9);
    DownLoadLabel = makeLabel("DownLoadLabel", 0);
    DownLoadLabel->setFont(FormFont(0));
    label = makeLabel("label", 0);
    label->setPixmap(QPixmap(UpdatePicture(scale)));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Scaled to its label: from 1.5 on, the 144-DPI picture would leave
    // the larger dialogs partly bare.
    label->setScaledContents(true);
    RestartLabel = makeLabel("RestartLabel", 0);
    RestartLabel->setFont(FormFont(0));
    RestartLabel->setWordWrap(true);
    OkButton = new QPushButton(this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setFont(FormFont(9));
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setFont(FormFont(9));
    label->lower(); // the picture is the dialog's background
    ThirdPageImageLabel->lower();

    // The window's edge, over everything and never in the way of the mouse.
    m_edge = new QFrame(this);
    m_edge->setObjectName(QStringLiteral("DialogEdge"));
    m_edge->setStyleSheet(QStringLiteral("QFrame#DialogEdge{border:1px solid #969696;background:transparent;}"));
    m_edge->setAttribute(Qt::WA_TransparentForMouseEvents);

    RetranslateUi();
    ApplyGeometry();
    RestartLabel->hide();
    OkButton->hide();
    connect(CancelButton, &QPushButton::clicked, this, &repair::QDownloadApp::cancelRequested);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    OnProgress(0, 0);
}

void QDownloadApp::RetranslateUi()
{
    setWindowTitle(tr("Update"));
    DownLoadLabel->setText(QStringLiteral("<span style=\"font-size:13pt; font-weight:600;\">%1</span>")
                               .arg(tr("Downloading Files").toHtmlEscaped()));
    DownLoadProgressLabel->setText(tr("Downloading under progress..."));
    InfoLabel->setText(tr("The update is checked for its signature before it is installed."));
    const QString product = tr("Veltran Fennolite ").toHtmlEscaped();
    RestartLabel->setText(
        QStringLiteral("<p style=\"font-size:10pt\"><b>%1</b></p><p style=\"font-size:10pt\">%2</p>"
                       "<p style=\"font-size:10pt\">%3%4%5%6.</p>")
            .arg(tr("Update successfully installed").toHtmlEscaped(),
                 tr("Update of Veltran Fennolite  downloaded and installed successfully.").toHtmlEscaped(),
                 tr("Click on OK and restart ").toHtmlEscaped(), product, tr(" to run updated ").toHtmlEscaped(),
                 product));
    OkButton->setText(tr("OK"));
    CancelButton->setText(tr("Cancel"));
    OkButton->setAccessibleName(OkButton->text());
    CancelButton->setAccessibleName(CancelButton->text());
    ExeDownLoadProgressBar->setAccessibleName(tr("Download progress"));
}

void QDownloadApp::ApplyGeometry()
{
    const QSize size(Scale(kUpdateDownloadWidth, m_scale), Scale(kUpdateDownloadHeight, m_scale));
    setFixedSize(size);
    for (const GeoRow& row : UpdateDownloadGeometryFor(m_languageCode)) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(row.widget));
        // The pictures' rectangles reach past the window: kept inside it.
        const QRect r = ScaleRect(row, m_scale).intersected(QRect(QPoint(0, 0), size));
        w->setGeometry(r);
        w->setFixedSize(r.size());
    }
    m_edge->setGeometry(QRect(QPoint(0, 0), size));
    m_edge->raise();
}

void QDownloadApp::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_languageCode = CurrentLanguageCode();
        RetranslateUi();
        ApplyGeometry();
    }
    repair::QDownloadApp::changeEvent(event);
}

void UsePhotoUpdateDialogs(repair::UpdateFlow& flow, float scale)
{
    flow.SetStripWidth(800);
    flow.makeOffer = [scale](const update::UpdateFindings& findings, QWidget* parent) {
        return new QShowUpdate(findings, scale, CurrentLanguageCode(), parent);
    };
    flow.makeDownload = [scale](QWidget* parent) { return new QDownloadApp(scale, CurrentLanguageCode(), parent); };
}

} // namespace fennolite

#include "moc_PhotoUpdateDownload.cpp"
