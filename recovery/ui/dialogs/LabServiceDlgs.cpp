/*
 * Builds the lab service offers, picks their wording and opens them. Each non-partner constructor
 * makes its widgets first, then fills in text, applies the layout table, styles the widgets and
 * finishes the frame; the partner constructors start from widgets their base class has already
 * made. The service line starts with a built-in value and is replaced by SetServiceText from
 * stored settings. The two openers choose the edition from gApp.bPartnerBuild and centre the
 * dialog on its owner before showing it.
 */
#include "recovery/ui/dialogs/LabServiceDlgs.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/LabDialogTables.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// Picks the first source that applies: a stored text, then the sentence with a call line, then the
// bare sentence. With an empty text and a call of "555", the result is the sentence, a space, a
// line break and "Call Us: 555".
QString ServiceText(const QString& text, const QString& call, const QString& sentence, const QString& callUs)
{
    // A stored text is used whole. The call number is not added to it, so a text that should show
    // a number has to contain it.
    if (!text.isEmpty())
        return text;
    if (!call.isEmpty())
        return sentence + QStringLiteral(" \n") + callUs + call;
    return sentence;
}

} // namespace

QString LabServiceText(const QString& text, const QString& call)
{
    // The sentence is looked up in the translation context of LabServiceDlg, where RetranslateForm
    // uses the same literal. Both must stay identical to share one translation.
    return ServiceText(text, call, LabServiceDlg::tr("In these cases, we recommend Veltran Lab Services."),
                       LabServiceDlg::tr("Call Us: "));
}

QString LabServiceTextForRAID(const QString& text, const QString& call)
{
    return ServiceText(text, call,
                       LabServiceDlgForRAID::tr("Veltran offers expert RAID data recovery services from its own data "
                                                "recovery lab in India Click below to find out more."),
                       LabServiceDlgForRAID::tr("Call Us: "));
}

// ---- LabServiceDlg -------------------------------------------------------------------------

LabServiceDlg::LabServiceDlg(int pageId, QWidget* parent) : LabDialogFrame(pageId, &LabTables::kLabServiceTable, parent)
{
    setObjectName(QStringLiteral("LabServiceDlg"));
    // show() still returns at once with this modality, but the application's other windows take no
    // input while the dialog is open.
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(254, 254, 254, 254));
    m_pBackgroundFrame->setFont(QFont(QStringLiteral("Helvetica Neue")));
    PixmapLabel = MakeLabel("PixmapLabel", 12, false);
    label_Msg = MakeLabel("label_Msg", 10, true);
    label_Msg->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ServiceCountryLabel = MakeLabel("ServiceCountryLabel", 10, true, QFont::Bold);
    ServiceCountryLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GoToLabButton = MakeButton("GoToLabButton", 10);
    CancelButton = MakeButton("CancelButton", 10);
    // Cancel ends the dialog through accept(), so its result code is Accepted. No opener here
    // reads that code.
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::accept);
    // raise() lifts the title strip above the siblings that exist now; a sibling created after
    // this line would stack above it again.
    m_pTitleLabel->raise();

    // All widgets have to exist by now: RetranslateForm and SetServiceText dereference the member
    // pointers, which are null until MakeLabel and MakeButton have run.
    RetranslateUi();
    ApplyLanguageGeometry();
    for (QLabel* l : {PixmapLabel, ServiceCountryLabel, label_Msg, m_pTitleLabel})
        l->setAttribute(Qt::WA_TranslucentBackground);
    SetToolWindowFlags();
    SetupLabTitle(true);
    m_pBackgroundFrame->setStyleSheet(DialogTheme::BackgroundSheet(pageId));
    m_pTitleLabel->setStyleSheet(DialogTheme::BackgroundSheet(pageId));
    GoToLabButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    PixmapLabel->setPixmap(QPixmap(QString::fromLatin1(kLabPicture)));
    CancelButton->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    connect(GoToLabButton, &QPushButton::clicked, this, &LabServiceDlg::GoToLabServices);
    SetKeyButtons({CancelButton}, {GoToLabButton, CancelButton}, {CancelButton});
    ApplyPalette();
    FinishLabFrame();
}

