// Saving files carved from a source without a file system: the generated
// memory-card image is carved by the real whole-source pass, then the saver
// writes each file; the bytes must be the ones the image generator placed.
// Also: a joined movie, a picture that ends at the image's end, unreadable
// sectors, the archive forms, and the previews embedded in photos.
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/fs/shared/RawDataCarving.h"
#include "recovery/carving/VideoFragments.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/CameraMovieHash.h"
#include "recovery/saving/QSavingFilesThread.h"
#include "recovery/foundlist/FoundList.h"
#include "tests/support/CarvingCard.h"
#include "tests/support/FakeSources.h"
#include "tests/support/FileTypesForTests.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <cstring>

namespace tst_save_raw {

namespace {

using AgTest::ReadAll;

using Placed = AgTest::PlacedFile;

QString Media(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/carving-media/") + name; }

// A JPEG whose Exif segment carries two complete JPEG previews.
QByteArray PhotoWithTwoPreviews(const QByteArray& photo, const QByteArray& first, const QByteArray& second,
                                int* firstAt, int* secondAt)
{
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    tiff += QByteArray("\0\0\0\0\0\0", 6); // IFD0 without entries, no next IFD
    QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    const int before = 2 + 2 + 2; // SOI, APP1 marker, length
    *firstAt = before + body.size();
    body += first;
    *secondAt = before + body.size();
    body += second;
    QByteArray seg("\xFF\xE1", 2);
    const int len = body.size() + 2;
    seg.append(char(len >> 8)).append(char(len & 0xFF));
    return QByteArray("\xFF\xD8", 2) + seg + body + photo.mid(2);
}

constexpr qint64 kPage = 4096;

// Where the movie finder's value of the media page lies in a camera class's
// header.
int ValueOffset(int cameraClass)
{
    switch (cameraClass) {
    case 1: return 1886;
    case 2:
    case 3: return 1862;
    case 4: return 3576;
    case 5: return 4542;
    default: return 1910;
    }
}

// A camera movie written into img at start: a 24-byte "ftyp" atom, the
// header atom of h bytes, the header's media value pointing pagesBack pages
// back; the media-data atom lies (pagesBack + extraBack) pages before start
// and is followed by an atom of trailerType.
struct CameraMovie {
    int cameraClass = 1;
    qint64 start = 0;
    uint32_t h = 6000;
    int pagesBack = 0;
    int extraBack = 0;
    uint32_t mediaSize = 0;
    QByteArray trailerType = "skip";
    uint32_t trailerSize = 0;

    qint64 Media() const { return start - qint64(pagesBack + extraBack) * kPage; }

    void WriteInto(std::vector<uint8_t>& img) const
    {
        auto be32 = [&img](qint64 at, uint32_t v) {
            for (int i = 0; i < 4; ++i)
                img[size_t(at + i)] = uint8_t(v >> (24 - 8 * i));
        };
        auto type = [&img](qint64 at, const char* t) { std::memcpy(img.data() + at, t, 4); };
        be32(Media(), mediaSize);
        type(Media() + 4, "mdat");
        be32(Media() + mediaSize, trailerSize);
        type(Media() + mediaSize + 4, trailerType.constData());
        be32(start, 24);
        type(start + 4, "ftyp");
        be32(start + 24, h);
        type(start + 28, "moov");
        const uint32_t m = (((h >> 12) + uint32_t(pagesBack)) << 12) | 0x5A7u;
        for (int i = 0; i < 4; ++i)
            img[size_t(start + ValueOffset(cameraClass) + i)] = uint8_t(m >> (8 * i));
    }
};

} // namespace

class TestSaveRaw : public QObject {
    Q_OBJECT

    QTemporaryDir m_dest;
    QByteArray m_image;
    QVector<Placed> m_placed;
    AgTest::BadRangeSource* m_source = nullptr;
    int m_previewAt[2] = {};
    QByteArray m_previews[2];

