/*
 * Shows messages in the preview pane and guards the archive tree's keys. The Show methods all go
 * through SetMessage, which sets the fonts and texts, clears the tooltip and changes the picture
 * only if it is given one. ApplySizes fixes the label sizes in the constructor and again on a
 * language change, because the text width depends on the language. The theme, the scale and the
 * busy flags come from shared program state.
 */
#include "recovery/ui/widgets/PreviewLabel.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/widgets/MenuTables.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <climits>

using namespace MenuTables;

namespace {

QFont Roboto(int points)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPointSize(points);
    return font;
}

void SetTextColour(QLabel* label)
{
    const QColor colour = gApp.nThemeCode == 2 || gApp.nThemeCode == 3 ? QColor(Qt::white) : QColor(Qt::black);
    QPalette palette = label->palette();
    // The colour is set for all three groups, so the text looks the same when the window is
    // inactive or the label disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, colour);
    label->setPalette(palette);
}

// text, cut at its end with an ellipsis when it would not fit box wrapped
// at words in font.
QString FitWrapped(const QString& text, const QFont& font, const QSize& box)
{
    const QFontMetrics metrics(font);
    const auto fits = [&](const QString& t) {
        // The practically unlimited height lets the text wrap as far down as it needs; only the
        // resulting height is compared with the box.
        return metrics.boundingRect(QRect(0, 0, box.width(), INT_MAX), Qt::TextWordWrap, t).height() <= box.height();
    };
    if (fits(text))
        return text;
    const QChar ellipsis(0x2026);
    // The whole text is known not to fit, so the search starts one character shorter. For 10
    // characters where 6 fit, it tries 5, 7 and 6 and ends with lo at 6.
    int lo = 0, hi = text.size() - 1; // the longest start that fits with the ellipsis
    while (lo < hi) {
        // Rounding up is needed for the loop to end: with lo 5 and hi 6, rounding down would try 5
        // again and again.
        const int mid = (lo + hi + 1) / 2;
        if (fits(text.left(mid) + ellipsis))
            lo = mid;
        else
            hi = mid - 1;
    }
    // If not even one character fits, lo stays 0 and the result is the ellipsis alone.
    return text.left(lo) + ellipsis;
}

bool WideTextLanguage()
{
    using namespace DialogGeometry;
    // The language codes are combined as bits, so one mask tests for all six.
    constexpr uint16_t wide = German | French | Italian | Spanish | Chinese | Korean;
    return (CurrentInterfaceLanguage() & wide) != 0;
}

} // namespace

CustomPreviewLabel::CustomPreviewLabel(QWidget* parent)
    : QLabel(parent), m_picture(new QLabel(this)), m_title(new QLabel(this)), m_text(new QLabel(this)),
      m_frame(new QFrame(this))
{
    m_picture->setScaledContents(true);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_title->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setWordWrap(true);
    for (QLabel* label : {m_picture, m_title, m_text}) {
        label->setAttribute(Qt::WA_TranslucentBackground);
        SetTextColour(label);
        label->hide();
    }
    setAttribute(Qt::WA_TranslucentBackground);
    setScaledContents(false);
    m_frame->setFrameShape(QFrame::NoFrame);
    m_frame->setStyleSheet(QStringLiteral("background:transparent;"));

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->addWidget(m_title);
    texts->addWidget(m_text);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_picture);
    row->addSpacing(ScaledPixels(20));
    row->addLayout(texts);
    auto* grid = new QGridLayout(this);
    grid->addLayout(row, 1, 1);
    // The empty outer rows and columns share the spare space equally, which keeps the message in
    // the middle cell centred.
    for (int i : {0, 2}) {
        grid->setRowStretch(i, 1);
        grid->setColumnStretch(i, 1);
    }
    ApplySizes();
}

void CustomPreviewLabel::ApplySizes()
{
    // The members keep unscaled sizes; the scale is applied only as the labels are sized.
    m_pictureWidth = m_pictureHeight = kPreviewPictureSize;
    m_titleWidth = m_textWidth = WideTextLanguage() ? kPreviewTextWidthWide : kPreviewTextWidth;
    m_titleHeight = m_textHeight = kPreviewTextHeight;
    m_picture->setFixedSize(ScaledPixels(m_pictureWidth), ScaledPixels(m_pictureHeight));
    m_title->setFixedSize(ScaledPixels(m_titleWidth), ScaledPixels(m_titleHeight));
    m_text->setFixedSize(ScaledPixels(m_textWidth), ScaledPixels(m_textHeight));
}

void CustomPreviewLabel::SetMessage(const char* picture, const QString& title, const QString& text)
{
    // Without a picture name, or under an unknown theme, both the picture and its stored path stay
    // as they were.
    if (picture) {
        if (const char* folder = PreviewFolder(gApp.nThemeCode)) {
            m_picturePath = QLatin1String(folder) + QLatin1String(picture);
            m_picture->setPixmap(QPixmap(m_picturePath));
        }
    }
    m_title->setFont(Roboto(kPreviewTitlePoints));
    m_title->setText(title);
    m_text->setFont(Roboto(kPreviewTextPoints));
    m_text->setText(text);
    // Clears the reason left by ShowPlayerMissing, which would otherwise still show over a later
    // message.
    m_text->setToolTip(QString());
}

void CustomPreviewLabel::ShowLoading()
{
    SetMessage(nullptr, tr("Loading Preview"), tr("Please Wait..."));
}

void CustomPreviewLabel::ShowNoPreview()
{
    SetMessage("NoPreview.png", tr("No Preview"), tr("No preview as file is severely damaged"));
}

void CustomPreviewLabel::ShowPreviewNotSupported()
{
    SetMessage("NoPreviewSupport.png", tr("Preview Not Supported"), tr("Save the file to view its contents"));
}

void CustomPreviewLabel::ShowPlayerMissing(const QString& why)
{
    // The reason names files and may not fit the text's box: the tooltip
    // holds it whole.
    SetMessage("NoPreviewSupport.png", tr("Player Not Available"), tr("The media player could not be opened: %1").arg(why));
    // Must follow SetMessage, which sets the text and the font measured here. The label's size is
    // already fixed by ApplySizes, so it is valid even before the pane is laid out.
    m_text->setText(FitWrapped(m_text->text(), m_text->font(), m_text->size()));
    m_text->setToolTip(why);
}

void CustomPreviewLabel::changeEvent(QEvent* event)
{
    // A change from English to German, for example, widens the title and text from 256 to 350
    // before scaling.
    if (event->type() == QEvent::LanguageChange)
        ApplySizes();
    QLabel::changeEvent(event);
}

MyZipTreeWidget::MyZipTreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    setAccessibleName(tr("Archive contents"));
}

void MyZipTreeWidget::keyPressEvent(QKeyEvent* event)
{
    if (gApp.bResultPageBusy || gApp.bPreviewBusy || gApp.bCheckingItems) {
        // An ignored key goes on to the parent widget, and the tree's selection and current entry
        // stay unchanged by it.
        event->ignore();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

#include "moc_PreviewLabel.cpp"
