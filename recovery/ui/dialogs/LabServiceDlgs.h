#pragma once
// The lab-service offers: "Go to Lab Services" of the main window and the
// result page (LabServiceDlg, shown without waiting), and that of the RAID
// search when it finds nothing (LabServiceDlgForRAID, run modally); each with
// its partner edition, built instead when GlobalApp::bPartnerBuild is set.
// The service text comes from the product store of the interface language,
// else a built-in sentence with the call line when a number is stored.
#include "recovery/ui/dialogs/LabConsultDlgs.h"

class LabServiceDlg : public LabDialogFrame {
    Q_OBJECT
public:
    LabServiceDlg(int pageId, QWidget* parent = nullptr);

    // The text colours of the theme (the openers call it after building).
    void ApplyPalette();
    // "LabServiceText", else the recommendation (and "Call Us: " with "LabServiceCall").
    void SetServiceText();

    QLabel* PixmapLabel = nullptr;
    QLabel* label_Msg = nullptr;
    QLabel* ServiceCountryLabel = nullptr;
    QPushButton* GoToLabButton = nullptr;
    QPushButton* CancelButton = nullptr;

public slots:
    void GoToLabServices();

protected:
    void RetranslateForm() override;
    void ReadLanguageValues() override { SetServiceText(); }
};

class LabServiceDlgQuenley : public LabPartnerDialog {
    Q_OBJECT
public:
    LabServiceDlgQuenley(int pageId, QWidget* parent = nullptr);
    void ApplyPalette();

protected:
    LabServiceDlgQuenley(int pageId, const DialogGeometry::DialogLayout* table, QWidget* parent);
    void RetranslateForm() override;
};

class LabServiceDlgForRAID : public LabDialogFrame {
    Q_OBJECT
public:
    LabServiceDlgForRAID(int pageId, QWidget* parent = nullptr);

    // "LabServiceTextForRAID", else the RAID sentence (and "LabServiceCallForRAID").
    void SetServiceText();

    QPushButton* CancelButton = nullptr;
    QLabel* TopDescLabel = nullptr;
    QPushButton* GoToLabButton = nullptr;
    QLabel* PixmapLabel = nullptr;
    QLabel* ServiceCountryLabel = nullptr;

public slots:
    void GoToLabServices();

protected:
    void RetranslateForm() override;
    void ReadLanguageValues() override { SetServiceText(); }
};

class LabServiceDlgForRAIDQuenley : public LabServiceDlgQuenley {
    Q_OBJECT
public:
    LabServiceDlgForRAIDQuenley(int pageId, QWidget* parent = nullptr);
};

// The two service texts, as SetServiceText builds them from the stored values.
QString LabServiceText(const QString& text, const QString& call);
QString LabServiceTextForRAID(const QString& text, const QString& call);

// The openers: centred on the window; the first shows and returns at once,
// the RAID one runs modally.
LabDialogFrame* ShowLabServices(QWidget* window);
void RunRaidLabServices(QWidget* dialog);
