#pragma once
// Page 4 of the main window, Resume Recovery: the scans saved before (the
// scan-information files that the result page saved and the lost-partition
// scan files), each with its name, date, size, source and folder. The user
// adds a file that is not listed, removes a row, and resumes the chosen
// file: its title and version are checked, the connected drives are listed
// afresh and its source is looked for; when the source is there the main
// window loads the file into a result page, else the page says which disk,
// medium or image to attach ("Source Not Found").
//
// The list comes from the user settings store (arrays SaveScanInformation
// and LostVolumeSaveScan); the page never writes them. Only files that pass
// the title, version and file-type checks are listed.
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class CustomHeader;
class MyTreeWidget;
class ProgressDlg;
class QLabel;
class QMovie;
class QPushButton;
class QThreadLoad;
class QTreeWidgetItem;

class ResumeRecoveryWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit ResumeRecoveryWdgt(QWidget* parent = nullptr);
    ~ResumeRecoveryWdgt() override;

    // Row types of the hidden type column.
    static constexpr int kLostVolumeScanRow = 6;
    static constexpr int kScanInfoRow = 7;
    enum Column { kName = 0, kDate, kSize, kType, kPath, kVolume, kFolder, kColumnCount };

    // Fills the list from the settings store (the main window calls it each
    // time it shows the page).
    void LoadSavedScanList();
    void ResetListState();
    bool IsPathListed(const QString& path) const { return m_listedPaths.contains(path); }
    // Called by a scanner that cannot find the source of a saved scan.
    void NotifyHintOfDrive(const QString& hint) { emit HintOfDrive(hint); }

    // Theme operations of the main window.
    void SetButtonTheme();
    void SetPaletteTheme();
    void SetStyleSheetTheme();

    // Where the page hands a resume on (the navigation panel's resume of a
    // scan-information file, and its lost-partition scan page).
    void SetResumeHandler(std::function<void(const QString& path)> resume) { m_resume = std::move(resume); }
    void SetLostVolumeHandler(std::function<void(const QString& path)> open) { m_lostVolume = std::move(open); }
    // Where the resume of a saved scan of a BitLocker volume goes, with the
    // key asked on the page: a password or recovery password (kKeyIsText;
    // empty for a volume that carries a clear key) or the path of a
    // startup-key file (kKeyIsStartupKeyFile).
    static constexpr uint8_t kKeyIsText = 0;
    static constexpr uint8_t kKeyIsStartupKeyFile = 1;
    void SetBitLockerResumeHandler(std::function<void(const QString& path, const QString& key, uint8_t keyKind)> resume)
    {
        m_bitLockerResume = std::move(resume);
    }
    // How Add asks for a file (the open-file dialog unless replaced).
    void SetFileChooser(std::function<QString()> chooser) { m_chooser = std::move(chooser); }
    // Where the page's messages go (message boxes unless replaced): heading
    // and body.
    void SetMessageSink(std::function<void(const QString&, const QString&)> sink) { m_messages = std::move(sink); }
    // Enables or disables the navigation panel's options during a refresh.
    void SetOptionsEnabler(std::function<void(bool)> enable) { m_enableOptions = std::move(enable); }
    // Told when a resume ends because the source is missing (the window
    // brings back the result page it was showing, with its geometry).
    void SetMissingSourceHandler(std::function<void()> handler) { m_missingSource = std::move(handler); }

    // State read by the window, the tests and the gallery.
    QThreadLoad* ConnectedDrivesRefresh() const { return m_refresh; }
    bool ResumePending() const { return m_resumePending; }
    const QString& SelectedPath() const { return m_selectedPath; }
    int SelectedType() const { return m_selectedType; }

    // Widgets (owned through the parent chain).
    QLabel* m_pSpacerLabel = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pDescriptionLabel = nullptr;
    MyTreeWidget* m_pList = nullptr;
    CustomHeader* m_pHeader = nullptr;
    QPushButton* m_pAddButton = nullptr;
    QPushButton* m_pRemoveButton = nullptr;
    QLabel* m_pAnimationLabel = nullptr;
    QLabel* m_pMessageLabel = nullptr;

signals:
    void HintOfDrive(QString hint);

public slots:
    void OnContinue();
    void OnWidgetDisable();
    void OnLoadingDrive();
    void OnMousePressed();
    void OnItemDoubleClicked(QTreeWidgetItem* item, int column);
    void OnRefreshingList();
    void OnRefreshedShow();
    void OnDriveRefreshingStart();
    void OnDriveRefreshingEnd();
    void OnSectionPressed(int index);
    void OnSectionClicked(int index);
    void OnSectionResized(int index, int oldSize, int newSize);
    void OnSaveScanClicked(QTreeWidgetItem* item, int column);
    void OnNotValidFile();
    bool AlreadyAdded(const QString& strImageFileName) const;
    void OnDefault();
    void OnRemove();
    void OnAdd();
    void OnHintForConnectDrive(const QString& strHint);
    QString SizeOfDrive(qlonglong size) const;
    void OnIncompatibleFile();
    void OnDriveRefresh();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildPage();
    void Retranslate();
    void AddRow(const QString& path, int type);
    void FillFromArray(const QString& array, int type);
    bool RefreshRunning() const;
    void StartAnimation(const QString& text);
    void StopAnimation();
    void Message(const QString& title, const QString& heading, const QString& body, bool medium);
    void AskBitLockerKeyAndResume(const QString& path);
    // A saved scan of an encrypted APFS volume: its password is asked again
    // (the file keeps none) and handed to the load like a BitLocker key.
    void AskApfsPasswordAndResume(const QString& path);

    QThreadLoad* m_refresh = nullptr;       // connected drives, before a resume
    QThreadLoad* m_deviceRefresh = nullptr; // on a device change
    int m_selectedType = 0;
    QStringList m_listedPaths;
    QString m_selectedPath;
    bool m_listFilled = false;
    bool m_resumePending = false;
    QLabel* m_pBackgroundLabel = nullptr;
    QMovie* m_pMovie = nullptr;
    QString m_sourceName;
    QString m_dateText;
    ProgressDlg* m_pRefreshDlg = nullptr;

    std::function<void(const QString&)> m_resume;
    std::function<void(const QString&)> m_lostVolume;
    std::function<void(const QString&, const QString&, uint8_t)> m_bitLockerResume;
    std::function<QString()> m_chooser;
    std::function<void(const QString&, const QString&)> m_messages;
    std::function<void(bool)> m_enableOptions;
    std::function<void()> m_missingSource;
};
