#pragma once
#include <QString>
// Start-up registration of the cloud-image reader: the image-parsing thread
// hands logical images to it (called once from main).
namespace cloud {
void RegisterCloudImageReader();
// What the parsing thread runs for a cloud image: the old stream list goes,
// the image at path is listed and, when it holds streams, joins the drive
// list.
void ParseCloudImageFile(const QString& path);
} // namespace cloud
