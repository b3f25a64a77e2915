// The translation catalogues of translations/: every area of every program
// holds each language the programs offer, every entry is finished, and the
// file Ambergleam loads for a language answers every text of its areas.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/startup/Startup.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace tst_app_catalogues {

namespace {

// "<prefix>_<CODE>.ts": LANG_DE.ts, PhotoLang_JA.ts, RepairCommon_HI.ts.
// The texts of Qt's own dialogs in a language Qt has no catalogue of:
// qtdialogs/QtDialogs_HI.ts.
constexpr const char* kQtDialogsFolder = "qtdialogs";
const QRegularExpression kCatalogueName(QStringLiteral("^(.+)_([A-Z]{2})\\.ts$"));

QString TranslationsDir()
{
    return AgTest::SourceDir() + QStringLiteral("/translations");
}

// The folders of translations/ that hold catalogues: the folder itself and
// each area below it, as paths relative to translations/ ("" for the folder).
QStringList CatalogueFolders()
{
    QStringList folders{QString()};
    const QDir root(TranslationsDir());
    for (const QString& area : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (!QDir(root.filePath(area)).entryList({QStringLiteral("*.ts")}, QDir::Files).isEmpty())
            folders << area;
    return folders;
}

QString FolderPath(const QString& folder)
{
    return folder.isEmpty() ? TranslationsDir() : TranslationsDir() + QLatin1Char('/') + folder;
}

// English is the language the texts are written in: its catalogues may leave
// them untranslated, and an area may have none.
QStringList TranslatedLanguages()
{
    QStringList codes;
    for (int language = 1; language < kLanguageCount; ++language)
        codes << QLatin1String(LanguageFilesOf(language).folder);
    return codes;
}

struct Entry {
    QString context;
    QString source;
    QString translation; // the forms of a plural one after the other
    bool plural = false;
    bool unfinished = false;
};

QList<Entry> ReadCatalogue(const QString& path, QString* error)
{
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = Entry();
            entry.context = context;
            entry.plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entries << entry;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

} // namespace

class TestAppCatalogues : public QObject {
    Q_OBJECT

private slots:
    void everyLanguage_data();
    void everyLanguage();
    void everyEntryFinished_data();
    void everyEntryFinished();
    void loadedFileAnswersEveryArea_data();
    void loadedFileAnswersEveryArea();
    void qtDialogTextsInEveryProgram_data();
    void qtDialogTextsInEveryProgram();
};

void TestAppCatalogues::everyLanguage_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("prefix");
    for (const QString& folder : CatalogueFolders()) {
        QSet<QString> prefixes;
        for (const QString& name : QDir(FolderPath(folder)).entryList({QStringLiteral("*.ts")}, QDir::Files)) {
            const QRegularExpressionMatch m = kCatalogueName.match(name);
            if (m.hasMatch())
                prefixes.insert(m.captured(1));
        }
        // Qt's own dialog texts are there only for the languages Qt ships
        // no catalogue of.
        if (folder == QLatin1String(kQtDialogsFolder))
            continue;
        for (const QString& prefix : prefixes)
            QTest::newRow(qPrintable((folder.isEmpty() ? QStringLiteral(".") : folder) + QLatin1Char('/') + prefix))
                << folder << prefix;
    }
}

// An area without one of the offered languages shows its texts in English
// in a window that is otherwise translated.
void TestAppCatalogues::everyLanguage()
{
    QFETCH(QString, folder);
    QFETCH(QString, prefix);
    QStringList missing;
    for (const QString& code : TranslatedLanguages())
        if (!QFile::exists(FolderPath(folder) + QStringLiteral("/%1_%2.ts").arg(prefix, code)))
            missing << code;
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no catalogue for ") + missing.join(QLatin1String(", "))));
}

void TestAppCatalogues::everyEntryFinished_data()
{
    QTest::addColumn<QString>("path");
    const QStringList codes = TranslatedLanguages();
    for (const QString& folder : CatalogueFolders())
        for (const QString& name : QDir(FolderPath(folder)).entryList({QStringLiteral("*.ts")}, QDir::Files)) {
            const QRegularExpressionMatch m = kCatalogueName.match(name);
            if (m.hasMatch() && codes.contains(m.captured(2)))
                QTest::newRow(qPrintable(folder.isEmpty() ? name : folder + QLatin1Char('/') + name))
                    << FolderPath(folder) + QLatin1Char('/') + name;
        }
}

// lrelease leaves out unfinished and empty entries: their texts show in
// English. A name that stays as it is is finished with its own text.
void TestAppCatalogues::everyEntryFinished()
{
    QFETCH(QString, path);
    QString error;
    const QList<Entry> entries = ReadCatalogue(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!entries.isEmpty());
    QStringList faults;
    for (const Entry& e : entries) {
        QString blank = e.translation;
        blank.remove(QRegularExpression(QStringLiteral("\\s")));
        if (e.unfinished || blank.isEmpty())
            faults << e.context + QStringLiteral(": \"") + e.source + QLatin1Char('"');
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + QStringLiteral(" unfinished, e.g. ")
                                          + faults.mid(0, 3).join(QLatin1String("; "))));
}

