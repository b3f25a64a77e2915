#pragma once
// Pages 27 and 28 of the forensic tools: find files by hash value, and
// verify a case image against a hash value. Both hash on a worker thread
// (recovery/forensic/HashLookupThreads.h) with an algorithm of the hash
// catalogue; the files and images are only read.
#include <QMainWindow>
#include <functional>

class MyButton;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QTreeWidget;

namespace forensic {
class ThreadFindFileByHash;
class ThreadVerifyImageHash;
} // namespace forensic

// What the two pages share: the title and sentence, the theme colours, the
// algorithm box and the spacer label of a maximized window.
class HashLookupPage : public QMainWindow {
    Q_OBJECT
public:
    HashLookupPage(const char* objectName, QWidget* parent);

    void ApplyPalette();
    // The catalogue identifier chosen in the algorithm box.
    int ChosenAlgorithm() const;
    void SetChosenAlgorithm(int id);

    using Chooser = std::function<QString()>;
    void SetChooserForTests(Chooser choose) { m_choose = std::move(choose); }

    QLabel* m_pSpacerLabel = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    virtual void Retranslate() = 0;
    // The form's grid below the sentence.
    QGridLayout* Form() const { return m_pForm; }
    QLabel* NewLabel();
    MyButton* NewButton(const char* name);
    QString Choose(bool folder, const QString& caption);

    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pSentenceLabel = nullptr;
    QLabel* m_pAlgorithmLabel = nullptr;
    QComboBox* m_pAlgorithmBox = nullptr;
    QLabel* m_pStatusLabel = nullptr;
    QList<QLabel*> m_lstLabels;
    QList<MyButton*> m_lstButtons;

private:
    QGridLayout* m_pForm = nullptr;
    Chooser m_choose;
};

class VerifyImageByHashWdgt : public HashLookupPage {
    Q_OBJECT
public:
    explicit VerifyImageByHashWdgt(QWidget* parent = nullptr);
    ~VerifyImageByHashWdgt() override;

    QLineEdit* ImageEdit() const { return m_pImageEdit; }
    QLineEdit* HashEdit() const { return m_pHashEdit; }
    MyButton* VerifyButton() const { return m_pVerifyButton; }
    // Enabled while a verification runs: it ends the worker.
    MyButton* StopButton() const { return m_pStopButton; }
    QLabel* StatusLabel() const { return m_pStatusLabel; }
    forensic::ThreadVerifyImageHash* Worker() const { return m_pWorker; }
    // The last computed digest (empty until a run ends well).
    QString LastDigest() const { return m_strDigest; }
    bool LastMatched() const { return m_bMatched; }

public slots:
    void OnBrowse();
    void OnVerify();

protected:
    void Retranslate() override;

private:
    void OnFinished(bool ok, const QString& digest, bool matches, const QString& error, bool stopped);

    QLabel* m_pImageLabel = nullptr;
    QLineEdit* m_pImageEdit = nullptr;
    MyButton* m_pBrowseButton = nullptr;
    QLabel* m_pHashLabel = nullptr;
    QLineEdit* m_pHashEdit = nullptr;
    MyButton* m_pVerifyButton = nullptr;
    MyButton* m_pStopButton = nullptr;
    QProgressBar* m_pProgress = nullptr;
    forensic::ThreadVerifyImageHash* m_pWorker = nullptr;
    QString m_strDigest;
    bool m_bMatched = false;
};

class FindFileByHashWdgt : public HashLookupPage {
    Q_OBJECT
public:
    explicit FindFileByHashWdgt(QWidget* parent = nullptr);
    ~FindFileByHashWdgt() override;

    QLineEdit* FolderEdit() const { return m_pFolderEdit; }
    QPlainTextEdit* HashesEdit() const { return m_pHashesEdit; }
    MyButton* FindButton() const { return m_pFindButton; }
    // Enabled while a search runs: it ends the worker.
    MyButton* StopButton() const { return m_pStopButton; }
    QTreeWidget* ResultList() const { return m_pResultList; }
    QLabel* StatusLabel() const { return m_pStatusLabel; }
    forensic::ThreadFindFileByHash* Worker() const { return m_pWorker; }

public slots:
    void OnBrowse();
    void OnFind();

protected:
    void Retranslate() override;

private:
    QLabel* m_pFolderLabel = nullptr;
    QLineEdit* m_pFolderEdit = nullptr;
    MyButton* m_pBrowseButton = nullptr;
    QLabel* m_pHashesLabel = nullptr;
    QPlainTextEdit* m_pHashesEdit = nullptr;
    MyButton* m_pFindButton = nullptr;
    MyButton* m_pStopButton = nullptr;
    QTreeWidget* m_pResultList = nullptr;
    forensic::ThreadFindFileByHash* m_pWorker = nullptr;
    quint64 m_nUnreadable = 0;
};
