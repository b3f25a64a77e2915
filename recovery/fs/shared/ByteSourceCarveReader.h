#pragma once
// The carving engine's reads (units of 512 bytes times the sector-size factor,
// by unit number; recovery/carving/CarveSectorReader.h) served by a byte
// source: the one adapter between the engine, which does not depend on the
// disk layer, and the byte source every reader reads (a volume's window, or
// memory in tests and fuzzing).
#include "recovery/carving/CarveSectorReader.h"
#include "recovery/disk/ByteSource.h"

#include <QByteArray>
#include <memory>

class ByteSourceCarveReader : public CarveSectorReader {
public:
    // Reads source, which outlives the reader.
    explicit ByteSourceCarveReader(ByteSource* source) : m_source(source) {}
    // Reads source and keeps it alive.
    explicit ByteSourceCarveReader(std::shared_ptr<ByteSource> source) : m_owned(std::move(source)), m_source(m_owned.get()) {}
    // Reads a copy of bytes (tests, fuzzing).
    explicit ByteSourceCarveReader(const QByteArray& bytes);

    // A read that starts inside the source succeeds when the bytes inside
    // were read; bytes past the end come back as zeros. A read that starts at
    // or past the end, or hits an unreadable range, fails (buffer zeroed).
    bool ReadUnits(uint8_t drive, uint32_t factor, uint64_t unit, void* buffer, uint32_t bytes) override;
    uint64_t SourceBytes(uint8_t) const override { return m_source ? m_source->Size() : 0; }
    ByteSource* Source() const { return m_source; }

private:
    std::shared_ptr<ByteSource> m_owned;
    ByteSource* m_source = nullptr;
};
