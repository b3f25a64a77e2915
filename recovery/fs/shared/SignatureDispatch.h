#pragma once
// Signature matching and dispatch to the size finders, written once for
// every reader that carves and parameterised by the reader's differences.
#include "recovery/carving/RawCarver.h"
#include "recovery/carving/RawFoundFileRecord.h"

#include <QMap>
#include <QMutex>
#include <cstdint>

// The readers that carve by signature; each has its own dispatch rules.
enum class CarvingReader : uint8_t { Fat, ExFat, Ntfs, HfsPlus, Apfs, Btrfs, Ext, Cloud };

constexpr int kFileTypeLabelChars = 260;

class SignatureCarver {
public:
    explicit SignatureCarver(CarvingReader reader);

    // Reader members used by the dispatch.
    RawFileSys* pRawFileSys = nullptr;  // the reader's carving object
    uint8_t bDriveNo = 0;
    uint32_t dwSectorFactor = 1;        // bytes per sector / 512
    uint64_t qwVolumeSectors = 0;
    uint8_t bSourceIsFile = 0;
    uint8_t bRemovableSource = 0;
    uint8_t nLastHitCategory = 0;       // FAT reader: type-tree category of the last hit
    QMultiMap<uint16_t, uint16_t> mapSignatureCandidates;
    QMutex mtxSignature;

    CarvingReader Reader() const { return m_reader; }

    // Candidate types whose signature stands in buf; true when any.
    // The caller holds mtxSignature.
    bool MatchSignatures(const uint8_t* buf, uint32_t len);

    // Decides whether a file of a chosen type starts in buf (the first
    // sector at startSector) and measures it. On true, rec, the label (260
    // characters, written up to its ending zero), gApp.strRawFoundName and
    // gApp.carvedDocKind describe the hit.
    bool DetectFileBySignature(const uint8_t* buf, uint32_t len, char16_t* label, RawFoundFileRecord* rec,
                               uint64_t startSector, uint8_t fragmentSwitch, uint8_t* pbSkipFile);

    // Category code of a type group (FAT reader's type tree).
    static uint8_t CategoryOfGroup(uint8_t group);
    // Writes the label of an accepted type with extension text `extension`
    // (16 bytes, not always terminated), reading the document-kind marks: at
    // most 32 characters and an ending zero.
    void WriteLabel(const char* extension, char16_t* label) const;

private:
    bool PassesDataTypeFilter(uint8_t group, uint16_t typeId) const;
    void ForwardSearch(RawFoundFileRecord* rec, uint64_t startSector, uint32_t maxKb, uint8_t* pbSkipFile);
    uint8_t CallFinder(uint16_t id, uint32_t maxKb, RawFoundFileRecord* rec, uint64_t startSector,
                       uint8_t* pbSkipFile);

    CarvingReader m_reader;
};