void LabServiceDlg::RetranslateForm()
{
    label_Msg->setText(tr("Our software can recover your data in most cases. However, sometimes the software cannot "
                          "function properly due to hardware failure. Or, you might prefer an expert to recover your "
                          "data."));
    // A starting value without a call line. SetServiceText writes the same label, so it has to run
    // after this method or the stored text would be lost.
    ServiceCountryLabel->setText(tr("In these cases, we recommend Veltran Lab Services."));
    GoToLabButton->setText(tr("Go to Lab Services"));
    CancelButton->setText(tr("Cancel"));
}

void LabServiceDlg::ApplyPalette()
{
    SetWindowTextGrey({label_Msg, ServiceCountryLabel}, LabTextGrey());
}

void LabServiceDlg::SetServiceText()
{
    // Both settings are read on every call, even when the stored text makes the number irrelevant.
    ServiceCountryLabel->setText(LabServiceText(ReadLanguageSetting(QStringLiteral("LabServiceText")),
                                                ReadLanguageSetting(QStringLiteral("LabServiceCall"))));
}

void LabServiceDlg::GoToLabServices()
{
    OpenLink("LabServiceLink");
}

// ---- LabServiceDlgQuenley --------------------------------------------------------------------

LabServiceDlgQuenley::LabServiceDlgQuenley(int pageId, QWidget* parent)
    : LabServiceDlgQuenley(pageId, &LabTables::kLabServiceQuenleyTable, parent)
{}

// Takes the table as a parameter so that the RAID edition can reuse this whole construction with
// its own layout. Virtual calls made while it runs stop at this class and do not reach overrides
// in a derived one.
LabServiceDlgQuenley::LabServiceDlgQuenley(int pageId, const DialogGeometry::DialogLayout* table, QWidget* parent)
    : LabPartnerDialog(pageId, table, true, parent)
{
    setObjectName(QStringLiteral("LabServiceDlgQuenley"));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(254, 254, 254, 254));
    PixmapLabel->setPixmap(QPixmap(QString::fromLatin1(kLabPicture)));
    FinishPartner(true, DialogTheme::BackgroundSheet(pageId));
}

void LabServiceDlgQuenley::RetranslateForm()
{
    // The text is rich text, and its markup is part of the key used to find the translation. A
    // translation must carry its own tags to keep the paragraphs and the bold sentence.
    RetranslatePartner(tr("<html><head/><body><p>In many cases, our software can help you recover your photos, videos "
                          "and other types of files. However, when the storage media is damaged, our laboratory "
                          "services can help. </p><p><span style=\" font-weight:600;\">Quenley Data Recovery offers "
                          "in-lab services in our state-of-the-art clean rooms. </span></p></body></html>"));
}

void LabServiceDlgQuenley::ApplyPalette()
{
    SetWindowTextGrey({TopDescLabel, FreeConsultNoLabel, LeftWebRequestLabel, RightWebRequestLabel, CallUsNoLabel},
                      LabTextGrey());
}

LabServiceDlgForRAIDQuenley::LabServiceDlgForRAIDQuenley(int pageId, QWidget* parent)
    : LabServiceDlgQuenley(pageId, &LabTables::kLabServiceForRAIDQuenleyTable, parent)
{
    // The base constructor has finished by now, so these lines replace the name, modality and
    // palette it set. Moving such settings into the base would change the other partner dialog
    // too.
    setObjectName(QStringLiteral("LabServiceDlgForRAIDQuenley"));
    // This does not make the offer modeless: RunRaidLabServices opens it with exec(), which makes
    // it modal while it runs.
    setWindowModality(Qt::NonModal);
    SetFormPalette(this, QColor(250, 250, 250, 254));
    m_pBackgroundFrame->setFrameShape(QFrame::Box);
    TopDescLabel->setFont(QFont(QStringLiteral("Roboto"), 10));
}

// ---- LabServiceDlgForRAID ---------------------------------------------------------------------

