// ambergleam-gallery OUTDIR [--theme=Light|Dark|Vibrant] [--scale=1.0|1.5] [--lang=CODE[,CODE...]]
//                    [--page=NAME] [--product-code=N] [--fit-everywhere] [--keys]
//
// Renders every page of GalleryPages() offscreen to
// OUTDIR/<page>-<theme>-<scale>-<lang>.png, by default in all three themes,
// at 1.0 and 1.5 and in English and German (or the languages of --lang, by
// their folder codes: en, de, fr, it, es, ja, cn, ko, du, br, hi). It exits
// with 1 when a style sheet did not parse, when a text does not fit its
// widget at scale 1.0 in English (with --fit-everywhere in every language and
// scale rendered), when a control a person can act on has no name for assistive
// technology (at scale 1.0 in English: the page built for the picture is
// walked as a screen reader reads it), or when a picture (the whole page or
// one shown by a label) has a single colour.
//
// With --keys no picture is written: each page is walked by the keyboard
// instead (tests/support/KeyboardCheck.h) and, in a language other than
// English, its texts are compared with those of the English run before it
// (kept in OUTDIR/keys-texts-<theme>-<scale>.bin; give "en" first in --lang).
// Any finding fails the run.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "recovery/ui/startup/Startup.h"
#include "tests/tools/ambergleam-gallery/GalleryAccessibleNames.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"
#include "tests/support/KeyboardCheck.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDataStream>
#include <QDialog>
#include <QDir>
#include <QSysInfo>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <cstdio>

namespace {

// The pictures are written with zlib's fastest level (Qt's PNG quality 80):
// a seventh of a run went into the default level's compression.
constexpr int kFastPng = 80;

QStringList g_sheetErrors;

void CatchSheetErrors(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("Could not parse")))
        g_sheetErrors << message;
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

bool SingleColour(const QImage& source)
{
    if (source.isNull())
        return true;
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != first)
                return false;
    }
    return true;
}

QString Describe(const QWidget* w)
{
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), w->objectName());
}

// Texts that do not fit: labels and buttons wider (or, wrapped, taller) than
// their rectangle, text areas that need to scroll.
QStringList TextsThatDoNotFit(QWidget* page)
{
    QStringList faults;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty() || qobject_cast<ElidedLabel*>(label))
                continue;
            const QRect room = label->contentsRect();
            const QSize need = label->wordWrap() ? QSize(room.width(), label->heightForWidth(room.width()))
                                                 : label->fontMetrics().size(Qt::TextSingleLine, label->text());
            if (need.width() > room.width() || need.height() > room.height())
                faults << QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
                              .arg(Describe(w), label->text())
                              .arg(need.width())
                              .arg(need.height())
                              .arg(room.width())
                              .arg(room.height());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            const int need = button->fontMetrics().horizontalAdvance(button->text());
            if (need > button->width())
                faults << QStringLiteral("%1: \"%2\" needs %3, has %4")
                              .arg(Describe(w), button->text())
                              .arg(need)
                              .arg(button->width());
        } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
            if (text->verticalScrollBar()->maximum() > 0 || text->horizontalScrollBar()->maximum() > 0)
                faults << QStringLiteral("%1: text needs scrolling").arg(Describe(w));
        }
    }
    return faults;
}

QStringList EmptyPictures(QWidget* page)
{
    QStringList faults;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(page) || label->text().size() || label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        if (SingleColour(label->pixmap(Qt::ReturnByValue).toImage()))
            faults << QStringLiteral("%1: empty picture").arg(Describe(label));
    }
    return faults;
}

// The language codes of --lang: the program's folder names in lower case
// ("en", "de", "fr", ... "ja", "cn", "ko", "du", "br", "hi"); -1 for another.
int LanguageOfCode(const QString& code)
{
    for (int language = 0; language < kLanguageCount; ++language)
        if (code == QString::fromLatin1(LanguageFilesOf(language).folder).toLower())
            return language;
    return -1;
}

// The language's translators (loaded at set-up) are the only ones installed,
// Qt's first, and the language bytes choose it, as the settings page's
// switch leaves them.
void SetLanguage(int chosen)
{
    uint8_t* const bytes[kLanguageCount] = {nullptr,       &gApp.bLangDE, &gApp.bLangFR, &gApp.bLangIT,
                                            &gApp.bLangES, &gApp.bLangJA, &gApp.bLangCN, &gApp.bLangKO,
                                            &gApp.bLangDU, &gApp.bLangBR, &gApp.bLangHI};
    for (QTranslator& translator : gApp.translators)
        QCoreApplication::removeTranslator(&translator);
    for (int language = 1; language < kLanguageCount; ++language)
        *bytes[language] = language == chosen ? 1 : 0;
    if (chosen <= 0)
        return;
    QCoreApplication::installTranslator(&gApp.translators[2 * chosen]);
    QCoreApplication::installTranslator(&gApp.translators[2 * chosen + 1]);
}

