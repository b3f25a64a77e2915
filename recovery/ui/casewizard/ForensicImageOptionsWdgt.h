#pragma once
// "New Case Options", the wizard's second page: the image type (EWF or raw),
// the compression, one file or fragments of a size, the hash algorithm, the
// verification, the case name and the destination folder. "Next" checks
// them and stores them in the case record; Back releases the record. The
// checks refuse a case name that could leave the folder or carries control
// characters, a destination on the evidence's own devices, a destination
// that holds a file of the case already and one without room for it.
#include <QMainWindow>
#include <functional>

class MyButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ForensicImageOptionsWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit ForensicImageOptionsWdgt(QWidget* parent = nullptr);
    ~ForensicImageOptionsWdgt() override;

    void ResetOptions();
    // The checks; on success the options go into GlobalApp::pCaseRecord.
    bool ValidateOptions();

    void ApplyPalette();
    void ApplyButtonStyle();
    void ApplyLineEditStyle();

    // Seams: the folder chooser (the chosen folder, empty when cancelled)
    // and the warnings (heading, message); dialogs by default.
    using FolderChooser = std::function<QString()>;
    using Notifier = std::function<void(const QString& heading, const QString& message)>;
    void SetFolderChooserForTests(FolderChooser choose) { m_choose = std::move(choose); }
    void SetNotifierForTests(Notifier notify) { m_notify = std::move(notify); }

    // Parts for tests and the gallery.
    QComboBox* ImageTypeBox() const { return m_pImageType; }
    QComboBox* CompressionBox() const { return m_pCompression; }
    QComboBox* HashBox() const { return m_pHash; }
    QRadioButton* SingleButton() const { return m_pSingle; }
    QRadioButton* FragmentButton() const { return m_pFragment; }
    QLineEdit* FragmentSizeEdit() const { return m_pFragmentSize; }
    QCheckBox* VerifyBox() const { return m_pVerify; }
    QLineEdit* CaseNameEdit() const { return m_pCaseName; }
    QLineEdit* DestinationEdit() const { return m_pDestination; }
    MyButton* BackButton() const { return m_pBackButton; }
    QLabel* m_pSpacerLabel = nullptr;

    // The hash code of each position of the hash list.
    static int HashCodeAt(int index);

signals:
    // Back to the evidence page (the record is released already).
    void BackRequested();

public slots:
    void OnBackPage();
    void OnBrowseFolder();
    void OnSingleFileRadioClicked();
    void OnFragmentFileRadioClicked();
    void OnSelectImageTypeChanged(int index);

private slots:
    void OnMousePressed();

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateWidgets();
    void Retranslate();
    void ApplyGeometry();
    void StoreOptions();
    void StoreVerifySetting();
    void Warn(const QString& heading, const QString& message);

    QFrame* m_pFrame = nullptr;
    QFrame* m_pOptionFrame = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    MyButton* m_pBackButton = nullptr;
    QLabel* m_pImageTypeLabel = nullptr;
    QComboBox* m_pImageType = nullptr;
    QLabel* m_pImageTypeDesc = nullptr;
    QLabel* m_pCompressionLabel = nullptr;
    QComboBox* m_pCompression = nullptr;
    QLabel* m_pCompressionDesc = nullptr;
    QLabel* m_pFragmentTypeLabel = nullptr;
    QRadioButton* m_pSingle = nullptr;
    QRadioButton* m_pFragment = nullptr;
    QLabel* m_pFragmentSizeLabel = nullptr;
    QLineEdit* m_pFragmentSize = nullptr;
    QLabel* m_pFragmentUnit = nullptr;
    QLabel* m_pHashLabel = nullptr;
    QComboBox* m_pHash = nullptr;
    QLabel* m_pHashDesc = nullptr;
    QCheckBox* m_pVerify = nullptr;
    QLabel* m_pLines[4] = {};
    QLabel* m_pCaseNameLabel = nullptr;
    QLineEdit* m_pCaseName = nullptr;
    QLabel* m_pCaseNameDesc = nullptr;
    QLabel* m_pDestinationLabel = nullptr;
    QLineEdit* m_pDestination = nullptr;
    QPushButton* m_pBrowse = nullptr;
    FolderChooser m_choose;
    Notifier m_notify;
};
