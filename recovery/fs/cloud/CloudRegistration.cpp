#include "recovery/fs/cloud/CloudRegistration.h"

#include "recovery/fs/cloud/ForensicCloudParser.h"
#include "recovery/images/ThreadForensicImageParser.h"

namespace cloud {

void ParseCloudImageFile(const QString& path)
{
    ForensicCloudParser* parser = EnsureForensicCloudParser();
    parser->FreeStreamLists();
    parser->Reset();
    parser->SetImage(kCloudImageType, path);
    parser->ParseCloudImage();
    parser->AddCloudDriveNode();
}

void RegisterCloudImageReader()
{
    EnsureForensicCloudParser();
    ThreadForensicImageParser::SetLogicalImageParse(&ParseCloudImageFile);
}

} // namespace cloud
