#pragma once
// One running instance per user and key: a lock file in the runtime folder
// that the kernel releases when the holder dies, so a crashed instance never
// blocks the next start.
#include <QString>
#include <memory>

namespace platform {

class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString& key);
    ~SingleInstanceLock();
    bool TryLock(); // false when another live process holds the key
    bool IsLocked() const;
    QString LockFilePath() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace platform
