#pragma once
// A window stand-in for the navigation panel and the action bar: it records
// every step asked of it ("Step" or "Step(arg,arg)", page steps as
// "page:Name"), answers page checks from a list of failing ones and reports
// the pages listed as visible.
#include "recovery/ui/home/NavigationHost.h"

#include <QSet>
#include <QStringList>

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
