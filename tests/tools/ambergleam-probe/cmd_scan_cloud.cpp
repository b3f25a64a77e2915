// The cloud-image part of "ambergleam-probe scan" and "recover": the image
// is parsed as the image-parsing thread parses it, joins the drive list as
// its node, is listed into the program's found list and dumped (or saved).
// Standard error gets the image's details, a credential masked.
#include "tests/tools/ambergleam-probe/ProbeCloud.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/cloud/CloudFileSys.h"
#include "recovery/fs/cloud/CloudRegistration.h"
#include "recovery/fs/cloud/CloudZip.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "tests/tools/ambergleam-probe/ProbeCommand.h"
#include "tests/tools/ambergleam-probe/ProbeFoundDump.h"

#include <QFileInfo>

namespace {

// Parses the image and lists it; the node of the image is the selected
// drive. False when the image holds no streams.
bool ListCloudImage(const QString& given)
{
    const QString path = QFileInfo(given).absoluteFilePath();
    cloud::ParseCloudImageFile(path);
    ForensicCloudParser* parser = EnsureForensicCloudParser();
    parser->ReadCloudImageDetails(path);
    for (auto it = parser->mapImageDetails.constBegin(); it != parser->mapImageDetails.constEnd(); ++it)
        ProbeErr(QStringLiteral("# cloud detail %1 %2")
                     .arg(it.key(), it.key() == QLatin1String("TokenOrPassword") ? QStringLiteral("****") : it.value()));
    ProbeErr(QStringLiteral("# cloud streams %1 members %2").arg(parser->Streams()->size()).arg(parser->WalkedEntries()));
    DriveNode* node = nullptr;
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
        if (!IsDiskKind(n->kind) && n->record
            && static_cast<const VolumeRecord*>(n->record)->family == uint8_t(VolumeFamily::LogicalImage))
            node = n;
    if (!node)
        return false;
    gApp.pSelectedDrive = node;
    if (!gApp.pCloudFileSys)
        gApp.pCloudFileSys.Reset(new CloudFileSys);
    CloudFileSys* fs = gApp.pCloudFileSys.get();
    FreeFoundList();
    fs->Clear();
    fs->ResetForScan();
    fs->SetSource(path, static_cast<const VolumeRecord*>(node->record)->logicalImageType);
    FoundListIntake intake(ScannerCode::CloudImage, QStringLiteral("Cloud"));
    fs->BuildCloudTree(intake);
    ResultSink::Instance().Flush();
    return true;
}

void Release()
{
    FreeFoundList();
    gApp.pSelectedDrive = nullptr;
    gApp.pCloudFileSys.Reset();
    if (gApp.forensicCloudParser)
        gApp.forensicCloudParser->Reset();
    FreeDriveNodes(gApp.pDriveListHead);
    gApp.pDriveListHead = gApp.pDriveListLast = nullptr;
}

} // namespace

bool ProbeIsCloudImage(const QString& path)
{
    cloud::ImageFile file(path);
    bool described = false;
    const cloud::WalkResult r = cloud::WalkCentralDirectory(file, [&](const cloud::CentralEntry& e) {
        described = described || e.name.startsWith("container.description");
        return !described;
    });
    return r.containerOk && (r.firstMemberIsBevy || described);
}

int ProbeScanCloud(const QString& path)
{
    if (!ListCloudImage(path)) {
        ProbeErr(QStringLiteral("scan: %1 holds no cloud-image streams").arg(path));
        Release();
        return 1;
    }
    CloudFileSys* fs = gApp.pCloudFileSys.get();
    // --save-scan: the listing is saved as the result page saves it.
    if (ProbeWantsSavedScan()) {
        scaninfo::ScanInfoSaveInput in;
        in.kind = scaninfo::WriterKind::CloudImage;
        in.cloud = fs;
        ProbeSaveScanOfNode(in, gApp.pDriveListHead, gApp.pSelectedDrive);
    }
    const FoundDataReader reader = [fs](const FoundFileRecord& rec, FileHash& hash) {
        bool complete = false;
        return fs->ReadFileData(rec, [&hash](const char* p, size_t n, bool) {
            hash.AddData(p, n);
            return true;
        }, &complete) && complete;
    };
    const int rc = ProbeWriteFoundDump(0, reader);
    Release();
    return rc;
}

int ProbeRecoverCloud(const QString& path, const std::function<int()>& saveEverything)
{
    if (!ListCloudImage(path)) {
        ProbeErr(QStringLiteral("recover: %1 holds no cloud-image streams").arg(path));
        Release();
        return 1;
    }
    const int rc = gApp.pFoundRoot ? saveEverything() : 1;
    Release();
    return rc;
}
