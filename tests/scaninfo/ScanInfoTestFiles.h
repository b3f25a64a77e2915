#pragma once
// Files of the scan-information tests: the images they scan, and whole
// files read and written.
#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

namespace scaninfotest {

// A generated fixture, or an image of the shared test data ("testdata/...").
inline QString Fixture(const QString& rel)
{
    if (rel.startsWith(QLatin1String("testdata/")))
        return AgTest::TestDataDir() + rel.mid(8);
    return AgTest::FixtureDir() + QLatin1Char('/') + rel;
}

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Relative path -> of(absolute path) for every file below root.
template <typename Of>
auto OverTree(const QString& root, Of of) -> QMap<QString, decltype(of(QString()))>
{
    QMap<QString, decltype(of(QString()))> out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out.insert(QDir(root).relativeFilePath(path), of(path));
    }
    return out;
}

// Relative path -> SHA-256, and size, of every file below root.
inline QMap<QString, QByteArray> TreeDigests(const QString& root)
{
    return OverTree(root, [](const QString& path) { return AgTest::Sha256OfFile(path); });
}
inline QMap<QString, qint64> TreeSizes(const QString& root)
{
    return OverTree(root, [](const QString& path) { return QFileInfo(path).size(); });
}

} // namespace scaninfotest
