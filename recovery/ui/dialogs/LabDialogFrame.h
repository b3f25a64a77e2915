#pragma once
// The frame every lab-service dialog shares: a frameless tool window dragged
// by its top strip, the title of the interface language from the product
// store (fallback "Veltran Laboratory Services"), the theme's sheets, the
// per-language layout table at the UI scale factor, Escape ignored, and the
// texts, title, layout and language values read again on a language change.
//
// Titles, phone numbers and links are read from the product store (the
// installer's defaults, seeded into the user's copy of the key); the program
// writes only the two do-not-show switches there. A link opens only when it
// is an http or https address: the store is a file the user can edit, and
// any other scheme (file:, javascript:, a bare path) opens nothing.
#include "recovery/ui/dialogs/FramelessDialog.h"

#include <functional>

class QCheckBox;
class QPushButton;
class QUrl;

// The value of "<LANG>/<key>" in the product store (LANG: "EN", "DE", ...
// by the interface language); empty when missing or when no store is set.
QString ReadLanguageSetting(const QString& key);
// The lab dialogs' large picture.
inline const char kLabPicture[] = ":/images/Resources/img_BigLabService.png";
// The rectangle of the window that holds widget (for centring), or an empty one.
QRect OwnerGeometry(QWidget* widget);
// A value of the product store that is not per language (bool switches).
bool ReadProductSwitch(const QString& key);
// Writes a switch into the user's copy of the product store.
bool WriteProductSwitch(const QString& key, bool value);

// How a lab link is opened once it passed the scheme check; tests and the
// result page may replace it (default: the desktop's URL handler).
using LabUrlOpener = std::function<bool(const QUrl&)>;

// ReadLanguageSetting of the key, parsed tolerantly; opened when it is a web
// address with a host. Returns whether it was handed on.
bool OpenLanguageLink(const QString& key, const LabUrlOpener& opener = LabUrlOpener());

class LabDialogFrame : public FramelessDialog {
    Q_OBJECT
public:
    void SetUrlOpener(LabUrlOpener opener) { m_urlOpener = std::move(opener); }

protected:
    LabDialogFrame(int pageId, const DialogGeometry::DialogLayout* table, QWidget* parent);

    // The title key ("LabTitle", the RAID dialog "LabTitleForRAID") and
    // whether the title text's 30-unit height follows the scale factor.
    void SetTitleKey(const char* key) { m_titleKey = key; }
    QString LabTitleText() const;
    // Builds the title text in the strip (after the layout).
    void SetupLabTitle(bool scaledHeight);
    // The frame's last step: window title, translucency and the border sheet.
    void FinishLabFrame();
    // Window flags of a tool window without frame.
    void SetToolWindowFlags();
    bool OpenLink(const char* key) const { return OpenLanguageLink(QLatin1String(key), m_urlOpener); }

    // The form's texts; then the title and the dialog's own language values.
    virtual void RetranslateForm() = 0;
    virtual void ReadLanguageValues() {}
    void RetranslateUi() final;

    // Pieces of the forms.
    QLabel* MakeLabel(const char* name, int points, bool wrap, int weight = -1);
    QPushButton* MakeButton(const char* name, int points);

public:
    // Text colour of the labels set by palette: white under Dark and Vibrant, else black.
    static int LabTextGrey();
    static void SetWindowTextGrey(const QList<QWidget*>& widgets, int grey);
    // "Do not show this message again" under the theme (empty under no theme).
    static QString CheckBoxSheet();
    // The flat background of the scan result page under Vibrant, else the theme's.
    static QString ResultPageBackgroundSheet();

private:
    const char* m_titleKey = "LabTitle";
    LabUrlOpener m_urlOpener;
};
