// The previews whose library is in a module (PDF pages, HEIF and camera RAW
// pictures, RAR and 7z listings) when that module is broken: each says
// "... preview is not available: <why>" where it gives its reasons, none
// crashes, and the previews that need no module still work. The program
// runs from a folder of its own, so the broken modules it puts beside itself
// (searched before the build's) touch no other test.
#include "platform/Modules.h"
#include "recovery/preview/ArchiveListing.h"
#include "recovery/preview/PdfPages.h"
#include "recovery/preview/PictureLoader.h"
#include "recovery/ui/dialogs/RL_HelpDialog.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_preview_modules {

namespace {

QString Beside(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/modules/") + name;
}

QString DocumentFixture(const QString& name)
{
    return qEnvironmentVariable("AG_FIXTURE_DIR") + QStringLiteral("/documents/") + name;
}

QByteArray JpegBytes()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(qRgb(200, 40, 40));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.write(image);
    return buffer.data();
}

} // namespace

class TestPreviewModules : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Before any preview opens a module: `pictures` and `pdf` are files that
    // do not load, `archive` is a module without the entry point asked for.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(platform::ModuleFolders().value(0), QFileInfo(Beside(QString())).absolutePath());
        QVERIFY(QDir().mkpath(Beside(QString())));
        for (const char* name : {"libag_pictures.so", "libag_pdf.so"}) {
            QFile damaged(Beside(QLatin1String(name)));
            QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(damaged.write("\x7f" "ELF but not much more") > 0);
        }
        const QString other = platform::ModuleFolders().value(1) + QStringLiteral("/libag_test_module.so");
        QFile::remove(Beside(QStringLiteral("libag_archive.so")));
        QVERIFY2(QFile::copy(other, Beside(QStringLiteral("libag_archive.so"))), qPrintable(other));

        // A RAW name over a camera's JPEG preview, and a plain picture.
        QFile camera(m_dir.filePath(QStringLiteral("camera.nef")));
        QVERIFY(camera.open(QIODevice::WriteOnly));
        QVERIFY(camera.write(QByteArray(512, '\0') + JpegBytes() + QByteArray(512, '\0')) > 0);
        camera.close();
        QImage plain(30, 20, QImage::Format_RGB32);
        plain.fill(Qt::blue);
        QVERIFY(plain.save(m_dir.filePath(QStringLiteral("plain.png"))));
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("why");
        const QString data = AgTest::TestDataDir();
        const QString heifDown = QStringLiteral("HEIF preview is not available: ");
        const QString rawDown = QStringLiteral("camera RAW preview is not available: ");
        QTest::newRow("HEIC") << data + QStringLiteral("/heic/libheif-rainbow-451x461.heic") << false << heifDown;
        // No JPEG inside, so LibRaw would be needed; Qt's own reason would
        // hide the one that counts.
        QTest::newRow("RAW without an embedded picture") << data + QStringLiteral("/raw/exiftool-Nikon.nef") << false << rawDown;
        QTest::newRow("RAW with an embedded picture") << m_dir.filePath(QStringLiteral("camera.nef")) << true << QString();
        QTest::newRow("PNG") << m_dir.filePath(QStringLiteral("plain.png")) << true << QString();
    }
    void pictures()
    {
        QFETCH(QString, path);
        QFETCH(bool, shown);
        QFETCH(QString, why);
        QString reason;
        const QImage image = preview::LoadPreviewPicture(path, QSize(640, 480), &reason);
        QCOMPARE(!image.isNull(), shown);
        if (shown) {
            QVERIFY2(reason.isEmpty(), qPrintable(reason));
        } else {
            QVERIFY2(reason.startsWith(why), qPrintable(reason));
            QVERIFY2(reason.contains(QStringLiteral("libag_pictures.so could not be loaded")), qPrintable(reason));
        }
    }

    // A PDF and a RAR say why they cannot be shown; a ZIP is listed as
    // ever (QuaZip is no module).
    void documents()
    {
        const QString manual = AgTest::BinDir() + QStringLiteral("/RL_HelpPro_EN.pdf");
        QVERIFY(QFileInfo(manual).isFile());
        const preview::PdfPageImage page = preview::RenderPdfPageImage(manual, 1);
        QVERIFY(!page.loaded);
        QVERIFY(page.image.isNull());
        QVERIFY2(page.unavailable.startsWith(QStringLiteral("PDF preview is not available: ")), qPrintable(page.unavailable));
        QVERIFY2(page.unavailable.contains(QStringLiteral("libag_pdf.so could not be loaded")), qPrintable(page.unavailable));

        const preview::ArchiveListing rar = preview::ListArchive(DocumentFixture(QStringLiteral("old.rar")));
        QVERIFY(!rar.opened);
        QVERIFY(rar.entries.isEmpty());
        QVERIFY2(rar.unavailable.startsWith(QStringLiteral("RAR and 7z preview is not available: ")), qPrintable(rar.unavailable));
        QVERIFY2(rar.unavailable.contains(QStringLiteral("libag_archive.so has no ag_archive_list")), qPrintable(rar.unavailable));

        const preview::ArchiveListing zip = preview::ListArchive(DocumentFixture(QStringLiteral("tree.zip")));
        QVERIFY(zip.opened);
        QCOMPARE(zip.entries.size(), 8);
        QVERIFY(zip.unavailable.isEmpty());
    }

    // The help viewer shows the reason in its page area, its buttons off.
    void helpViewer()
    {
        RL_HelpDialog help(0);
        QVERIFY(!help.OpenDocument(AgTest::BinDir() + QStringLiteral("/RL_HelpPro_EN.pdf")));
        QCOMPARE(help.PageCount(), 0u);
        const QString text = help.m_pPageView->text();
        QVERIFY2(text.contains(QStringLiteral("PDF preview is not available: ")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("libag_pdf.so could not be loaded")), qPrintable(text));
        QVERIFY(!help.m_pNextButton->isEnabled());
    }
};

} // namespace tst_preview_modules

QTEST_MAIN(tst_preview_modules::TestPreviewModules)
#include "tst_preview_modules.moc"
