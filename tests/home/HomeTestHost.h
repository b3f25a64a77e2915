#pragma once
// A window stand-in for the navigation panel and the action bar: it records
// every step asked of it ("Step" or "Step(arg,arg)", page steps as
// "page:Name"), answers page checks from a list of failing ones and reports
// the pages listed as visible.
#include "recovery/ui/home/NavigationHost.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QTranslator>

class HomeTestHost final : public NavigationHost {
public:
    void RunWindowStep(const char* step, const QStringList& arguments) override
    {
        QString entry = QLatin1String(step);
        if (!arguments.isEmpty())
            entry += QLatin1Char('(') + arguments.join(QLatin1Char(',')) + QLatin1Char(')');
        steps << entry;
    }
    void RunPageStep(const char* step) override { steps << QStringLiteral("page:") + QLatin1String(step); }
    bool RunPageCheck(const char* check) override
    {
        checks << QLatin1String(check);
        return !failing.contains(QLatin1String(check));
    }
    bool PageVisible(uint32_t page) const override { return visible.contains(page); }

    void Reset()
    {
        steps.clear();
        checks.clear();
        failing.clear();
        visible.clear();
    }

    QStringList steps;
    QStringList checks;
    QSet<QString> failing;
    QSet<uint32_t> visible;
};

// One row per language of the program, by its catalogue folder ("EN" ... "HI"),
// in a column "language".
inline void AddLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const char* code : {"EN", "DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// The build's catalogue of a language installed while this lives (none for
// English); loaded tells whether the file was read.
class InstalledCatalogue {
public:
    explicit InstalledCatalogue(const QString& code)
        : path(AgTest::BinDir() + QStringLiteral("/Translation/%1/LANG_%1.qm").arg(code))
    {
        if (code == QLatin1String("EN"))
            return;
        loaded = m_translator.load(path);
        if (loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    ~InstalledCatalogue() { QCoreApplication::removeTranslator(&m_translator); }
    InstalledCatalogue(const InstalledCatalogue&) = delete;
    InstalledCatalogue& operator=(const InstalledCatalogue&) = delete;

    const QString path;
    bool loaded = true;

private:
    QTranslator m_translator;
};
