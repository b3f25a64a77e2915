#pragma once
// The hash result page (page 21): runs the hash worker over the paths chosen
// on the Create Hash page, lists one row per hashed file with the values of
// the first two chosen algorithms (a file that cannot be read gets an
// "unreadable" row, never a digest), shows the details of the clicked row,
// and saves the values as an HTML list and as one log beside each file.
// The page keeps one record per file of the run for the exports; Back and
// close free them, never while the worker or the log writer runs.
#include "recovery/forensic/HtmlFileList.h"
#include "recovery/forensic/ThreadForensicHash.h"
#include "recovery/forensic/ThreadHashResultSave.h"
#include "recovery/ui/forensic/ForensicPageParts.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class CustomHeader;
class ElidedLabel;
class HashSaveConfirmDlg;
class MyButton;
class MyTreeWidget;
class QFrame;
class QLabel;
class QTableWidget;
class QTreeWidgetItem;

// One hashed file of the current run.
struct HashResultRecord {
    quint32 fileId = 0;
    QString path;        // as the worker sent it
    QString displayPath; // "This PC" + "/" + path
    QStringList digests; // by position in the run's algorithm list ("" until it arrives)
    QString unreadable;  // why the file could not be read; empty when it was
};

class ForensicHashResultWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit ForensicHashResultWdgt(QWidget* parent = nullptr);
    ~ForensicHashResultWdgt() override;

    // Where StartHashing takes the chosen paths (the Create Hash page's list).
    void SetPathSource(std::function<QStringList()> source) { m_pathSource = std::move(source); }
    // Starts a run on the chosen paths; nothing without paths or while busy.
    void StartHashing();
    // Empties the result tree and the details table.
    void ClearResults();
    // The window's close question: false while busy or when the user stays;
    // true (the records freed) when the program may end.
    bool ConfirmExit();
    // The action bar's Save: the save-hash options dialog when rows exist.
    void OnSaveHashList();
    void SaveHashListAs();
    // Frees every record of the run (the rows stay).
    void FreeHashResults();
    // The run's records as the exports take them, in the order they came.
    QVector<forensic::HashedFile> HashedFiles() const;
    int RecordCount() const { return int(m_records.size()); }
    // True while the worker or the log writer runs.
    bool Busy() const;

    void ApplyPalette();
    void ApplyTableStyle();
    void ApplyTreeStyle();
    void ApplyButtonStyle();

    // Tests answer the questions, notices and the options dialog (which they
    // fill and whose exec result they return). Unset: the real boxes.
    void SetAskerForTests(forensicui::Asker ask) { m_ask = std::move(ask); }
    void SetNotifierForTests(forensicui::Notifier notify) { m_notify = std::move(notify); }
    void SetSaveDialogForTests(std::function<int(HashSaveConfirmDlg&)> run) { m_runSaveDialog = std::move(run); }

    MyTreeWidget* ResultTree() const { return m_pResultTree; }
    QTableWidget* DetailsTable() const { return m_pDetailsTable; }
    MyButton* BackButton() const { return m_pBackButton; }
    ElidedLabel* ProgressInfoLabel() const { return m_pProgressInfoLabel; }
    ThreadForensicHash& HashThread() { return m_hashThread; }
    ThreadHashResultSave& SaveThread() { return m_saveThread; }
    bool HtmlWritten() const { return m_bHtmlWritten; }
    bool SaveLogs() const { return m_bSaveLogs; }
    const QString& HtmlPath() const { return m_strHtmlPath; }
    QLabel* m_pSpacerLabel = nullptr;

signals:
    // The action bar follows the run: running (Stop shown, the navigation
    // panel off), the gauge, and the end (the bar's Save mode).
    void HashingRunning(bool running);
    void ProgressMaximum(ulong maximum);
    void ProgressValue(ulong value);
    // Back to the Create Hash page (the records already freed).
    void BackRequested();

public slots:
    void OnItemClicked(QTreeWidgetItem* pItem, int nCol);
    void OnBackPage();
    void MaxProgressForHash(quint32 dwMaximum);
    void HashProgressValue(quint32 dwValue);
    void HashProgressInfo(const QString& strFilePath);
    void HashSuccessResult(bool aborted);
    void HashSaveComplete(bool aborted);
    void OnStop();
    void AddingHashValueToItem(const QString& strFilePath, const QString& strHashValue, uint algorithm, int position,
                               quint32 fileId);
    void HashFileUnreadable(const QString& strFilePath, const QString& reason, quint32 fileId);

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetupPage();
    void ConnectSignals();
    void Retranslate();
    void SetBackButtonText();
    void SetHashColumnHeaders();
    QTreeWidgetItem* RowFor(const QString& path, quint32 fileId);
    HashResultRecord* RecordFor(const QString& path, quint32 fileId);
    void AddDetailRow(const QString& label, const QString& value);
    void WriteHashListHtml(const QString& path);
    void ReportSaved(const QString& heading, bool showHashLink);
    int Ask(const QString& title, const QString& heading, const QString& text);
    void Notify(const QString& title, const QString& heading, const QString& text);

    QLabel* m_pBackgroundLabel = nullptr;
    QLabel* m_pPageTitleLabel = nullptr;
    QStringList m_lstChosenPaths;
    QList<int> m_runAlgorithms;
    QLabel* m_pHintLabel = nullptr;
    ElidedLabel* m_pProgressInfoLabel = nullptr;
    bool m_bHtmlWritten = false;
    bool m_bSaveLogs = false;
    bool m_bRunning = false;
    bool m_bSaving = false;
    QString m_strHtmlPath;
    MyTreeWidget* m_pResultTree = nullptr;
    MyButton* m_pBackButton = nullptr;
    CustomHeader* m_pTreeHeader = nullptr;
    QHash<quint32, QTreeWidgetItem*> m_hashItemsById;
    std::vector<std::unique_ptr<HashResultRecord>> m_records;
    QHash<quint32, HashResultRecord*> m_recordsById;
    QTableWidget* m_pDetailsTable = nullptr;
    QLabel* m_pDetailsTitleLabel = nullptr;
    QFrame* m_pDetailsFrame = nullptr;
    int m_nDetailsRow = 0;
    QPointer<QWidget> m_saveNotice;
    std::function<QStringList()> m_pathSource;
    forensicui::Asker m_ask;
    forensicui::Notifier m_notify;
    std::function<int(HashSaveConfirmDlg&)> m_runSaveDialog;
    // Last: the threads are joined before anything they report to goes.
    ThreadHashResultSave m_saveThread;
    ThreadForensicHash m_hashThread;
};
