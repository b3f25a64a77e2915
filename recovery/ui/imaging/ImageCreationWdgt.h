#pragma once
// The imaging progress page: while a job runs it shows the source, its
// sector range, the thread's reading text and the destination, with the
// job's progress on the action bar's gauge (through the page's signals);
// when the job ends the page becomes a small Recover From Image page that
// lists the new image and the volumes inside it and makes the clicked row
// the scan source.
#include "recovery/imaging/CreateImageThread.h"

#include <QMainWindow>
#include "recovery/ui/dialogs/DeepScanNotices.h"
#include "recovery/ui/imaging/JobFace.h"

#include <QPointer>
#include <functional>

class CustomHeader;
class ImageDeepScanFrame;
class MyButton;
class MyTreeWidget;
class QLabel;
class QMovie;
class QTreeWidgetItem;

class ImageCreationWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit ImageCreationWdgt(QWidget* parent = nullptr);
    ~ImageCreationWdgt() override;

    // Empties the tree, hides it and the instruction, puts the Deep Scan
    // switch off and hides it.
    void InitPage();
    // Starts imaging the selected drive's range [first, end) into path.
    void StartImaging(const QString& path, const QString& firstSector, const QString& endSector);
    // The face of a running job for path (what StartImaging shows before the
    // thread reports), without starting one.
    void ShowRunningFace(const QString& path);
    // The window's close question: false while a job runs or when the user
    // keeps the program open.
    bool ConfirmExit();
    // The BitLocker check of the selected volume of the image.
    bool ValidateBitLockerVolume();

    // Records the image in the created-image list.
    static void AddImageToList(const QString& path);
    // Lists the image at path with its volumes (the end of a job).
    void ShowCreatedImage(const QString& path);
    // The image check; an accepted image becomes the drive list's one image
    // node, with its volumes for a disk image. False when it was refused.
    bool ValidateImageFile(QWidget* parent, const QString& path);
    void FillImageTree();
    void SetImageSectorRange();

    void ApplyButtonStyle();
    void ApplyPalette();
    void ApplyTreeStyle();

    // Where the page's questions and notices go: the answer (1 yes, 0 no,
    // -1 closed) of a question, nothing for a notice. Boxes by default.
    using Asker = std::function<int(const QString& title, const QString& text)>;
    using Notifier = std::function<void(const QString& title, const QString& text)>;
    void SetAskerForTests(Asker ask) { m_face.SetAsker(std::move(ask)); }
    void SetNotifierForTests(Notifier notify) { m_notify = std::move(notify); }

    // Parts for the window, tests and the gallery.
    QCreateImageThread& Thread() { return m_createImageThread; }
    MyTreeWidget* ImageTree() const { return m_pImageTree; }
    QLabel* Heading() const { return m_pHeadingLabel; }
    QLabel* SavingAtLabel() const { return m_pSavingAtLabel; }
    QLabel* SectorReadLabel() const { return m_pSectorReadLabel; }
    ImageDeepScanFrame* DeepScanFrame() const { return m_pDeepScanFrame; }
    ImageCreatedMessageDlg* EndNotice() const { return m_face.EndNotice(); }
    const QString& ImagePath() const { return m_strImagePath; }
    QLabel* m_pSpacerLabel = nullptr;

signals:
    // The action bar follows the job: running (Stop shown, gauge shown),
    // the gauge's maximum and value, and the end (the round button in its
    // image-scan mode).
    void ImagingRunning(bool running);
    void ProgressMaximum(ulong maximum);
    void ProgressValue(ulong value);
    // Back to the Create Image page.
    void BackRequested();

public slots:
    void OnStop();
    void OnDriveSelection(QTreeWidgetItem* pItem, int nCol);

private slots:
    void OnMousePressed();
    void CreateImageSectorReadForDisk(const QString& strSectorRead, const QString& str);
    void OnCreateImageAbortResult();
    void OnCreateImageSuccessResult();
    void OnCreateImageFailedResult(const QString& reason);
    void CreateImageProgValForDisk(quint32 dwValue);
    void CreateImageMaxProgressForDisk(quint32 dwValue);
    void CreateImageDisplayLableForDisk(const QString& displayLable, qulonglong startSector, qulonglong endSector,
                                        uint nBlockSize);
    void OnBackPage();

protected:
    void changeEvent(QEvent* event) override;

private:
    enum class Ending {
        Success,
        Aborted,
        Failed
    };
    void CreateWidgets();
    void Retranslate();
    void SetBackButtonText();
    void ShowProgressWidgets(bool show);
    void EndJob(Ending ending, const QString& reason);
    void Notify(const QString& title, const QString& text);

    MyButton* m_pBackButton = nullptr;
    QLabel* m_pHeadingLabel = nullptr;
    QLabel* m_pInfoLabel = nullptr;
    QLabel* m_pAnimationLabel = nullptr;
    QLabel* m_pDiskCaptionLabel = nullptr;
    QLabel* m_pDiskNameLabel = nullptr;
    QLabel* m_pStartCaptionLabel = nullptr;
    QLabel* m_pStartValueLabel = nullptr;
    QLabel* m_pEndCaptionLabel = nullptr;
    QLabel* m_pEndValueLabel = nullptr;
    QLabel* m_pSectorReadLabel = nullptr;
    QLabel* m_pSavingAtLabel = nullptr;
    MyTreeWidget* m_pImageTree = nullptr;
    CustomHeader* m_pImageHeader = nullptr;
    ImageDeepScanFrame* m_pDeepScanFrame = nullptr;
    QMovie* m_pAnimation = nullptr;
    QString m_strImagePath;
    QString m_strSelectedImagePath;
    JobFace m_face{this, "ImageCreationWdgt"};
    Notifier m_notify;
    QCreateImageThread m_createImageThread; // last: stopped and joined first
};