LabServiceDlgForRAID::LabServiceDlgForRAID(int pageId, QWidget* parent)
    : LabDialogFrame(pageId, &LabTables::kLabServiceForRAIDTable, parent)
{
    setObjectName(QStringLiteral("LabServiceDlgForRAID"));
    SetFormPalette(this, QColor(250, 250, 250, 254));
    m_pBackgroundFrame->setFrameShape(QFrame::Box);
    m_pTitleLabel->setFont(QFont(QStringLiteral("Roboto"), 9));
    SetTitleKey("LabTitleForRAID");
    CancelButton = MakeButton("CancelButton", 10);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::accept);
    TopDescLabel = MakeLabel("TopDescLabel", 10, true);
    GoToLabButton = MakeButton("GoToLabButton", 10);
    PixmapLabel = MakeLabel("PixmapLabel", 12, false);
    ServiceCountryLabel = MakeLabel("ServiceCountryLabel", 10, true, QFont::Bold);
    m_pTitleLabel->raise();

    RetranslateUi();
    ApplyLanguageGeometry();
    for (QLabel* l : {PixmapLabel, ServiceCountryLabel, TopDescLabel, m_pTitleLabel})
        l->setAttribute(Qt::WA_TranslucentBackground);
    SetToolWindowFlags();
    SetupLabTitle(false);
    m_pBackgroundFrame->setStyleSheet(DialogTheme::BackgroundSheet(pageId));
    m_pTitleLabel->setStyleSheet(DialogTheme::BackgroundSheet(pageId));
    GoToLabButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    PixmapLabel->setPixmap(QPixmap(QString::fromLatin1(kLabPicture)));
    CancelButton->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    // The greys are set once here, as this class has no ApplyPalette of its own for an opener to
    // call.
    SetWindowTextGrey({ServiceCountryLabel, TopDescLabel, PixmapLabel}, LabTextGrey());
    connect(GoToLabButton, &QPushButton::clicked, this, &LabServiceDlgForRAID::GoToLabServices);
    SetKeyButtons({CancelButton}, {GoToLabButton, CancelButton}, {CancelButton});
    FinishLabFrame();
}

void LabServiceDlgForRAID::RetranslateForm()
{
    CancelButton->setText(tr("Cancel"));
    TopDescLabel->setText(tr("If your data cannot be recovered with our software due to internal damage to one or "
                             "more drives, or if you prefer to seek professional help, you can trust our data "
                             "recovery experts."));
    GoToLabButton->setText(tr("Go to Lab Service"));
    // Unlike LabServiceDlg, no default sentence is set here. The label stays empty until
    // SetServiceText fills it, and the built-in RAID sentence comes from there.
    ServiceCountryLabel->clear();
}

void LabServiceDlgForRAID::SetServiceText()
{
    // The RAID offer has its own setting keys, so a text or number stored for the plain offer does
    // not show up here.
    ServiceCountryLabel->setText(LabServiceTextForRAID(ReadLanguageSetting(QStringLiteral("LabServiceTextForRAID")),
                                                       ReadLanguageSetting(QStringLiteral("LabServiceCallForRAID"))));
}

void LabServiceDlgForRAID::GoToLabServices()
{
    OpenLink("LabServiceLinkForRAID");
}

// ---- Openers -------------------------------------------------------------------------------------

LabDialogFrame* ShowLabServices(QWidget* window)
{
    const int pageId = PageTheme::CurrentPageId();
    LabDialogFrame* dialog = nullptr;
    if (gApp.bPartnerBuild) {
        auto* twin = new LabServiceDlgQuenley(pageId, window);
        // Centring comes after construction because it depends on the dialog's size, which the
        // constructor sets from the layout table.
        CenterWidgetInRect(twin, OwnerGeometry(window));
        // Called through the concrete pointer, since each of the two classes declares its own
        // ApplyPalette; hence the separate variables before the assignment to the shared base
        // pointer.
        twin->ApplyPalette();
        dialog = twin;
    } else {
        auto* normal = new LabServiceDlg(pageId, window);
        CenterWidgetInRect(normal, OwnerGeometry(window));
        normal->ApplyPalette();
        dialog = normal;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose); // nothing keeps it once it is closed
    dialog->show();
    // The pointer is good only until the user closes the dialog, which then deletes itself. A
    // caller that keeps it longer needs a guarded pointer such as QPointer.
    return dialog;
}

void RunRaidLabServices(QWidget* dialog)
{
    const int pageId = PageTheme::CurrentPageId();
    // The two classes are not derived from each other, so the conditional has no common pointer
    // type by itself. Casting one branch to LabDialogFrame lets the other convert to it.
    LabDialogFrame* offer = gApp.bPartnerBuild
                                ? static_cast<LabDialogFrame*>(new LabServiceDlgForRAIDQuenley(pageId, dialog))
                                : new LabServiceDlgForRAID(pageId, dialog);
    CenterWidgetInRect(offer, OwnerGeometry(dialog));
    // Blocks in a nested event loop until the offer is closed, so the caller continues only after
    // that. The result code is dropped.
    offer->exec();
}

#include "moc_LabServiceDlgs.cpp"
