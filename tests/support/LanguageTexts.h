#pragma once
// Checks that pages show their texts in a given language: each sample text
// must have a translation in the language's catalogue that differs from the
// English text, and the page must show that translation.

#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QTranslator>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <QWidget>

#include <functional>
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

// Calls `entry` with the context, source and translation of each message of
// the catalogue at PATH.
inline void ForEachCatalogueEntry(const QString& path,
                                  const std::function<void(const QString&, const QString&, const QString&)>& entry)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            entry(context, source, xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
}

// The English sources that a language translates to another text, read
// from the catalogues of translations/ whose file names match `files`
// ("LANG_FR.ts", "*_HI.ts"; several areas hold one each): a text the program
// shows in that language may not be one of them. Names and numbers, which
// stay as they are in every language, are not among them.
inline QSet<QString> EnglishSourcesOf(const QStringList& files)
{
    QSet<QString> sources, kept;
    QDirIterator it(SourceDir() + QStringLiteral("/translations"), files, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        ForEachCatalogueEntry(it.next(), [&](const QString&, const QString& source, const QString& translation) {
            (translation.isEmpty() || translation == source ? kept : sources).insert(source);
        });
    // A text some context keeps as it is ("OK", a product name) is no sign
    // of a text left in English.
    return sources - kept;
}

// Every name, description and value that assistive technology reads from
// `top` and the widgets under it (the same as the screen shows for labels
// and buttons), with the widget's object name or class for the report.
inline void AccessibleTexts(QAccessibleInterface* node, QList<QPair<QString, QString>>* out, int depth = 0)
{
    if (!node || depth > 64 || node->state().invisible)
        return;
    QString where;
    if (QObject* object = node->object())
        where = object->objectName().isEmpty() ? QLatin1String(object->metaObject()->className()) : object->objectName();
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        if (const QString text = node->text(kind).trimmed(); !text.isEmpty())
            out->append({where, text});
    for (int i = 0; i < node->childCount(); ++i)
        AccessibleTexts(node->child(i), out, depth + 1);
}

// The texts of `top` (shown, visible widgets only) that are still the
// English source of a text `english` holds (EnglishSourcesOf), as
// "where: text".
inline QStringList EnglishLeft(QWidget* top, const QSet<QString>& english)
{
    QList<QPair<QString, QString>> texts;
    AccessibleTexts(QAccessible::queryAccessibleInterface(top), &texts);
    QStringList left;
    for (const auto& [where, text] : texts) {
        // A tooltip or name may join texts by line breaks or ", ".
        // A file filter's name stands before its patterns ("Images (*.jpg)").
        static const QRegularExpression kPatterns(QStringLiteral("\\s*\\([^()]*\\)$"));
        for (const QString& part : text.split(QRegularExpression(QStringLiteral("\\n|, ")), Qt::SkipEmptyParts))
            for (const QString& shown : {part.trimmed(), part.trimmed().remove(kPatterns)})
                if (english.contains(shown))
                    left << where + QStringLiteral(": ") + shown;
    }
    left.removeDuplicates();
    return left;
}

// The texts of Qt's own file dialogs and standard buttons (the entries of
// translations/qtdialogs/) that the translators installed now give in
// another form: in a language Qt has a catalogue of, Qt's; else ours.
inline QSet<QString> QtDialogTextsTranslatedNow()
{
    QSet<QString> sources;
    QDirIterator it(SourceDir() + QStringLiteral("/translations/qtdialogs"), {QStringLiteral("*.ts")}, QDir::Files);
    while (it.hasNext())
        ForEachCatalogueEntry(it.next(), [&sources](const QString& context, const QString& source, const QString&) {
            if (QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData()) != source)
                sources.insert(QString(source).remove(QLatin1Char('&')));
        });
    return sources;
}

// Writes BYTES bytes to PATH, modified at MODIFIED; false when it cannot.
inline bool WriteDatedFile(const QString& path, int bytes, const QDateTime& modified)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(bytes, 'x')) == bytes && file.flush()
           && file.setFileTime(modified, QFileDevice::FileModificationTime);
}

// The cells of FILE's row in a file dialog's detail list (name, size, type,
// date modified), as the list and assistive technology read them, once the
// dialog has read FILE's folder; empty when it never shows the file.
inline QStringList FileDialogRow(QFileDialog* dialog, const QString& file)
{
    const QFileInfo info(file);
    dialog->setDirectory(info.absolutePath());
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return {};
    QModelIndex row;
    QTest::qWaitFor(
        [&] {
            const QAbstractItemModel* model = view->model();
            for (int r = 0; r < model->rowCount(view->rootIndex()) && !row.isValid(); ++r)
                if (model->index(r, 0, view->rootIndex()).data().toString() == info.fileName())
                    row = model->index(r, 0, view->rootIndex());
            return row.isValid();
        },
        20000);
    QStringList cells;
    for (int c = 0; row.isValid() && c < view->model()->columnCount(view->rootIndex()); ++c)
        cells << row.sibling(row.row(), c).data().toString();
    return cells;
}

} // namespace AgTest
