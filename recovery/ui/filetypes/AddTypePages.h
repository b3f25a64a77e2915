#pragma once
// The pages of the "Add File Type" tab:
//  - ManuallyAddHeaderWdgtNew: a type typed by hand (name, extension, group,
//    maximum size, header bytes in hexadecimal and their offset);
//  - AddHeaderAdvancedWdgtNew: the collection of sample files of a new type,
//    dropped on the page or picked in a file dialog;
//  - AddHeaderAdvancedWdgt_NextNew: its second step, the group and maximum
//    size, whose Add learns the signature of the samples and stores the type.
// A stored type is announced with TypeAdded(group code); the raw file-format
// page then shows the selection tab with that group open.
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>

class CustomAddFileListWidget;
class MyLabel;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// What the add pages share: their messages and the duplicate-extension
// question, which tests may answer.
namespace AddTypeMessages {
// The group code of a combo index for the running product (0: none).
uint8_t GroupCodeOfIndex(int index);
// The group items of the running product, translated, in combo order.
QStringList GroupItems();
// The default group index (Miscellaneous in the data build, else the first).
int DefaultGroupIndex();
// Shows a message box with the text; the last text shown is kept for tests.
void ShowSmall(const QString& text, int layout = 1);
void ShowMedium(const QString& heading, const QString& body);
QString LastMessage();
void ClearLastMessage();
// Asks whether a type whose extension is in the list already is added all
// the same; true to add it.
bool ConfirmDuplicateExtension();
// Tests only: answers the question instead of the box (null: the box asks).
void SetDuplicateAnswerForTests(std::function<bool()> answer);
} // namespace AddTypeMessages

class ManuallyAddHeaderWdgtNew : public QWidget {
    Q_OBJECT
public:
    explicit ManuallyAddHeaderWdgtNew(QWidget* parent = nullptr);

    void ResetForm();
    void SetTextPalette();
    void SetLineEditStyle();
    void SetButtonStyle();
    void SetComboBoxStyle();

    QLabel* SignatureLabel = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* SoftwareNameLineEdit = nullptr;
    QLabel* label_4 = nullptr;
    QLineEdit* FileExtensionLineEdit = nullptr;
    QLabel* label_3 = nullptr;
    QComboBox* GroupComboBox = nullptr;
    QLabel* label_5 = nullptr;
    QLineEdit* MaxFileSizeLineEdit = nullptr;
    QComboBox* SizeComboBox = nullptr;
    QLabel* label_7 = nullptr;
    QLineEdit* HeaderLineEdit = nullptr;
    QLabel* label_9 = nullptr;
    QLineEdit* AtOffsetLineEdit = nullptr;
    QPushButton* AddFileButton = nullptr;

signals:
    void TypeAdded(unsigned char groupCode);

public slots:
    void AddNewHeader();
    void OnGroupComboChanged(int index);
    void OnSizeComboChanged(int);
    void OnGroupComboBoxSelectionChanged();
    void OnSizeComboBoxSelectionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void InitControls();
    void FillCombos();
    void ApplyScaledLayout();
};

class AddHeaderAdvancedWdgt_NextNew : public QWidget {
    Q_OBJECT
public:
    explicit AddHeaderAdvancedWdgt_NextNew(QWidget* parent = nullptr);

    void ResetForm();
    void SetSamples(const QStringList& paths) { m_samples = paths; }
    const QStringList& Samples() const { return m_samples; }
    void SetTextPalette();
    void SetButtonStyle();
    void SetComboBoxStyle();
    void SetLineEditStyle();

    QLabel* label = nullptr;
    QComboBox* comboBox = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* lineEdit = nullptr;
    QComboBox* GroupComboBox = nullptr;
    QPushButton* AddFileButton = nullptr;
    QPushButton* BackButton = nullptr;

signals:
    void OnGoBack();
    void TypeAdded(unsigned char groupCode);

public slots:
    void GoPrevious();
    void AddNewHeaderAdvancedWay();
    void OnGroupComboChanged(int index);
    void OnComboChanged(int index);
    void OnGroupComboBoxSelectionChanged();
    void OncomboBoxSelectionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void InitControls();
    void FillCombos();
    void ApplyScaledLayout();

    QStringList m_samples;
};

class AddHeaderAdvancedWdgtNew : public QWidget {
    Q_OBJECT
public:
    explicit AddHeaderAdvancedWdgtNew(QWidget* parent = nullptr);
    ~AddHeaderAdvancedWdgtNew() override;

    AddHeaderAdvancedWdgt_NextNew* NextPage() const { return m_pNextPage; }
    const QStringList& Samples() const { return m_samples; }
    CustomAddFileListWidget* SampleList() const { return m_pSampleList; }
    MyLabel* DropPicture() const { return m_pDropPicture; }
    // The messages of the last batch, in report order.
    const QStringList& LastReport() const { return m_lastReport; }

    void SetTextPalette();
    void SetListButtonStyle();
    void SetButtonStyle();

    // Tests only: picks the files instead of the file dialog (null: the
    // dialog asks).
    static void SetFileChooserForTests(std::function<QStringList()> chooser);

    QLabel* label = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* ResetButton = nullptr;
    QPushButton* NextButton = nullptr;
    QFrame* frame = nullptr;

signals:
    void AddItemInListWidget(const QString path);

public slots:
    void OnRaiseWidget();
    void OnReset();
    void OnThisPage();
    void OnAdd();
    void OnTimerSlots();
    void OnNextClicked();
    void EnterItemInListWidget(const QString path);
    void OnDragDropMouseEnter();
    void OnDragDropMouseLeave();
    void OnDragDropMousePressed();
    void OnDragDropMousedReleased();
    void OnDroppedList(QStringList strList);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void ApplyScaledLayout();
    void SetDropPicture(bool hover);
    void TakeBatch(const QStringList& batch, bool showListAlways);

    QStringList m_samples;
    QStringList m_lastReport;
    MyLabel* m_pDropPicture = nullptr;
    AddHeaderAdvancedWdgt_NextNew* m_pNextPage = nullptr;
    CustomAddFileListWidget* m_pSampleList = nullptr;
};
