// The JPEG marker walk on hostile data: the first scan of a file (with its
// run-of-images decision), the order checks, the rebuild writer (with the
// table library and the Huffman matcher behind it), and the walks of an
// extracted image, and the walk of every scan with its tables (with the
// post-pass that leaves undecodable progressive scans out, on a copy). The
// engine reads files, so each input is written to a private file first; the
// rebuilt output goes to an anonymous one.
#include "photo_repair/jpeg/JpegRepair.h"
#include "photo_repair/jpeg/JpegSegments.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>

namespace {

void RebuildInto(bool bImageList)
{
    FILE* out = std::tmpfile();
    if (!out)
        return;
    if (bImageList) {
        RebuildSingleImage(out);
    } else {
        RebuildMainImage(out, 0);
        std::rewind(out);
        RebuildMainImage(out, 1);
    }
    std::fclose(out);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (4u << 20))
        return 0;
    static QTemporaryDir dir;
    static const QString path = dir.path() + QStringLiteral("/input.jpg");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    RepairEngineState& st = EngineState();
    FreeMarkerLists();
    FreeImageSegmentList();
    st.nEmbeddedImageFound = 0;
    st.nNormalPassRunning = 1;
    st.nReadWorkFile = 0;
    st.strSourcePath = path;

    for (int pass = 0; pass < 3; ++pass) {
        JpegInputFile in(QFile::encodeName(path).constData());
        if (!in.Get())
            return 0;
        st.pJpegFile = in.Get();
        st.llFileSize = in.Size();
        if (pass == 0)
            ScanJpegMarkers(0);
        else if (pass == 1)
            RescanJpegMarkers(0); // appended behind the first scan's nodes
        else
            ScanImageMarkers(0);
        st.pJpegFile = nullptr;
        if (pass < 2) {
            CheckFileSegmentOrder(0);
            CheckFileSegmentOrder(1);
        } else {
            CheckImageSegmentOrder();
        }
        RebuildInto(pass == 2);
    }
    FreeMarkerLists();
    FreeImageSegmentList();
    JpegScanSurvey survey;
    SurveyJpegScans(path, survey);
    static const QString copy = dir.path() + QStringLiteral("/copy.jpg");
    QFile::remove(copy);
    if (QFile::copy(path, copy))
        DropUndecodableScans(copy);
    st.nNormalPassRunning = 0;
    return 0;
}
