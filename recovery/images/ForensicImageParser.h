#pragma once
// The one object through which the program opens forensic disk images:
// EWF (E01/S01), EWF2 (Ex01), AFF and raw images kept whole or in numbered
// fragments (DD, IMG, BIN). One instance lives in gApp.forensicImageParser.
//
// The names follow the parser class as the forensic-image pages use it
// (OpenImage, SetImageSource, BuildImageIndex, ReadImage,
// E01SegmentNumber, ListSameBaseNameFiles, GetFileSizeByPath). OpenImage is
// a quick check that leaves the loaded image alone: it runs on the UI thread
// while a scan may still be reading the current image, so only the parsing
// thread (SetImageSource) changes the image type and path.
//
// The read index of a loaded image is the container reader of its format
// (recovery/images: EwfImage, AffImage, SplitRawImage), kept open with its
// files for as long as the image is loaded.
#include "recovery/disk/SourceContainer.h"

#include <QMultiMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <mutex>

// Image type codes (nImageType and the parsing job's kind).
enum ForensicImageType : uint32_t {
    kImageNone = 0,
    kImageE01 = 1,  // EWF E01 or SMART S01
    kImageDd = 2,
    kImageAff = 3,
    kImageImg = 5,
    kImageBin = 6,
    kImageEx01 = 7,
    kImageAff4L = 8, // logical images, served by the cloud parser
};

// What the first sectors of an image hold (the drive-list node kinds of a
// disk image and a volume image).
enum ImageContentKind : uint32_t {
    kContentNotOpened = 0,
    kContentDisk = 6,
    kContentVolume = 7,
};

class ForensicImageParser : public QObject {
    Q_OBJECT
public:
    ForensicImageParser();
    ~ForensicImageParser() override;

    // ---- state ------------------------------------------------------------
    QMultiMap<QString, QString> mapEwfDetails;
    QMultiMap<QString, QString> mapAffDetails;
    QMultiMap<QString, QString> mapDdDetails;
    QMultiMap<QString, QString> mapImgDetails;
    QMultiMap<QString, QString> mapBinDetails;
    uint32_t nImageType = kImageNone;
    QString strImagePath;
    QMultiMap<uint32_t, QString> mapSegmentFiles;     // files of the loaded image by number
    QMultiMap<uint32_t, QString> mapRawFragmentFiles; // scratch of the raw detail readers
    mutable std::mutex mtxRead; // guards the reader pointer (the readers lock their own state)
    uint64_t nIndexedBytes = 0;
    uint32_t nEwfFileHeaderSize = 13;
    uint32_t nEwfNextOffsetPos = 16;
    uint32_t nEwf2PrevOffsetPos = 8;
    uint32_t nEwfSectionDescSize = 76;
    uint32_t nEwf2SectionDescSize = 64;
    uint32_t nAffPagesIndexed = 0;
    uint64_t nImageSize = 0;
    uint32_t nMaxFolderFilesForHeaderNumbers = 65534;

    // ---- life cycle -----------------------------------------------------
    void Reset();
    bool IsImageLoaded() const;
    void SetImageSource(uint32_t type, const QString& path);
    // Opens every file of the loaded image and builds its read index. False
    // (with ErrorString) when the image cannot be read at all.
    bool BuildImageIndex();
    void FreeImageIndex();
    QString ErrorString() const { return m_error; }
    // Problems met while indexing that leave parts of the image unreadable.
    QStringList IndexWarnings() const;

    // ---- reading --------------------------------------------------------
    // Fills buffer with count bytes at sector x 512 of the loaded image.
    // True only when every byte was read; a range in a missing or damaged
    // part of the image fails (the buffer then holds what could be read).
    bool ReadImage(const QString& path, int64_t sector, void* buffer, uint32_t count);

    // ---- quick check and helpers ------------------------------------------
    uint32_t OpenImage(uint32_t type, const QString& path);
    static uint32_t E01SegmentNumber(const QString& path);
    static uint32_t S01SegmentNumber(const QString& path);
    static QStringList ListSameBaseNameFiles(const QString& path);
    static uint64_t GetFileSizeByPath(const QString& path);
    static bool IsSmartVolumeSection(const QString& path, uint64_t offset, uint64_t size);
    // The disk-or-volume test on the first 1024 bytes of a medium.
    static uint32_t FirstSectorContentKind(const uint8_t* first1024);

    // ---- details (image pages) ----------------------------------------
    static QString ImageSizeText(int64_t bytes);
    void ReadE01Details(const QString& path);
    void ReadEx01Details(const QString& path);
    void ReadAffDetails(const QString& path);
    bool ReadAffMetadata(const QString& path);
    void ReadDdDetails(const QString& path);
    void ReadImgDetails(const QString& path);
    void ReadBinDetails(const QString& path);
    void AnalyzeImageContent(const QString& firstFragment, QMultiMap<QString, QString>& map);
    int64_t m_mediaSize = 0;

    // ---- volumes of the loaded image --------------------------------------
    uint32_t DetectImageContentKind(const QString& path);
    void AddImageVolumesToDriveList();

signals:
    void SetMaxProgress(unsigned long value);
    void SetProgress(unsigned long value);

private:
    void ReadRawDetails(const QString& path, uint32_t type, QMultiMap<QString, QString>& map);
    static QStringList RawFragmentPaths(uint32_t type, const QString& path, QList<uint32_t>* numbers);

    // Shared so that a read in progress keeps the reader alive while the
    // parsing thread frees the index.
    std::shared_ptr<SourceContainer> m_reader;
    QString m_error;
};