    QSavingFilesThread* NewJob(const QString& folder)
    {
        auto* job = new QSavingFilesThread;
        QDir().mkpath(folder);
        job->strDestPath = m_dest.path() + QLatin1Char('/');
        job->strCurrentFolder = folder + QLatin1Char('/');
        job->bySourceFamily = savefamily::kFat;
        job->dwSectorFactor = 1;
        return job;
    }

    FoundFileRecord* RecordAt(qint64 offset) const
    {
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            if (!(r->bAttributes & kFoundAttrFolder) && (r->bFlags & kFoundBySignature)
                && qint64(r->qwFirstUnit) * 512 == offset)
                return r;
        return nullptr;
    }

    static QString NameOf(const FoundFileRecord& r) { return FoundRecordName(r); }

private slots:
    void initTestCase()
    {
        QVERIFY2(AgTest::LoadBuiltFileTypes(), AgTest::FileTypesMissing());
        QVERIFY(m_dest.isValid());
        m_image = ReadAll(AgTest::FixtureDir() + QStringLiteral("/carving-raw/card.img"));
        QCOMPARE(m_image.size(), 6 * 1024 * 1024);
        AgTest::ReadPlacedFiles(m_image, &m_placed);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_placed.size(), 13);

        // A photo with two previews in the free space at 2 MiB.
        m_previews[0] = ReadAll(Media(QStringLiteral("photo3.jpg")));
        m_previews[1] = ReadAll(Media(QStringLiteral("photo4.jpg")));
        const QByteArray twoPreviews = PhotoWithTwoPreviews(ReadAll(Media(QStringLiteral("photo2.jpg"))),
                                                            m_previews[0], m_previews[1], &m_previewAt[0],
                                                            &m_previewAt[1]);
        m_image.replace(2 * 1024 * 1024, twoPreviews.size(), twoPreviews);
        m_placed.append({QStringLiteral("previews.jpg"), 2 * 1024 * 1024, twoPreviews});
        // A picture that ends 300 bytes before the image's end (inside the
        // last chunk of 1 MiB).
        const QByteArray last = ReadAll(Media(QStringLiteral("photo2.jpg")));
        const int lastAt = m_image.size();
        m_image += last + QByteArray(300, '\0');
        m_image.resize((m_image.size() + 511) / 512 * 512);
        m_placed.append({QStringLiteral("last.jpg"), lastAt, last});

        m_source = new AgTest::BadRangeSource(m_image);
        auto* scanner = new CDosPartition;
        gApp.pFatFileSys.Reset(scanner);
        FreeFoundList();
        QVERIFY(scanner->InitScanSource(m_source, 0, 0));
        QVERIFY(scanner->StartSectorScan(QStringLiteral("card"), true) >= 13);
    }

    void cleanupTestCase()
    {
        FreeFoundList();
        FreeAllVideoPieces();
        gApp.pFatFileSys.Reset();
        delete m_source;
        FreeFileTypeLists();
    }

