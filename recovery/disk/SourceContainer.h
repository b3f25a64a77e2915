#pragma once
// A source file seen through its container format. A disk image file mapped
// as a disk (platform::DeviceRegistry) may be a plain raw file or a container
// (EWF, AFF, VMDK, VDI, VHD, VHDX, split raw); the sector reader reads its
// content through the container that recognises it. Container libraries
// (recovery/images) register an opener at start-up; a file that no opener
// recognises is read as raw sectors.
#include "recovery/disk/ByteSource.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

// The content of the container (the imaged medium) is its byte source: a
// range that lies in a missing or damaged part reads as an error (-1),
// never as zeros reported as data.
class SourceContainer : public ByteSource {
public:
    // A short name of the format ("raw", "E01", "VMDK", …).
    virtual QString FormatName() const = 0;
    QString Name() const override { return FormatName(); }
};

// An opener returns null with *recognised false when the file is not of its
// format, or null with *recognised true and *error set when it is of its
// format but cannot be opened.
using SourceContainerOpener = std::unique_ptr<SourceContainer> (*)(const QString& path, bool* recognised,
                                                                   QString* error);

void RegisterSourceContainerOpener(SourceContainerOpener opener);

// A device or file read as plain sectors, with no container format.
// formatName is what FormatName() reports ("raw", "device").
std::unique_ptr<SourceContainer> OpenRawSourceContainer(const QString& path, QString* error,
                                                        const QString& formatName = QStringLiteral("raw"));

// Tries the registered openers in order, then falls back to a raw file.
// Returns null (with *error) only when the file is unreadable or a
// container recognised it and failed.
std::unique_ptr<SourceContainer> OpenSourceContainer(const QString& path, QString* error);
