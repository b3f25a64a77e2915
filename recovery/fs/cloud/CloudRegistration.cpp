#include "recovery/fs/cloud/CloudRegistration.h"

#include "recovery/fs/cloud/ForensicCloudParser.h"
#include "recovery/images/ThreadForensicImageParser.h"

namespace cloud {

namespace {

// The parsing thread's half: the stream list of the image, off the
// user-interface thread.
void ParseOnly(const QString& path)
{
    ForensicCloudParser* parser = EnsureForensicCloudParser();
    parser->FreeStreamLists();
    parser->Reset();
    parser->SetImage(kCloudImageType, path);
    parser->ParseCloudImage();
}

// The receiver's half, on the thread that owns the drive list.
void ListParsed()
{
    EnsureForensicCloudParser()->AddCloudDriveNode();
}

} // namespace

void ParseCloudImageFile(const QString& path)
{
    ParseOnly(path);
    ListParsed();
}

void RegisterCloudImageReader()
{
    EnsureForensicCloudParser();
    ThreadForensicImageParser::SetLogicalImageParse(&ParseOnly, &ListParsed);
}

} // namespace cloud
