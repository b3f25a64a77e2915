#pragma once
// Cloud (logical) images in ambergleam-probe: "scan" lists their streams as
// the cloud scan thread does (the found-list dump with each file's SHA-256),
// "recover" saves them through the saving engine.
#include <QString>
#include <functional>

// Whether path is a ZIP container that the cloud-image reader lists.
bool ProbeIsCloudImage(const QString& path);
int ProbeScanCloud(const QString& path);
int ProbeRecoverCloud(const QString& path, const std::function<int()>& saveEverything);
