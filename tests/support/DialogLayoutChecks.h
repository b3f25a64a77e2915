#pragma once
// The checks of the dialogs' layout tests: the interface-language flags of
// gApp set from DialogGeometry language bits, the rows of a table's data
// (every language row at each scale), and a shown window compared with one
// row of its table.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/DialogGeometry.h"

#include <QLayout>
#include <QWidget>
#include <QtTest>
#include <cstdint>
#include <initializer_list>

Q_DECLARE_METATYPE(const DialogGeometry::DialogLayout*)

// Sets the interface-language flags of gApp from a set of DialogGeometry
// language bits (no bit: English), as the language switch leaves them.
inline void SetLanguage(uint16_t languages)
{
    using namespace DialogGeometry;
    gApp.bLangDE = (languages & German) != 0;
    gApp.bLangFR = (languages & French) != 0;
    gApp.bLangIT = (languages & Italian) != 0;
    gApp.bLangES = (languages & Spanish) != 0;
    gApp.bLangJA = (languages & Japanese) != 0;
    gApp.bLangCN = (languages & Chinese) != 0;
    gApp.bLangKO = (languages & Korean) != 0;
    gApp.bLangDU = (languages & Dutch) != 0;
    gApp.bLangBR = (languages & BrazilianPortuguese) != 0;
    gApp.bLangHI = (languages & Hindi) != 0;
}

namespace AgTest {

// A table value at a scale, as the dialogs apply it (truncated).
inline int Scaled(int value, float scale)
{
    return int(float(value) * scale);
}

// Data of a layout test: columns table, row and scale; every language row
// of each table at each scale.
template <typename Tables>
void AddLayoutRows(const Tables& tables, std::initializer_list<float> scales = {1.0f, 1.25f, 1.5f})
{
    QTest::addColumn<const DialogGeometry::DialogLayout*>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<float>("scale");
    for (const DialogGeometry::DialogLayout* table : tables)
        for (size_t row = 0; row < table->rowCount; ++row)
            for (float scale : scales)
                QTest::addRow("%s row %d x%.2f", table->dialog, int(row), double(scale))
                    << table << int(row) << scale;
}

// The lowest language of a table row, the one that selects it.
inline uint16_t LanguageOf(const DialogGeometry::LanguageLayout& layout)
{
    return uint16_t(layout.languages & -int(layout.languages));
}

// Selects a table row as the dialogs do: its lowest language and the scale
// set in gApp; verifies that this language selects that row. A failure ends
// the caller's test only when it checks QTest::currentTestFailed().
inline void SelectLayoutRow(const DialogGeometry::DialogLayout& table, const DialogGeometry::LanguageLayout& layout,
                            float scale)
{
    const uint16_t language = LanguageOf(layout);
    SetLanguage(language);
    gApp.fScaleFactor = scale;
    QVERIFY(&DialogGeometry::RowFor(table, language) == &layout);
}

// How the widgets of a row are compared with the window.
enum class FitCheck {
    // Each widget at its rectangle; a PlaceAndFix widget also fixed to its size.
    Placed,
    // Forms whose buttons sit in layouts: a widget's maximum size caps its
    // rectangle, and a FixedSizeOnly widget is compared by its size only.
    Forms,
};

// Compares a shown window with one row of its table at a scale: the
// window's size and every widget of the row. A failure ends the caller's
// test only when it checks QTest::currentTestFailed().
inline void CheckLayoutRow(QWidget& window, const DialogGeometry::LanguageLayout& layout, float scale,
                           FitCheck how = FitCheck::Placed)
{
    using DialogGeometry::Fit;
    using DialogGeometry::WidgetRect;
    QCOMPARE(window.size(), QSize(Scaled(layout.width, scale), Scaled(layout.height, scale)));
    for (size_t i = 0; i < layout.widgetCount; ++i) {
        const WidgetRect& r = layout.widgets[i];
        auto* widget = window.findChild<QWidget*>(QLatin1String(r.objectName));
        QVERIFY2(widget, r.objectName);
        QRect want(Scaled(r.x, scale), Scaled(r.y, scale), Scaled(r.w, scale), Scaled(r.h, scale));
        if (how == FitCheck::Placed) {
            QCOMPARE(widget->geometry(), want);
            if (r.fit == Fit::PlaceAndFix)
                QCOMPARE(widget->minimumSize(), want.size());
            continue;
        }
        // A form's maximum size (the low-memory button bars) caps the scaled rectangle.
        want.setSize(want.size().boundedTo(widget->maximumSize()));
        if (widget->parentWidget()->layout())
            widget->parentWidget()->layout()->activate();
        if (r.fit == Fit::FixedSizeOnly) {
            if (widget->isVisible())
                QCOMPARE(widget->size(), want.size());
            QCOMPARE(widget->minimumSize(), want.size());
        } else {
            QCOMPARE(widget->geometry(), want);
        }
    }
}

} // namespace AgTest
