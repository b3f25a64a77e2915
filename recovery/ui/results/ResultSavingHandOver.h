#pragma once
// The hand-over of a save from the result page to the saving thread: the
// destination dialog and its checks, the start of the thread, the relay of
// the thread's progress to the progress dialog, the thread's questions
// (a file exists, abort, an error) and the closing message. The thread is
// this object's child: its end drops the answers still pending here, so a
// question the thread waits on ends with the owner.
//
// The marks of the views stay with the page: the thread's requests to grey
// or clear a mark come out as ListMarkAfterSave and DirMarkAfterSave, on the
// thread's wait, and SavingEnded asks the page to clear every mark before
// the closing message shows.
#include "recovery/saving/QSavingFilesThread.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class QDialog;
class QSavingProgress;
class QWidget;
struct DriveNode;

class ResultSavingHandOver : public QObject {
    Q_OBJECT
public:
    // Runs a question dialog modally (a child of the page); false when the
    // page went meanwhile.
    using AlertRunner = std::function<bool(QDialog*)>;

    // page is the parent of the dialogs and the window they are centred on.
    ResultSavingHandOver(QWidget* page, AlertRunner runAlert);
    ~ResultSavingHandOver() override;

    QSavingFilesThread* Thread() const { return m_thread; }
    // The hash list the last finished save wrote (empty: none).
    QString LastHashList() const { return m_lastHashList; }
    // The destination dialog: false when it was cancelled, gave no
    // destination (the user is told) or the page went meanwhile.
    bool AskDestination(QString* destination);
    // Refuse a destination on the scanned source, unwritable or without room
    // (each refusal shows its message).
    bool CheckDestination(const QString& destination, const DriveNode* source, int64_t requiredBytes);
    bool CheckOpticalDestination(const QString& destination, int64_t requiredBytes);
    // Whether the marks cover the whole result (GlobalApp::bSelectionIsAll).
    static void SetWholeResultFlag(int64_t markedBytes);
    // Starts the thread with the application's saving options.
    void Start(const QString& destination, uint32_t files);
    // A new progress dialog (the hash-generation form with hashMode) that
    // the thread's progress signals drive from then on, shown over the page.
    void OpenProgress(bool hashMode);
    void CloseProgress();

signals:
    void ListMarkAfterSave(const SaveTreeUpdate& entry, int setGray);
    void DirMarkAfterSave(ulong id, int setGray, uchar fsCode);
    void SavingEnded();

private:
    void OnProcessStart();
    void OnProcessFinish(bool aborted);
    void SetMainRange(ulong max);
    void StepMain();
    void SetTempRange(ulong max);
    void StepTemp(ulong step);
    void SetTempValue(ulong value);
    void OnUncheckAll(ulong total);
    void OnReportInit(ulong count);
    void OnFileExists(QString* out, const QString& name);
    void OnAbortAsked(const QString& name, int* answer);
    void OnErrorInfo(int* reply, int* forAll, const QString& text);

    QWidget* m_page;
    AlertRunner m_runAlert;
    QSavingFilesThread* m_thread = nullptr; // child of this object
    QPointer<QSavingProgress> m_progress;   // child of the page
    QString m_saveError;
    QString m_lastHashList;
};
