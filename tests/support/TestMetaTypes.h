#pragma once
// The standard containers that test data rows carry (QTest::addColumn). One
// declaration each, here: the tests of a folder are compiled together.
#include <QMetaType>
#include <set>
#include <vector>

Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<uint16_t>)
Q_DECLARE_METATYPE(std::vector<uint32_t>)
Q_DECLARE_METATYPE(std::set<uint32_t>)
