#pragma once
// Files of the scan-information tests: the images they scan, and whole
// files read and written.
#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QFile>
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

} // namespace scaninfotest
