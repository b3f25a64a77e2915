#pragma once
// Checks that pages show their texts in a given language: each sample text
// must have a translation in the language's catalogue that differs from the
// English text, and the page must show that translation.

#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QTranslator>
#include <QTreeWidget>
#include <QWidget>

#include <initializer_list>

namespace AgTest {

// The languages the recovery program ships besides English.
inline constexpr const char* kShippedLanguages[] = {"DE", "FR", "ES", "IT", "DU", "BR", "JA", "CN", "KO", "HI"};

// The window title, labels, buttons, group titles and list headers of a page.
inline QStringList ShownTexts(const QWidget& w)
{
    QStringList shown{w.windowTitle()};
    for (const QLabel* l : w.findChildren<QLabel*>())
        shown << l->text();
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
        shown << b->text() << b->toolTip();
    for (const QGroupBox* g : w.findChildren<QGroupBox*>())
        shown << g->title();
    for (const QTreeWidget* t : w.findChildren<QTreeWidget*>())
        for (int c = 0; c < t->columnCount(); ++c)
            shown << t->headerItem()->text(c);
    for (const QTableWidget* t : w.findChildren<QTableWidget*>())
        for (int c = 0; c < t->columnCount(); ++c)
            if (const QTableWidgetItem* h = t->horizontalHeaderItem(c))
                shown << h->text();
    return shown;
}

// Installs the language's catalogue for the life of the object.
class LanguageCatalogue {
public:
    explicit LanguageCatalogue(const QString& language)
        : m_path(BinDir() + QStringLiteral("/Translation/%1/LANG_%1.qm").arg(language))
    {
        m_loaded = m_translator.load(m_path);
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    ~LanguageCatalogue()
    {
        if (m_loaded)
            QCoreApplication::removeTranslator(&m_translator);
    }
    LanguageCatalogue(const LanguageCatalogue&) = delete;
    LanguageCatalogue& operator=(const LanguageCatalogue&) = delete;

    bool Loaded() const { return m_loaded; }
    const QString& Path() const { return m_path; }
    QString Translate(const char* context, const char* text) const { return m_translator.translate(context, text); }

private:
    QString m_path;
    QTranslator m_translator;
    bool m_loaded = false;
};

struct ShownText {
    const QWidget* page; // null: only the catalogue is checked
    const char* context;
    const char* text;
};

// The texts that are untranslated or not shown, one line each.
inline QStringList TextsNotInLanguage(const LanguageCatalogue& catalogue, std::initializer_list<ShownText> texts)
{
    QStringList failed;
    for (const ShownText& t : texts) {
        const QString expected = catalogue.Translate(t.context, t.text);
        const QString where = QStringLiteral("%1: %2").arg(QLatin1String(t.context), QLatin1String(t.text));
        if (expected.isEmpty() || expected == QLatin1String(t.text))
            failed << where + QStringLiteral(" untranslated");
        else if (t.page && !ShownTexts(*t.page).contains(expected))
            failed << where + QStringLiteral(" not shown (") + expected + QLatin1Char(')');
    }
    return failed;
}

} // namespace AgTest