// The catalogues of a language (its folder code in upper case).
QStringList CataloguesOf(const QString& lang)
{
    const QString root = QStringLiteral(AG_SOURCE_DIR "/translations");
    const QString file = QStringLiteral("LANG_%1.ts").arg(lang.toUpper());
    QStringList files{root + QLatin1Char('/') + file};
    for (const QString& area : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFile::exists(root + QLatin1Char('/') + area + QLatin1Char('/') + file))
            files << root + QLatin1Char('/') + area + QLatin1Char('/') + file;
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The pages read and write the settings stores: a store of this run's
    // own, so that no picture shows what an earlier run (or the user's own
    // program) stored, and the gallery writes nothing into the user's home.
    QTemporaryDir configHome;
    if (!configHome.isValid()) {
        std::fprintf(stderr, "cannot make a settings folder\n");
        return 2;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QString outDir;
    QStringList themes{"Light", "Dark", "Vibrant"}, scales{"1.0", "1.5"}, langs{"en", "de"}, only;
    int productCode = -1;       // a test-support switch: the program's own start-up reads none
    bool fitEverywhere = false; // the fit of the texts checked in every language and scale rendered
    bool keys = false;          // the keyboard check instead of the pictures
    for (const QString& a : args) {
        if (a.startsWith(QLatin1String("--theme=")))
            themes = QStringList{a.mid(8)};
        else if (a.startsWith(QLatin1String("--scale=")))
            scales = QStringList{a.mid(8)};
        else if (a.startsWith(QLatin1String("--lang=")))
            langs = a.mid(7).split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (a.startsWith(QLatin1String("--page=")))
            only << a.mid(7);
        else if (a == QLatin1String("--fit-everywhere"))
            fitEverywhere = true;
        else if (a == QLatin1String("--keys"))
            keys = true;
        else if (a.startsWith(QLatin1String("--product-code=")))
            productCode = a.mid(15).toInt();
        else if (!a.startsWith(QLatin1String("--")) && outDir.isEmpty())
            outDir = a;
        else {
            std::fprintf(stderr, "unknown argument %s\n", qPrintable(a));
            return 2;
        }
    }
    if (outDir.isEmpty()) {
        std::fprintf(stderr, "usage: ambergleam-gallery OUTDIR [--theme=Light|Dark|Vibrant] [--scale=1.0|1.5] "
                             "[--lang=en|de|fr|it|es|ja|cn|ko|du|br|hi[,...]] [--page=NAME] [--fit-everywhere]\n");
        return 2;
    }

    // The program sets the font resolution of its scale before it starts, so
    // each scale is rendered by a run of its own; so is each language, which
    // the program takes at its start (pages keep sizes of the language they
    // were first built in).
    if (scales.size() > 1 || langs.size() > 1) {
        QCoreApplication app(argc, argv);
        int result = 0;
        for (const QString& scale : scales) {
            for (const QString& lang : langs) {
                QStringList childArgs;
                for (const QString& a : args)
                    if (!a.startsWith(QLatin1String("--scale=")) && !a.startsWith(QLatin1String("--lang=")))
                        childArgs << a;
                childArgs << QStringLiteral("--scale=") + scale << QStringLiteral("--lang=") + lang;
                QProcess child;
                child.setProcessChannelMode(QProcess::ForwardedChannels);
                child.start(QCoreApplication::applicationFilePath(), childArgs);
                if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit)
                    return 1;
                result = qMax(result, child.exitCode());
            }
        }
        return result;
    }
    const float scale = scales.first().toFloat();
    if (scale <= 0.0f) {
        std::fprintf(stderr, "bad scale %s\n", qPrintable(scales.first()));
        return 2;
    }
    qputenv("QT_FONT_DPI", FontDpiText(scale));
    QApplication app(argc, argv);
    qInstallMessageHandler(CatchSheetErrors);
    // Before any catalogue: what the pages asked for and got no translation of.
    std::unique_ptr<AgTest::UntranslatedSources> untranslated;
    if (keys)
        untranslated = std::make_unique<AgTest::UntranslatedSources>();
    QDir().mkpath(outDir);

    GallerySetUp();
    if (productCode >= 0)
        gApp.nProductCode = uint8_t(productCode);

    QStringList faults;
    int written = 0;
    // The keyboard check's English texts by page, theme and scale.
    QHash<QString, QHash<QString, QString>> englishTexts;
    const QString textsFile = QStringLiteral("%1/keys-texts-%2-%3.bin")
                                  .arg(outDir, themes.join(QLatin1Char('_')), scales.join(QLatin1Char('_')));
    QSet<QString> kept;
    if (keys && langs.first() != QLatin1String("en")) {
        QFile f(textsFile);
        if (f.open(QIODevice::ReadOnly)) {
            QDataStream in(&f);
            in >> englishTexts;
        } else {
            faults << textsFile + QStringLiteral(": the English run's texts are missing");
        }
        kept = AgTest::KeptSources(CataloguesOf(langs.first()));
    }
    const QStringList names{QStringLiteral("Veltran"), QStringLiteral("Ambergleam"), QSysInfo::prettyProductName()};
    for (const QString& lang : langs) {
        const int language = LanguageOfCode(lang);
        if (language < 0) {
            std::fprintf(stderr, "unknown language %s\n", qPrintable(lang));
            return 2;
        }
        SetLanguage(language);
        for (const QString& theme : themes) {
            const int code = GalleryThemeCode(theme);
            if (!code) {
                std::fprintf(stderr, "unknown theme %s\n", qPrintable(theme));
                return 2;
            }
            gApp.nThemeCode = uint8_t(code);
            for (const QString& scaleText : scales) {
                gApp.fScaleFactor = scaleText.toFloat();
                for (const GalleryPage& page : GalleryPages()) {
                    if (!only.isEmpty() && !only.contains(QLatin1String(page.name)))
                        continue;
                    const QString name =
                        QStringLiteral("%1-%2-%3-%4").arg(QLatin1String(page.name), theme, scaleText, lang);
                    g_sheetErrors.clear();
                    GalleryContext context;
                    context.german = lang == QLatin1String("de");
                    context.language = language;
                    context.keys = keys;
                    std::unique_ptr<QWidget> widget = page.make(context);
                    widget->show();
                    QApplication::processEvents();
                    if (keys) {
                        AgTest::KeyCheckPage checked;
                        checked.program = QStringLiteral("Ambergleam");
                        checked.page = QStringLiteral("%1-%2-%3").arg(QLatin1String(page.name), theme, scaleText);
                        checked.language = lang;
                        checked.dialog = checked.window = qobject_cast<QDialog*>(widget.get()) != nullptr;
                        checked.escapeAsks = page.escapeAsks;
                        const QHash<QString, QString> texts = AgTest::VisibleTexts(widget.get());
                        if (lang == QLatin1String("en"))
                            englishTexts.insert(checked.page, texts);
                        else
                            faults << AgTest::EnglishLeft(englishTexts.value(checked.page), texts, kept, names, checked,
                                                          untranslated.get());
                        faults << AgTest::KeyboardFindings(widget.get(), checked);
                        ++written;
                        continue;
                    }
                    const QImage image = widget->grab().toImage();
                    {
                        // A pointer press: the keyboard's focus frame that a
                        // page shows stays on that page's picture.
                        QWidget nowhere;
                        QMouseEvent press(QEvent::MouseButtonPress, QPointF(), Qt::LeftButton, Qt::LeftButton,
                                          Qt::NoModifier);
                        QCoreApplication::sendEvent(&nowhere, &press);
                    }
                    for (const QString& e : g_sheetErrors)
                        faults << name + QStringLiteral(": ") + e;
                    if (SingleColour(image))
                        faults << name + QStringLiteral(": the picture has a single colour");
                    for (const QString& e : EmptyPictures(widget.get()))
                        faults << name + QStringLiteral(": ") + e;
                    if (fitEverywhere && !(lang == QLatin1String("en") && gApp.fScaleFactor == 1.0f))
                        for (const QString& e : TextsThatDoNotFit(widget.get()))
                            faults << name + QStringLiteral(": ") + e;
                    if (lang == QLatin1String("en") && gApp.fScaleFactor == 1.0f) {
                        for (const QString& e : TextsThatDoNotFit(widget.get()))
                            faults << name + QStringLiteral(": ") + e;
                        for (const QString& e : UnnamedControlsOf(widget.get()))
                            faults << name + QStringLiteral(": ") + e;
                    }
                    const QString path = outDir + QLatin1Char('/') + name + QStringLiteral(".png");
                    if (!image.save(path, "PNG", kFastPng))
                        faults << QStringLiteral("cannot write ") + path;
                    ++written;
                }
            }
        }
    }
    if (keys && langs.first() == QLatin1String("en")) {
        QFile f(textsFile);
        if (f.open(QIODevice::WriteOnly)) {
            QDataStream out(&f);
            out << englishTexts;
        } else {
            faults << QStringLiteral("cannot write ") + textsFile;
        }
    }
    for (const QString& f : faults)
        std::fprintf(stderr, "FAULT %s\n", qPrintable(f));
    std::printf("%d pictures in %s, %d faults\n", written, qPrintable(outDir), int(faults.size()));
    return faults.isEmpty() && written > 0 ? 0 : 1;
}