    // Every placed picture and movie, the joined one and the one at the
    // image's end included, comes out byte for byte, in each of the three
    // destination forms.
    void savesPlacedFilesExactly_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("folder") << 0;
        QTest::newRow("own archive") << 1;
        QTest::newRow("single archive") << 2;
    }
    void savesPlacedFilesExactly()
    {
        QFETCH(int, form);
        const QString folder = m_dest.path() + QStringLiteral("/exact%1").arg(form);
        std::unique_ptr<QSavingFilesThread> job(NewJob(folder));
        std::unique_ptr<QuaZip> archive;
        const QString archivePath = folder + QStringLiteral("/Recovered Data.zip");
        if (form > 0)
            job->bCreateZip = 1;
        if (form == 2) {
            job->bZipSingleFile = 1;
            archive = std::make_unique<QuaZip>(archivePath);
            QVERIFY(archive->open(QuaZip::mdCreate));
            job->pArchive = archive.get();
            job->strArchivePath = archivePath;
        }
        QHash<QString, QByteArray> expected;
        for (const Placed& p : m_placed) {
            FoundFileRecord* rec = RecordAt(p.offset);
            QVERIFY2(rec, qPrintable(p.name));
            QCOMPARE(rec->nSize, qint64(p.data.size()));
            QCOMPARE(job->SaveRawItem(*rec, 0), uint8_t(1));
            expected.insert(NameOf(*rec), p.data);
        }
        QCOMPARE(job->nSavedFiles, uint32_t(m_placed.size()));
        QVERIFY(job->lstIncompleteFiles.isEmpty());
        if (form == 2) {
            archive->close();
            QCOMPARE(archive->getZipError(), 0);
        }
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
            QByteArray saved;
            if (form == 0) {
                saved = ReadAll(folder + QLatin1Char('/') + it.key());
            } else {
                QuaZip zip(form == 1 ? folder + QLatin1Char('/') + it.key() + QStringLiteral(".zip") : archivePath);
                QVERIFY(zip.open(QuaZip::mdUnzip));
                QVERIFY2(zip.setCurrentFile(it.key()), qPrintable(it.key()));
                QuaZipFile entry(&zip);
                QVERIFY(entry.open(QIODevice::ReadOnly));
                saved = entry.readAll();
            }
            QVERIFY2(saved == it.value(), qPrintable(it.key()));
        }
    }

    // The previews of the photo with two: "-T1" and "-T2" JPEGs beside it;
    // an existing "-T1.jpg" is not overwritten, the preview takes a numbered
    // name instead.
    void writesEmbeddedPreviews()
    {
        FoundFileRecord* rec = RecordAt(2 * 1024 * 1024);
        QVERIFY(rec);
        QCOMPARE(rec->bFragmentMode, uint8_t(8));
        const auto* list = static_cast<const uint32_t*>(rec->pFragments);
        QCOMPARE(int(list[0]), m_previewAt[0]);
        QCOMPARE(int(list[2]), m_previewAt[1]);
        const QString folder = m_dest.path() + QStringLiteral("/previews");
        std::unique_ptr<QSavingFilesThread> job(NewJob(folder));
        const QString name = NameOf(*rec);
        const QString base = folder + QLatin1Char('/') + name.left(name.lastIndexOf(QLatin1Char('.')));
        QCOMPARE(job->SaveRawItem(*rec, 0), uint8_t(1));
        QCOMPARE(ReadAll(base + QStringLiteral("-T1.jpg")), m_previews[0]);
        QCOMPARE(ReadAll(base + QStringLiteral("-T2.jpg")), m_previews[1]);

        QFile mine(base + QStringLiteral("-T1.jpg"));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("a recovered file of that name");
        mine.close();
        QCOMPARE(job->SaveRawItem(*rec, 0), uint8_t(1));
        QCOMPARE(ReadAll(base + QStringLiteral("-T1.jpg")), QByteArray("a recovered file of that name"));
        QCOMPARE(ReadAll(base + QStringLiteral("-T1-%1.jpg").arg(rec->qwFirstUnit)), m_previews[0]);
    }

    // A photo that the file-exists answer skips still gets its previews.
    void skippedPhotoKeepsPreviews()
    {
        FoundFileRecord* rec = RecordAt(2 * 1024 * 1024);
        QVERIFY(rec);
        const QString folder = m_dest.path() + QStringLiteral("/skipped");
        std::unique_ptr<QSavingFilesThread> job(NewJob(folder));
        const QString name = NameOf(*rec);
        QFile photo(folder + QLatin1Char('/') + name);
        QVERIFY(photo.open(QIODevice::WriteOnly));
        photo.write("kept");
        photo.close();
        gApp.bFileExistSkipAll = 1;
        const uint8_t result = job->SaveRawItem(*rec, 0);
        gApp.bFileExistSkipAll = 0;
        QCOMPARE(result, uint8_t(0));
        QCOMPARE(job->nSavedFiles, 0u);
        QCOMPARE(ReadAll(photo.fileName()), QByteArray("kept"));
        const QString base = folder + QLatin1Char('/') + name.left(name.lastIndexOf(QLatin1Char('.')));
        QCOMPARE(ReadAll(base + QStringLiteral("-T1.jpg")), m_previews[0]);
        QCOMPARE(ReadAll(base + QStringLiteral("-T2.jpg")), m_previews[1]);
    }

    // The runs of a joined movie by the kind of its join (512-byte sectors,
    // the movie's first sector 100): header and data pieces, the data piece
    // that begins 128 KiB + 496 bytes before its "mdat" type, the media
    // content that ends where the index begins; joins never completed and
    // unknown keys give the record's own run.
    void joinedMoviePieces_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVector<qlonglong>>("piece"); // header length, data position, data offset, mdat size, moov position, moov length
        QTest::addColumn<QVector<qlonglong>>("runs");  // offset, length, ...
        QTest::newRow("index first") << 1 << QVector<qlonglong>{3000, 2000, 4, 70000, 0, 0}
                                     << QVector<qlonglong>{51200, 3000, 2000 * 512, 70000};
        QTest::newRow("index first, never joined") << 1 << QVector<qlonglong>{3000, 0, 0, 0, 0, 0}
                                                   << QVector<qlonglong>{51200, 90000};
        QTest::newRow("index first, mdat at 500") << 4 << QVector<qlonglong>{3000, 2000, 500, 60000, 0, 0}
                                                  << QVector<qlonglong>{51200, 3000, 1744 * 512, 191568};
        QTest::newRow("data first") << 5 << QVector<qlonglong>{2000, 0, 0, 50000, 3000, 4000}
                                    << QVector<qlonglong>{51200, 52000, 3000 * 512, 4000};
        QTest::newRow("data first, mdat at 500") << 2 << QVector<qlonglong>{1008, 0, 0, 40016, 3000, 5000}
                                                 << QVector<qlonglong>{51200, 1008, 3000 * 512 - 40000, 40000,
                                                                       3000 * 512, 5000};
        QTest::newRow("data first, mdat at 500, empty") << 2 << QVector<qlonglong>{1008, 0, 0, 16, 3000, 5000}
                                                        << QVector<qlonglong>{51200, 1008, 3000 * 512, 5000};
        QTest::newRow("data first, no index joined") << 2 << QVector<qlonglong>{1008, 0, 0, 40016, 0, 0}
                                                     << QVector<qlonglong>{51200, 90000};
        QTest::newRow("unknown key") << -1 << QVector<qlonglong>{} << QVector<qlonglong>{51200, 90000};
    }
    void joinedMoviePieces()
    {
        QFETCH(int, kind);
        QFETCH(QVector<qlonglong>, piece);
        QFETCH(QVector<qlonglong>, runs);
        VideoHeaderPiece h{};
        const uint32_t key = 0x7FFF0001u;
        if (kind >= 0) {
            h.bKind = uint8_t(kind);
            h.dwHeaderLength = uint32_t(piece[0]);
            h.qwDataPosition = uint64_t(piece[1]);
            h.dwDataMdatOffset = uint32_t(piece[2]);
            h.dwMdatSize = uint32_t(piece[3]);
            h.qwMoovBlock = uint64_t(piece[4]);
            h.dwMoovLength = uint32_t(piece[5]);
            h.dwPieceIndex = key;
            gApp.hashVideoHeaderByIndex.insert(key, &h);
        }
        FoundFileRecord rec{};
        rec.qwFirstUnit = 100;
        rec.nSize = 90000;
        rec.dwVideoPieceKey = key;
        const std::vector<CarvedFilePiece> got = CarvedFilePieces(rec, 1);
        gApp.hashVideoHeaderByIndex.remove(key);
        QVector<qlonglong> flat;
        for (const CarvedFilePiece& p : got)
            flat << qlonglong(p.offset) << qlonglong(p.length);
        QCOMPARE(flat, runs);
    }

    // Previews whose list points outside the photo are left out; a list
    // with only the second preview writes only "-T2".
    void previewListBounds_data()
    {
        QTest::addColumn<QVector<uint>>("list");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        const uint size = 40000;
        QTest::newRow("both inside") << QVector<uint>{100, 500, 1000, 700} << true << true;
        QTest::newRow("only second") << QVector<uint>{0, 0, 1000, 700} << false << true;
        QTest::newRow("first runs past the file") << QVector<uint>{size - 10, 500, 1000, 700} << false << true;
        QTest::newRow("offset past the file") << QVector<uint>{size + 10, 5, 0, 0} << false << false;
        QTest::newRow("length wraps") << QVector<uint>{100, 0xFFFFFF80u, 0, 0} << false << false;
    }
    void previewListBounds()
    {
        QFETCH(QVector<uint>, list);
        QFETCH(bool, first);
        QFETCH(bool, second);
        const QString folder = m_dest.path() + QStringLiteral("/bounds/") + QTest::currentDataTag();
        std::unique_ptr<QSavingFilesThread> job(NewJob(folder));
        uint32_t fragments[4] = {list[0], list[1], list[2], list[3]};
        FoundFileRecord rec{};
        rec.qwFirstUnit = 4096;
        rec.nSize = 40000;
        rec.bFragmentMode = 8;
        rec.pFragments = fragments;
        CameraMovieSource source;
        uint64_t bytes = 0;
        QVERIFY(job->RawSourceOfJob(&source, &bytes));
        job->SaveEmbeddedPreviewsFrom(rec, QStringLiteral("IMG_0001.CR2"), source, rec.qwFirstUnit);
        QCOMPARE(QFile::exists(folder + QStringLiteral("/IMG_0001-T1.jpg")), first);
        QCOMPARE(QFile::exists(folder + QStringLiteral("/IMG_0001-T2.jpg")), second);
        if (first)
            QCOMPARE(ReadAll(folder + QStringLiteral("/IMG_0001-T1.jpg")), m_image.mid(4096 * 512 + 100, 500));
        if (second)
            QCOMPARE(ReadAll(folder + QStringLiteral("/IMG_0001-T2.jpg")), m_image.mid(4096 * 512 + 1000, 700));
    }

    // The first bytes of ERF and MRW previews are mended to a JPEG start.
    void previewByteFixes_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("ERF") << "DSC_1.erf" << QByteArray("\xEE\xD8\xFF\xE0", 4) << QByteArray("\xFF\xD8\xFF\xE0", 4);
        QTest::newRow("MRW") << "PIC.MRW" << QByteArray("\x00\xD8\xFF\xE0", 4) << QByteArray("\xFF\xD8\xFF\xE0", 4);
        QTest::newRow("other") << "PIC.CR2" << QByteArray("\xEE\xD8\xFF\xE0", 4) << QByteArray("\xEE\xD8\xFF\xE0", 4);
    }
    void previewByteFixes()
    {
        QFETCH(QString, photo);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, written);
        QByteArray disk(4096, 'x');
        disk.replace(1000, stored.size(), stored);
        CameraMovieSource source;
        source.read = [&disk](uint64_t block, void* buffer, uint32_t bytes) {
            std::memcpy(buffer, disk.constData() + block * 512, bytes);
            return true;
        };
        const QString folder = m_dest.path() + QStringLiteral("/fixes/") + QTest::currentDataTag();
        std::unique_ptr<QSavingFilesThread> job(NewJob(folder));
        const QString out = job->WriteEmbeddedPreview(source, 1, 64, 1000 - 512, QStringLiteral("p.jpg"), photo.right(4));
        QCOMPARE(out, QStringLiteral("p.jpg"));
        QCOMPARE(ReadAll(folder + QStringLiteral("/p.jpg")), written + disk.mid(1004, 60));
    }

    // An unreadable sector in a carved file: by the read-error answer the
    // file is kept with that sector as zeros and listed as incomplete, or
    // left out without a trace. The question is asked once per file.
    void unreadableSectors_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("continue") << kReadErrorContinue;
        QTest::newRow("ignore") << kReadErrorIgnore;
    }
    void unreadableSectors()
    {
        QFETCH(int, choice);
        const Placed& photo = m_placed.at(1); // photo2.jpg, over 100 KiB
        FoundFileRecord* rec = RecordAt(photo.offset);
        QVERIFY(rec);
        const uint64_t bad1 = uint64_t(photo.offset) + 10 * 512;
        const uint64_t bad2 = uint64_t(photo.offset) + 40 * 512;
        m_source->ClearBadRanges().AddBadRange(bad1, bad1 + 512).AddBadRange(bad2, bad2 + 512);
        const QString folder = m_dest.path() + QStringLiteral("/unreadable/") + QTest::currentDataTag();
        std::unique_ptr<QSavingFilesThread> job(NewJob(folder));
        int asked = 0;
        connect(job.get(), &QSavingFilesThread::ErrorInfoMsg, job.get(), [&](int* c, int* forAll, const QString&) {
            ++asked;
            *c = choice;
            *forAll = 0;
        }, Qt::DirectConnection);
        const uint8_t result = job->SaveRawItem(*rec, 0);
        m_source->ClearBadRanges();
        QCOMPARE(asked, 1);
        const QString path = folder + QLatin1Char('/') + NameOf(*rec);
        if (choice == kReadErrorContinue) {
            QCOMPARE(result, uint8_t(1));
            QByteArray expected = photo.data;
            expected.replace(10 * 512, 512, QByteArray(512, '\0'));
            expected.replace(40 * 512, 512, QByteArray(512, '\0'));
            QCOMPARE(ReadAll(path), expected);
            QCOMPARE(job->lstIncompleteFiles, QStringList{path});
        } else {
            QCOMPARE(result, uint8_t(0));
            QVERIFY(!QFile::exists(path));
            QCOMPARE(job->nSavedFiles, 0u);
        }
    }

    // A stop request answered "Abort Immediately" leaves no partial file;
    // "Save File && Abort" finishes the file and then stops the run.
    void stopWhileCopying_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("abort now") << kAbortNow;
        QTest::newRow("after file") << kAbortAfterFile;
    }
    void stopWhileCopying()
    {
        QFETCH(int, answer);
        const Placed& movie = m_placed.at(m_placed.size() - 3); // split1.mp4, joined
        QCOMPARE(movie.name, QStringLiteral("split1.mp4"));
        FoundFileRecord* rec = RecordAt(movie.offset);
        QVERIFY(rec);
        const QString folder = m_dest.path() + QStringLiteral("/stop/") + QTest::currentDataTag();
        std::unique_ptr<QSavingFilesThread> job(NewJob(folder));
        connect(job.get(), &QSavingFilesThread::AbortSaving, job.get(), [&](const QString&, int* a) { *a = answer; },
                Qt::DirectConnection);
        gApp.bStopSaving = 0;
        // The stop arrives after the first chunk was written.
        bool fired = false;
        connect(job.get(), &QSavingFilesThread::SavingProgress, job.get(), [&fired] {
            if (!fired)
                gApp.bStopSaving = 1;
            fired = true;
        }, Qt::DirectConnection);
        const uint8_t result = job->SaveRawItem(*rec, 0);
        const QString path = folder + QLatin1Char('/') + NameOf(*rec);
        if (answer == kAbortNow) {
            QCOMPARE(result, uint8_t(0));
            QVERIFY(!QFile::exists(path));
        } else {
            QCOMPARE(result, uint8_t(1));
            QCOMPARE(ReadAll(path), movie.data);
        }
        QCOMPARE(gApp.bStopSaving.load() != 0, true);
        gApp.bStopSaving = 0;
    }

    // The hash of a raw file is the digest of the bytes saved; in archive
    // mode nothing is hashed.
    void hashesRawFile()
    {
        const Placed& movie = m_placed.at(m_placed.size() - 3);
        FoundFileRecord* rec = RecordAt(movie.offset);
        QVERIFY(rec);
        std::unique_ptr<QSavingFilesThread> job(NewJob(m_dest.path() + QStringLiteral("/hash")));
        FileHash hash(QCryptographicHash::Sha256);
        job->pCurrentHash = &hash;
        QCOMPARE(job->HashRawFile(*rec, 0), 1u);
        QCOMPARE(hash.Result().toHex(), AgTest::Sha256(movie.data));
        job->bCreateZip = 1;
        FileHash unused(QCryptographicHash::Sha256);
        job->pCurrentHash = &unused;
        QCOMPARE(job->HashRawFile(*rec, 0), 0u);
        QCOMPARE(unused.Result(), FileHash::Hash(QByteArray(), QCryptographicHash::Sha256));
    }

    // A camera movie on a FAT volume whose media data lie before its header:
    // the header atoms, then the media-data atom (with the "skip" atom right
    // after it) found from the header's values; the record's own run when
    // the atom is not within the five places looked at. The hash is the
    // digest of the same bytes. Runs last: it hands the FAT reader over to
    // the volume.
    void savesCameraMovie_data()
    {
        QTest::addColumn<int>("cameraClass");
        QTest::addColumn<int>("pagesBack");
        QTest::addColumn<int>("extraBack");
        QTest::addColumn<uint>("mediaSize");
        QTest::addColumn<QByteArray>("trailer");
        QTest::addColumn<bool>("joined");
        QTest::addColumn<int>("sectorBytes");
        QTest::newRow("skip atom follows") << 1 << 20 << 0 << 50000u << QByteArray("skip") << true << 512;
        QTest::newRow("class 5, ends on a block") << 5 << 10 << 0 << 24576u << QByteArray("skip") << true << 512;
        QTest::newRow("third place, no skip") << 6 << 8 << 2 << 10000u << QByteArray("free") << true << 512;
        QTest::newRow("4 KiB sectors") << 4 << 12 << 1 << 30000u << QByteArray("skip") << true << 4096;
        QTest::newRow("no page back, nothing there: own run") << 2 << 0 << 0 << 9000u << QByteArray("free") << false
                                                               << 512;
        QTest::newRow("not found: own run") << 3 << 30 << 6 << 9000u << QByteArray("skip") << false << 512;
    }
    void savesCameraMovie()
    {
        QFETCH(int, cameraClass);
        QFETCH(int, pagesBack);
        QFETCH(int, extraBack);
        QFETCH(uint, mediaSize);
        QFETCH(QByteArray, trailer);
        QFETCH(bool, joined);
        QFETCH(int, sectorBytes);
        AG_REQUIRE_TOOL(QStringLiteral("mkfs.fat"));
        const QString imagePath = m_dest.path() + QStringLiteral("/movie-%1.img").arg(QTest::currentDataTag());
        {
            QFile f(imagePath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(8 << 20));
        }
        const auto made = AgTest::Run(QStringLiteral("mkfs.fat"),
                                      {QStringLiteral("-S"), QString::number(sectorBytes), QStringLiteral("-s"),
                                       QString::number(4096 / sectorBytes), imagePath});
        QCOMPARE(made.exitCode, 0);
        QByteArray img = ReadAll(imagePath);
        auto* volume = new MemoryByteSource(img);
        auto* scanner = new CDosPartition;
        QVERIFY(scanner->InitScanSource(volume, 0, 0));
        FoundCollector sink;
        scanner->StartQuickScan(sink);
        const uint32_t cluster = 600;
        QCOMPARE(int(scanner->Geometry().bytesPerSector), sectorBytes);
        QVERIFY(cluster <= scanner->Geometry().MaxCluster());

        CameraMovie movie;
        movie.cameraClass = cameraClass;
        movie.start = qint64(scanner->ClusterToSector(cluster)) * sectorBytes;
        movie.pagesBack = pagesBack;
        movie.extraBack = extraBack;
        movie.mediaSize = mediaSize;
        movie.trailerType = trailer;
        movie.trailerSize = 3000;
        if (!joined && pagesBack == 0)
            movie.extraBack = -1; // the atom lies one page after the place looked at first
        movie.WriteInto(volume->Bytes());
        img = QByteArray(reinterpret_cast<const char*>(volume->Bytes().data()), int(volume->Bytes().size()));
        gApp.pFatFileSys.Reset(scanner);

        FoundFileRecord rec{};
        rec.bFlags = kFoundBySignature;
        rec.bReaderFlags = 0x40;
        rec.bReaderDetail = uint8_t(cameraClass);
        rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
        rec.qwFirstUnit = cluster;
        rec.nSize = 70000;
        std::u16string name = u"MVI_0001.MOV";
        rec.pName = name.data();

        QByteArray expected;
        if (joined) {
            expected = img.mid(int(movie.start), int(movie.h + 24));
            const bool skip = trailer == "skip" && mediaSize % kPage != 0;
            expected += img.mid(int(movie.Media()), int(mediaSize + (skip ? movie.trailerSize : 0)));
        } else {
            expected = img.mid(int(movie.start), int(rec.nSize));
        }

        const QString folder = m_dest.path() + QStringLiteral("/movie/") + QTest::currentDataTag();
        std::unique_ptr<QSavingFilesThread> job(NewJob(folder));
        QCOMPARE(job->SaveFragmentedMovieItem(rec), uint8_t(1));
        QCOMPARE(ReadAll(folder + QStringLiteral("/MVI-0001.MOV")), expected); // "_" is one of the replaced characters

        FileHash hash(QCryptographicHash::Sha256);
        job->pCurrentHash = &hash;
        QCOMPARE(job->HashFragmentedMovieFile(rec, 0), 1u);
        QCOMPARE(hash.Result().toHex(), AgTest::Sha256(expected));

        // The archive of its own, where the plain file no longer stands
        // (a file of that name would make the archive take a copy name).
        QVERIFY(QFile::remove(folder + QStringLiteral("/MVI-0001.MOV")));
        job->bCreateZip = 1;
        QCOMPARE(job->ZipFragmentedMovieItem(rec), uint8_t(1));
        QuaZip zip(folder + QStringLiteral("/MVI-0001.MOV.zip"));
        QVERIFY(zip.open(QuaZip::mdUnzip));
        QVERIFY(zip.setCurrentFile(QStringLiteral("MVI-0001.MOV")));
        QuaZipFile entry(&zip);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QCOMPARE(entry.readAll(), expected);
        entry.close();
        zip.close();
        // The same movie archived again never replaces the first archive:
        // nobody answers the file-exists question, so both are kept.
        const QByteArray firstArchive = ReadAll(folder + QStringLiteral("/MVI-0001.MOV.zip"));
        QCOMPARE(job->ZipFragmentedMovieItem(rec), uint8_t(1));
        QCOMPARE(ReadAll(folder + QStringLiteral("/MVI-0001.MOV.zip")), firstArchive);
        QVERIFY(QFile::exists(folder + QStringLiteral("/Copy1_MVI-0001.MOV.zip")));
        gApp.pFatFileSys.Reset();
        delete volume;
    }
};

} // namespace tst_save_raw

QTEST_GUILESS_MAIN(tst_save_raw::TestSaveRaw)
#include "tst_save_raw.moc"