void TestAppCatalogues::loadedFileAnswersEveryArea_data()
{
    QTest::addColumn<int>("language");
    for (int language = 1; language < kLanguageCount; ++language)
        QTest::newRow(LanguageFilesOf(language).folder) << language;
}

// The program file the start-up loads for a language (built from the main
// catalogue and every area's) translates every text of the areas.
void TestAppCatalogues::loadedFileAnswersEveryArea()
{
    QFETCH(int, language);
    const LanguageFiles& files = LanguageFilesOf(language);
    const QString folder = AgTest::BinDir() + QStringLiteral("/Translation/") + QLatin1String(files.folder);
    QTranslator translator;
    QVERIFY2(translator.load(QLatin1String(files.programFile), folder), qPrintable(folder));
    int checked = 0;
    QStringList faults;
    for (const QString& area : CatalogueFolders()) {
        const QString path = FolderPath(area) + QStringLiteral("/LANG_%1.ts").arg(QLatin1String(files.folder));
        if (!QFile::exists(path))
            continue; // the repair programs' folders
        QString error;
        for (const Entry& e : ReadCatalogue(path, &error)) {
            ++checked;
            const QByteArray context = e.context.toUtf8();
            const QByteArray source = e.source.toUtf8();
            if (translator.translate(context.constData(), source.constData(), nullptr, e.plural ? 1 : -1).isEmpty())
                faults << (area.isEmpty() ? QStringLiteral(".") : area) + QStringLiteral(": ") + e.source;
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    QVERIFY(checked > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + QStringLiteral(" not in the file, e.g. ")
                                          + faults.mid(0, 3).join(QLatin1String("; "))));
}

void TestAppCatalogues::qtDialogTextsInEveryProgram_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("catalogue");
    const QDir folder(FolderPath(QLatin1String(kQtDialogsFolder)));
    const QStringList sources = folder.entryList({QStringLiteral("QtDialogs_*.ts")}, QDir::Files);
    QVERIFY(!sources.isEmpty());
    for (const QString& name : sources) {
        const QString code = kCatalogueName.match(name).captured(2);
        for (const char* program : {"Translation", "PhotoTranslation", "VideoTranslation"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(program), code)))
                << QStringLiteral("%1/%2/%3/LANG_%3.qm").arg(AgTest::BinDir(), QLatin1String(program), code)
                << folder.filePath(name);
    }
}

// Qt ships no catalogue of these languages: each program's own file gives
// the texts of Qt's file dialogs and standard buttons.
void TestAppCatalogues::qtDialogTextsInEveryProgram()
{
    QFETCH(QString, file);
    QFETCH(QString, catalogue);
    QTranslator translator;
    QVERIFY2(translator.load(file), qPrintable(file));
    QString error;
    const QList<Entry> entries = ReadCatalogue(catalogue, &error);
    QVERIFY2(error.isEmpty() && !entries.isEmpty(), qPrintable(error));
    QStringList faults;
    for (const Entry& e : entries) {
        const QByteArray context = e.context.toUtf8(), source = e.source.toUtf8();
        if (translator.translate(context.constData(), source.constData()).isEmpty())
            faults << e.context + QStringLiteral(": ") + e.source;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 3).join(QLatin1String("; "))));
}

} // namespace tst_app_catalogues

QTEST_GUILESS_MAIN(tst_app_catalogues::TestAppCatalogues)
#include "tst_app_catalogues.moc"
