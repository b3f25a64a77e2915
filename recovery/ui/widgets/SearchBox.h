#pragma once
// The result page's search box: a framed label holding a frameless line
// edit, a grey "Search" placeholder, a Find button that becomes Find Next
// once a search has started, and a clear button; Ctrl+F focuses an empty
// box, Ctrl+G steps to the next hit. The search through the found items is
// done by the search object that the result page gives the box.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

class QShortcut;

// The search behind the box (the result tree's FindFile implements it): it
// reveals hits in the result views and answers through its signals.
class FoundItemSearch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void FindFirst(const QString& text) = 0;
    virtual void FindNext(const QString& text) = 0;
signals:
    void InfoSignal(QString message); // "No matching entries found." and the like
    void ClearSearchBox();
    void ShowFindNext();
};

class CustomLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CustomLineEdit(QWidget* parent = nullptr);
    // The line edit's own handling of an event, without passing it on to
    // the parent (the search box forwards some of its events here).
    bool HandleEvent(QEvent* event) { return QLineEdit::event(event); }
signals:
    void OnEditBoxPressed();
    void OnEditBoxDefault();
protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

class ClearButton : public QPushButton {
    Q_OBJECT
public:
    explicit ClearButton(QWidget* parent = nullptr);
public slots:
    void textChanged(const QString& text);
protected:
    void changeEvent(QEvent* event) override;
};

class CustomSearchWidget : public QLabel {
    Q_OBJECT
public:
    explicit CustomSearchWidget(QWidget* parent = nullptr);
    ~CustomSearchWidget() override;

    // The box owns the search object and listens to it.
    void SetSearchObject(std::unique_ptr<FoundItemSearch> search);
    FoundItemSearch* SearchObject() const { return m_search.get(); }

    // The normal frame of the current theme.
    void ApplyTheme();

    // The text searched for: the typed text, "*.ext" searched as ".ext".
    QString SearchText() const;

    CustomLineEdit* LineEdit() const { return m_lineEdit; }
    QPushButton* FindButton() const { return m_findButton; }
    QPushButton* FindNextButton() const { return m_findNextButton; }
    ClearButton* ClearTextButton() const { return m_clearButton; }
    QLabel* Placeholder() const { return m_placeholder; }
    QShortcut* FindShortcut() const { return m_findShortcut; }
    QShortcut* FindNextShortcut() const { return m_findNextShortcut; }

public slots:
    void OnCustomLineEditPressed();
    void SearchNow();
    void OnnCustomLineEditTextChanged(QString str);
    // The clear button and a search that found nothing: the text goes and the
    // field takes the keyboard, to type again.
    void OnCustomLineEditClear();
    void SetEditBoxDefault();
    void OnFindText();
    void OnFindNext();
    void OnFindUsingShortcut();
    void OnFindNextUsingShortcut();
    void ShowFindNextBtn();
    void OnInfo(QString message);
    // The page's own reset (another list shown, the box folded away): the
    // text goes, the keyboard stays where it is.
    void OnClearSearchBox();

protected:
    bool event(QEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetFrame(bool active);
    void SetPlaceholderText();
    void SetToolTips();

    CustomLineEdit* m_lineEdit;
    QPushButton* m_findButton;
    QPushButton* m_findNextButton;
    ClearButton* m_clearButton;
    QLabel* m_placeholder;
    std::unique_ptr<FoundItemSearch> m_search;
    QShortcut* m_findShortcut;
    QShortcut* m_findNextShortcut;
};
