// One hit of the carving dispatch over a test image: the sector at a unit is
// offered to the signature carver as a scan would offer it, and the found
// record, its fragments, label, skip flag and name come back.
#pragma once

#include "CarvingTestUtil.h"

#include "recovery/carving/FileTypeRecord.h"
#include "recovery/fs/shared/SignatureDispatch.h"

namespace CarveTest {

// Units of random bytes before the file in the images these tests build.
constexpr int kCarveHitUnit = 4;

inline QString LabelText(const char16_t* label)
{
    int n = 0;
    while (n < kFileTypeLabelChars && label[n])
        ++n;
    return QString::fromUtf16(label, n);
}

// Random units, the file at unit kCarveHitUnit, more random units behind it.
inline QByteArray EmbedAtHitUnit(const QByteArray& file, int tailBytes, quint32 seed)
{
    QByteArray image = RandomBytes(kCarveHitUnit * 512, seed);
    image += file;
    image += RandomBytes(tailBytes, seed + 1);
    return image;
}

struct DispatchResult {
    bool hit = false;
    RawFoundFileRecord rec{};
    CarvedFragments frag{};
    uint8_t skip = 0;
    QString label;
    QString name;
};

// volumeSectors 0: the image's own length.
inline DispatchResult Dispatch(const QByteArray& image, uint64_t unit, CarvingReader reader = CarvingReader::Fat,
                               uint64_t volumeSectors = 0)
{
    ByteSourceCarveReader source(image);
    RawFileSys fs;
    fs.SetSectorReader(&source);
    SignatureCarver carver(reader);
    carver.pRawFileSys = &fs;
    carver.qwVolumeSectors = volumeSectors ? volumeSectors : uint64_t(image.size() + 511) / 512;
    DispatchResult r;
    r.rec.pFragments = &r.frag;
    char16_t label[kFileTypeLabelChars] = {};
    QByteArray sector = image.mid(int(unit * 512), 512);
    sector.resize(512);
    r.hit = carver.DetectFileBySignature(reinterpret_cast<const uint8_t*>(sector.constData()), 512, label, &r.rec,
                                         unit, 0, &r.skip);
    r.label = LabelText(label);
    r.name = gApp.strRawFoundName;
    return r;
}

} // namespace CarveTest
