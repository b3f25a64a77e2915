#pragma once
// The display name of the chosen source that heads a scan's results (the
// root record's name): built from the fields of the selected drive node,
// which the caller reads (the node's layout belongs to the disk library).
#include <QByteArray>
#include <QString>
#include <cstdint>

struct VolumeNameSource {
    uint8_t kind = 0;          // drive-node kind
    QString fileName;          // file-backed kinds 6 to 10
    QString label;             // volume kinds
    QString volumeName;        // volume kinds; every '\' is dropped
    bool hasIdentity = false;  // disks: an identity record exists
    QByteArray model;          // 8-bit texts of the identity record (Latin-1)
    QByteArray serial;
};

// Full form (the root of a scan): disks are named by model and serial.
// Short form: disks get an empty name.
QString VolumeDisplayName(const VolumeNameSource& source, bool fullForm);
