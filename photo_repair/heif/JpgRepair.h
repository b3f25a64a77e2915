#pragma once
// The repair job of one file (jpg_repair) and the HEIC part of the engine's
// state. A job lives for one file on the repair thread; the file-type
// dispatcher (photo_repair/engine) and the HEIC operations below are its
// members. The HEIC operations read the stop flag, the output folder and the
// list of outputs from the engine's state record (EngineState()).
//
// The repaired HEIC file is a well-formed HEIF: the file-type block, a meta
// box whose size is what it holds (handler, data information, primary item,
// the copied item boxes and a new item-location box), and an mdat box that
// holds the slices the item locations point at.
#include "photo_repair/raw/SourceFile.h"

#include <QFile>
#include <QString>
#include <QVector>

#include <cstdint>
#include <memory>

constexpr int kHeicMaxSlices = 435;

// The HEIC members of the engine's state (one set for the process, used on
// the repair thread).
struct HeicRepairState {
    std::unique_ptr<SourceFile> pHeicInFile; // the damaged file, open from the check until the slice writer
    std::unique_ptr<QFile> pHeicOutFile;     // the repaired file being written
    uint32_t nHeicSliceCount = 0;            // slices counted by the last walk (also beyond the kept sizes)
    uint8_t bHeicMetaFirst = 0;              // the file last checked (or the sample) is meta-first
    uint8_t bHeicMdatFirst = 0;              // ... mdat-first
    uint32_t nHeicMetaStart = 0;             // meta box of the checked file (meta-first)
    uint32_t nHeicIinfOffset = 0;            // meta start to the "iinf" type field (99 or 100 picks the template)
    uint32_t nSampleMetaStart = 0;
    uint32_t nSampleIinfOffset = 0;
    int nHeicCheckResult = 0;   // 1 = the last check found the file repairable
    int nHeicUnknownLayout = 0; // 1 = the last check counted a slice number of no capture layout

    // The capture-layout flags, set from the slice count.
    int nLayout48 = 0, nLayout40_42 = 0, nLayout28 = 0, nLayout6_35_55 = 0, nLayout36 = 0, nLayout25 = 0;
    int nLayout31_36 = 0, nLayout25_33_51 = 0, nLayout37_50 = 0, nLayout41_61 = 0, nLayout26 = 0;
    int nLayout29 = 0, nLayout22 = 0, nLayout267_433 = 0, nLayout49_71 = 0, nLayout43 = 0;

    // What the slice writer appends after the header a repair wrote: the
    // input's byte ranges, in order, inside one mdat box.
    bool bHeaderWritten = false;
    QVector<QPair<uint64_t, uint64_t>> slicePlan;
    QString strOutputPath;    // the file being written
    QString strResultText;    // why the last repair wrote nothing
    QString strLeftOut;       // what of the photo the last repaired file lacks, its data not found ("" for nothing)
    QString strDamaged;       // its pictures whose tiles decode, but not whole ("" for none; also in strLeftOut)
    bool bFromSample = false; // the header being written is the sample's
};
HeicRepairState& HeicState();

// Clears every capture-layout flag.
void ClearHeicLayoutFlags();
// Sets the capture-layout flags of a slice count; false when it maps to none.
bool SetHeicLayoutFlags(uint32_t count);
// The label the advanced-repair text shows for a slice count ("" for none).
QString HeicLayoutLabel(uint32_t count);

class jpg_repair {
public:
    jpg_repair() = default;
    jpg_repair(const jpg_repair&) = delete;
    jpg_repair& operator=(const jpg_repair&) = delete;

    // File-type dispatch of one JPEG, camera RAW or TIFF file (photo_repair/engine).
    void RepairByFileType(QString path);

    // Slice count of a file; sets the capture-layout flags. Any thread; it
    // always ends (64-bit positions) and reads the file buffered.
    uint32_t CountHeicSlices(const QString& path);
    // 1 when the file has a repairable layout; leaves it open as pHeicInFile.
    int CheckHeicFile(const QString& path);
    // Box walk of a sample: sets the family flag and the sample's meta start and iinf offset.
    int ReadSampleHeicLayout(const QString& path);
    // Slice walk of the damaged file of a sample repair (opened as pHeicInFile).
    void CollectHeicSlices(const QString& path);
    // Appends the slices to the repaired file and closes both files. True when
    // a complete file was written; its name is then appended to the outputs,
    // otherwise the partial file is removed.
    bool WriteHeicSliceData(const QString& outputPath);

    static uint16_t Word16FromFile(const uint8_t bytes[2], int swap)
    {
        return swap == 1 ? uint16_t((bytes[0] << 8) | bytes[1]) : uint16_t(bytes[0] | (bytes[1] << 8));
    }

    // Working members of the HEIC walks.
    QString strFileName;                       // name of the file last opened by a walk or the check
    uint64_t nFileSize = 0;                    // its size
    uint64_t nReadPos = 0;                     // read position of the walks
    uint64_t nSliceStart = 0;                  // length prefix of the first slice
    int bSwapBytes = 1;                        // 1 = fields are big-endian
    uint32_t anSliceSize[kHeicMaxSlices] = {}; // slice units found, length prefix included
    uint64_t anSlicePos[kHeicMaxSlices] = {};  // where each lies in the file (its length prefix)

private:
    uint32_t WalkSlices(SourceFile& file);
};

// The normal HEIC repair: the damaged file's own item boxes, fixed blocks and
// a new item-location box. Returns the output path (HEIC_Repaired/<base>.heic,
// or OUTPUTNAME there when given).
QString RepairHeicFile(jpg_repair& job, const QString& path, const QString& outputName = QString());
// The advanced HEIC repair: the item boxes of a healthy sample of the same
// capture layout, the damaged file's slices. Output HEIC_Repaired/<file name>.
QString RepairHeicWithSample(jpg_repair& job, const QString& damagedPath, const QString& samplePath);

// Decodes the primary image of a HEIF file with libheif: true when it
// decodes; WIDTH and HEIGHT get its size, REASON the decoder's complaint.
bool HeicDecodes(const QString& path, int* width = nullptr, int* height = nullptr, QString* reason = nullptr);

// The pictures of a HEIF file (its primary picture, its auxiliary pictures
// such as an HDR gain map) whose HEVC tiles are damaged though they decode,
// named with the damaged tiles, e.g. "its HDR gain map is damaged (tiles 3, 7
// of 12)"; "" when every tile decodes whole. EVERYTILE, when given, gets
// whether every tile of the primary picture is damaged so.
QString HeicDamagedPictures(const QString& path, bool* everyTile = nullptr);
// True when a few tiles of the primary picture of the file at PATH decode
// more blocky with its parameter sets than with the same sets without scaling
// lists: its slices were coded with other lists (a sample's sets that do not
// fit the photo).
bool HeicDecodesBlocky(const QString& path);
