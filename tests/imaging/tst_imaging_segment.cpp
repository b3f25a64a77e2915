// The disk segment dialog: its units beyond 1953525168 sectors, what every
// way of closing it stores, the two-handle slider's rules, and its layout at
// two scales; the imaging pages and the dialog in each shipped language.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/imaging/SegmentRange.h"
#include "recovery/ui/imaging/CreateImageWdgt.h"
#include "recovery/ui/imaging/ImageCreationWdgt.h"
#include "recovery/ui/imaging/QxtSpanSlider.h"
#include "recovery/ui/imaging/RecoveryFromImage.h"
#include "recovery/ui/imaging/SelectRegionDlg.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTranslator>
#include <QLineEdit>
#include <QtTest>

namespace tst_imaging_segment {

namespace {

// T is 1953525168, which fits an int and divides evenly by 24 and so also by 8, so T / 8 is
// exactly 244190646. The rows of units_data that add a few sectors to T rely on this: the small
// number added is also the remainder.
constexpr qlonglong T = segment::kUnscaledLimit;

// A source from first up to end (the sector after its last), wholly chosen.
void ChooseSource(int64_t first, int64_t end)
{
    gApp.nSourceFirstSector = gApp.nSegmentFirstSector = first;
    gApp.nSourceLastSector = end;
    // The two ends are kept differently: the source's last sector is one past its end, the
    // segment's last sector is the last one taken. ChooseSource(0, 131072) therefore gives a
    // segment of 0 to 131071.
    gApp.nSegmentLastSector = end - 1;
    gApp.bSegmentRangeStale = 1;
}

// The texts of a page's labels and buttons.
QStringList ShownTexts(const QWidget& page)
{
    // The search goes through the whole widget tree and does not ask about visibility, so a page
    // can be read without ever being shown. A window title is neither a label nor a button and is
    // not in the list.
    QStringList shown;
    for (const QLabel* l : page.findChildren<QLabel*>())
        shown << l->text();
    for (const QAbstractButton* b : page.findChildren<QAbstractButton*>())
        shown << b->text();
    return shown;
}

} // namespace

// Each slot that has a partner named with _data runs once per row of that partner, the others run
// once. The pages and the dialog take their state from gApp, so a test sets gApp first and then
// builds or refreshes the widget it checks.
class TestImagingSegment : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again before every data row. It undoes
    // what an earlier run left in gApp, such as the scale of 1.25 from layout or a drive pointer
    // left behind by a check that failed halfway.
    void init()
    {
        gApp.fScaleFactor = 1.0f;
        gApp.nThemeCode = 1;
        gApp.pSelectedDrive = nullptr;
    }

    // Here end is the last sector of the range and belongs to it, unlike the end given to
    // ChooseSource. A unit is 8 * factor sectors when scaled and one sector when not.
    void units_data()
    {
        QTest::addColumn<qlonglong>("first");
        QTest::addColumn<qlonglong>("end");
        QTest::addColumn<bool>("scaled");
        QTest::addColumn<uint>("factor");
        QTest::addColumn<qlonglong>("min");
        QTest::addColumn<qlonglong>("max");
        QTest::addColumn<qlonglong>("a"); // a chosen segment in units ...
        QTest::addColumn<qlonglong>("b");
        QTest::addColumn<qlonglong>("firstSector"); // ... and the sectors it stores
        QTest::addColumn<qlonglong>("lastSector");
        QTest::newRow("at the limit: sectors") << 0ll << T << false << 1u << 0ll << T << 5ll << 900ll << 5ll << 900ll;
        // 1953525169 / 8 is 244190646 with remainder 1. The last unit gives back 244190646 * 8 +
        // 1, so the odd sector at the end is not lost.
        QTest::newRow("one past: units of 8") << 0ll << T + 1 << true << 1u << 0ll << (T + 1) / 8 << 0ll << (T + 1) / 8
                                              << 0ll << T + 1;
        QTest::newRow("under 2T, multiple of 8") << 0ll << 2 * T - 8 << true << 1u << 0ll << (2 * T - 8) / 8 << 10ll
                                                 << 20ll << 80ll << 160ll;
        // With factor 3 a unit is 24 sectors: 7814100671 / 24 is 325587527, remainder 23, and
        // 325587527 * 24 + 23 is the last sector again.
        QTest::newRow("under 4T: units of 24") << 0ll << 4 * T - 1 << true << 3u << 0ll << (4 * T - 1) / 24 << 0ll
                                               << (4 * T - 1) / 24 << 0ll << 4 * T - 1;
        // A range that does not begin at 0 has a remainder at both ends. T + 5 leaves 5, so the
        // second unit starts at T + 8 + 5 = T + 13; T + 1003 leaves 3, so the ninth unit after the
        // first one ends at T + 72 + 3 = T + 75. Starting sectors carry the remainder of first,
        // ending sectors that of end.
        QTest::newRow("volume above T") << T + 5 << T + 1003 << true << 1u << (T + 5) / 8 << (T + 1003) / 8
                                        << (T + 5) / 8 + 1 << (T + 5) / 8 + 9 << ((T + 5) / 8 + 1) * 8 + (T + 5) % 8
                                        << ((T + 5) / 8 + 9) * 8 + (T + 1003) % 8;
    }
    void units()
    {
        QFETCH(qlonglong, first);
        QFETCH(qlonglong, end);
        QFETCH(bool, scaled);
        QFETCH(uint, factor);
        QFETCH(qlonglong, min);
        QFETCH(qlonglong, max);
        QFETCH(qlonglong, a);
        QFETCH(qlonglong, b);
        QFETCH(qlonglong, firstSector);
        QFETCH(qlonglong, lastSector);
        const segment::Units u = segment::DeriveUnits(first, end);
        QCOMPARE(u.scaled, scaled);
        QCOMPARE(u.factor, factor);
        QCOMPARE(qlonglong(u.min), min);
        QCOMPARE(qlonglong(u.max), max);
        // The dialog puts units into QSpinBox, whose values are int, so the largest unit must stay
        // below 2147483648. Unscaled, the largest is T itself, which still fits.
        QVERIFY(u.max < (1ll << 31));
        QCOMPARE(qlonglong(segment::UnitToFirstSector(u, a)), firstSector);
        QCOMPARE(qlonglong(segment::UnitToLastSector(u, b)), lastSector);
        // The whole range gives back the source exactly.
        QCOMPARE(qlonglong(segment::UnitToFirstSector(u, u.min)), first);
        // Dividing drops the remainder, so this fails if the conversion back does not add it
        // again. Choosing everything would then lose up to 23 sectors at the end in units of 24.
        QCOMPARE(qlonglong(segment::UnitToLastSector(u, u.max)), end);
    }

    // The rows are judged against the range 5 to 100, both included: 4 is too low, 101 too high,
    // and equal texts make a segment of one sector.
    void texts_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("valid");
        QTest::newRow("inside") << "10" << "20" << true;
        QTest::newRow("one sector") << "20" << "20" << true;
        QTest::newRow("start past the end") << "21" << "20" << false;
        QTest::newRow("empty") << "" << "20" << false;
        QTest::newRow("sign") << "-1" << "20" << false;
        QTest::newRow("past the end") << "10" << "101" << false;
        QTest::newRow("below the start") << "4" << "20" << false;
        QTest::newRow("end 0") << "0" << "0" << false;
    }
    void texts()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(bool, valid);
        QCOMPARE(segment::ValidSegmentTexts(segment::DeriveUnits(5, 100), start, end), valid);
    }

    // Apply, Cancel and an invalid choice each leave a whole segment in
    // sectors, its ending sector the last one it takes; a scaled source
    // stores exact sectors.
    void dialogStoresSectors()
    {
        SelectRegionDlg dialog;
        dialog.CreateSpanSlider();
        // A small disk: the ending sector is its last one.
        ChooseSource(0, 131072);
        // SetSectorRange carries the values in gApp over to the fields, so it has to follow
        // ChooseSource each time the source changes under an open dialog.
        dialog.SetSectorRange();
        QCOMPARE(dialog.EndingSectorSpinBox->value(), 131071);
        QCOMPARE(dialog.EndingSectorSpinBox->maximum(), 131071);
        dialog.OnSetRange();
        QCOMPARE(gApp.nSegmentLastSector, int64_t(131071));
        // One sector is a segment.
        dialog.StartingSectorSpinBox->setValue(100);
        dialog.EndingSectorSpinBox->setValue(100);
        dialog.OnSetRange();
        QCOMPARE(gApp.nSegmentFirstSector, int64_t(100));
        QCOMPARE(gApp.nSegmentLastSector, int64_t(100));

        // Past sector T the dialog counts in units of eight sectors.
        ChooseSource(0, T + 2);
        dialog.SetSectorRange();
        QCOMPARE(dialog.StartingSectorSpinBox->value(), 0);
        // The last sector is T + 1, in unit 244190646. That unit is cut short: it holds only
        // sectors T and T + 1.
        QCOMPARE(qlonglong(dialog.EndingSectorSpinBox->value()), (T + 1) / 8);
        dialog.OnSetRange();
        QCOMPARE(gApp.nSegmentFirstSector, int64_t(0));
        QCOMPARE(qlonglong(gApp.nSegmentLastSector), T + 1);
        QCOMPARE(int(gApp.bSegmentRangeStale), 0);

        // The slider follows the spin boxes and the spin boxes the slider.
        dialog.StartingSectorSpinBox->setValue(1000);
        dialog.EndingSectorSpinBox->setValue(2000);
        QCOMPARE(dialog.m_pSpanSlider->lowerValue(), 1000);
        dialog.m_pSpanSlider->setUpperValue(3000);
        QCOMPARE(dialog.EndingSectorSpinBox->value(), 3000);
        dialog.OnSetRange();
        QCOMPARE(gApp.nSegmentFirstSector, int64_t(8000));
        // The upper handle alone was moved, and the spin box took its value before the range was
        // stored. The ending sector is 3000 * 8 plus the remainder 1 of T + 1, so 24001, while the
        // start has remainder 0 and is stored as 8000.
        QCOMPARE(gApp.nSegmentLastSector, int64_t(3000 * 8 + 1));

        // Start past the end: the two are taken in their order.
        dialog.StartingSectorSpinBox->setValue(600);
        // Setting 500 below a start of 600 swaps the two at once, before anything is applied.
        dialog.EndingSectorSpinBox->setValue(500);
        QCOMPARE(dialog.StartingSectorSpinBox->value(), 500);
        QCOMPARE(dialog.EndingSectorSpinBox->value(), 600);
        // An ending sector cleared: the message, then the whole range.
        dialog.EndingSectorSpinBox->findChild<QLineEdit*>()->clear();
        int asked = 0;
        // The handler closes the message box, which would otherwise wait for a user, and counts
        // it, so that both a missing and a second message fail the test.
        AgTest::AnswerModals([&asked](QWidget* w) {
            ++asked;
            w->close();
        });
        dialog.ValidateRange();
        QCOMPARE(asked, 1);
        QCOMPARE(gApp.nSegmentFirstSector, int64_t(0));
        QCOMPARE(qlonglong(gApp.nSegmentLastSector), T + 1);

        // Cancel takes the selected disk's whole range.
        DriveNode node{};
        DiskRecord disk{};
        disk.sectorCount = 1000000;
        node.kind = uint8_t(DriveNodeKind::FixedDisk);
        node.record = &disk;
        gApp.pSelectedDrive = &node;
        // The segment is narrower than the disk on purpose: Cancel must replace 100 to 199 with 0
        // to 999999, which it can only get from the sector count of the selected disk.
        ChooseSource(100, 200);
        dialog.SetSectorRange();
        dialog.OnRevert();
        // The node and its record are locals of this function, so the global pointer is cleared
        // before they go out of scope.
        gApp.pSelectedDrive = nullptr;
        QCOMPARE(gApp.nSegmentFirstSector, int64_t(0));
        QCOMPARE(gApp.nSegmentLastSector, int64_t(999999));
        QCOMPARE(gApp.nSourceLastSector, int64_t(1000000));
    }

    // Escape answers as Cancel, from a sector field too.
    void escapeCancels()
    {
        SelectRegionDlg dialog;
        dialog.CreateSpanSlider();
        ChooseSource(0, 100);
        dialog.SetSectorRange();
        dialog.show();
        QSignalSpy cancelled(dialog.CancelButton, &QPushButton::clicked);
        QSignalSpy applied(dialog.ApplyButton, &QPushButton::clicked);
        dialog.StartingSectorSpinBox->setFocus();
        // The key goes to the spin box and not to the dialog, so it has to get past the field's
        // own key handling to reach Cancel.
        QTest::keyClick(dialog.StartingSectorSpinBox, Qt::Key_Escape);
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(applied.count(), 0);
    }

    // Spans set in code are put in order and cut to the range, and a change that alters nothing
    // sends no signal. The checks build on each other, as each step starts from the span the one
    // before it left.
    void slider()
    {
        QxtSpanSlider s;
        s.setOrientation(Qt::Horizontal);
        s.presetSpan(0, 0);
        s.setRange(0, 10);
        s.setSpan(7, 3);
        QCOMPARE(s.lowerValue(), 3);
        QCOMPARE(s.upperValue(), 7);
        s.setSpan(-5, 20);
        QCOMPARE(s.lowerValue(), 0);
        QCOMPARE(s.upperValue(), 10);
        QSignalSpy span(&s, &QxtSpanSlider::spanChanged);
        s.setSpan(0, 10);
        QCOMPARE(span.count(), 0);

        s.setSpan(4, 7);
        QStringList order;
        connect(&s, &QxtSpanSlider::lowerValueChanged, [&order](int v) { order << QStringLiteral("lower %1").arg(v); });
        connect(&s, &QxtSpanSlider::upperValueChanged, [&order](int v) { order << QStringLiteral("upper %1").arg(v); });
        connect(&s, &QxtSpanSlider::spanChanged, [&order](int l, int u) { order << QStringLiteral("span %1 %2").arg(l).arg(u); });
        // The lower handle is set past the upper one, from 4 to 7: the old upper value 7 becomes
        // the lower and 9 the upper. The two single signals come before the one for the span, so a
        // receiver of spanChanged hears it last.
        s.setLowerValue(9);
        QCOMPARE(order, (QStringList{"lower 7", "upper 9", "span 7 9"}));
        order.clear();
        s.setSpan(3, 7);
        order.clear();
        // Shrinking the range to 5 pulls only the upper handle in from 7. The lower one stays at 3
        // and sends nothing.
        s.setRange(0, 5);
        QCOMPARE(order, (QStringList{"upper 5", "span 3 5"}));

        // Keys: Right moves the lower handle, never onto the upper one; End
        // sends the upper handle to the maximum, Home the lower to the minimum.
        s.setRange(0, 10);
        s.setSpan(3, 4);
        // One step would put the lower handle on 4, where the upper one is, so the key is refused.
        // Code may still set both handles to one value, as the dialog does for a segment of one
        // sector.
        QTest::keyClick(&s, Qt::Key_Right);
        QCOMPARE(s.lowerValue(), 3);
        QTest::keyClick(&s, Qt::Key_Left);
        QCOMPARE(s.lowerValue(), 2);
        QTest::keyClick(&s, Qt::Key_Up);
        QCOMPARE(s.upperValue(), 5);
        QTest::keyClick(&s, Qt::Key_End);
        QCOMPARE(s.upperValue(), 10);
        QTest::keyClick(&s, Qt::Key_Home);
        QCOMPARE(s.lowerValue(), 0);
    }

    // The second row is the first times 1.25 with the fraction cut off, not rounded: 661 gives
    // 826.25 and so 826, 615 gives 768.75 and so 768, and the last tick's 599 gives 748.75 and so
    // 748.
    void layout_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("slider");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("lastTick");
        QTest::newRow("1.0") << 1.0f << QSize(661, 323) << QRect(24, 232, 615, 13)
                             << QList<int>{0, 56, 114, 174, 234, 294, 354, 414, 474, 534, 579} << 599;
        QTest::newRow("1.25") << 1.25f << QSize(826, 403) << QRect(30, 290, 768, 13 * 5 / 4)
                              << QList<int>{0, 70, 142, 217, 292, 367, 442, 517, 592, 667, 723} << 748;
    }
    void layout()
    {
        QFETCH(float, scale);
        QFETCH(QSize, size);
        QFETCH(QRect, slider);
        QFETCH(QList<int>, numbers);
        QFETCH(int, lastTick);
        // The scale is set before the dialog is built, so that the sizes worked out during
        // construction use it.
        gApp.fScaleFactor = scale;
        SelectRegionDlg dialog;
        dialog.CreateSpanSlider();
        QCOMPARE(dialog.size(), size);
        QCOMPARE(dialog.m_pSpanSlider->geometry(), slider);
        QList<int> xs;
        int tickX = -1;
        // Numbers and ticks are both plain labels directly in the frame. A label with text is a
        // number; one without text counts as a tick only at the long tick's height, 10 at scale
        // 1.0 and 12 at 1.25.
        for (QLabel* l : dialog.ScaleFrame->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!l->text().isEmpty()) xs << l->x();
            else if (l->height() == int(10 * scale)) tickX = std::max(tickX, l->x());
        }
        // Only as many labels as the row lists are compared, in the order the frame holds them, so
        // further labels with text after those do not matter.
        QCOMPARE(xs.mid(0, numbers.size()), numbers);
        QCOMPARE(tickX, lastTick);
    }

    // With a shipped language's catalogue installed, the Create Image page,
    // the imaging page, the Recover From Image page and the segment dialog
    // show its words, each looked up in the class that names it.
    void textsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* l : {"DE", "FR", "ES", "IT", "DU", "BR", "JA", "CN", "KO", "HI"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    void textsInEveryLanguage()
    {
        QFETCH(QString, language);
        QTranslator translator;
        const QString qm = AgTest::BinDir() + QStringLiteral("/Translation/%1/LANG_%1.qm").arg(language);
        QVERIFY2(translator.load(qm), qPrintable(qm));
        // Installed before the pages are built, so that texts looked up in their constructors
        // already find this catalogue.
        QCoreApplication::installTranslator(&translator);
        CreateImageWdgt source;
        ImageCreationWdgt imaging;
        RecoveryFromImage recover;
        SelectRegionDlg dialog;
        const struct {
            const QWidget* page;
            const char* context;
            const char* text;
        } texts[] = {
            {&source, "CreateImageWdgt", "Create Image"},
            {&source, "CreateImageWdgt", "Physical Disks"},
            {&source, "CreateImageWdgt", "Select Disk Segment"},
            {&imaging, "ImageCreationWdgt", "Recover From Image"},
            {&imaging, "ImageCreationWdgt", "Start Sector:"},
            {&imaging, "ImageDeepScanFrame", "Deep Scan"},
            {&recover, "RecoveryFromImage", "Select an image to scan and recover files."},
            {&recover, "ImageDeepScanFrame", "Deep Scan"},
            {&dialog, "SelectRegionDialog", "Apply"},
            {&dialog, "SelectRegionDialog", "Starting Sector"},
            {&dialog, "SelectRegionDlg", "Select Disk Segment"},
        };
        for (const auto& t : texts) {
            // The translator is asked directly and not through tr(), which falls back to the
            // English text. A missing entry comes back empty here and fails the next check, as
            // does an entry that merely repeats the source text.
            const QString expected = translator.translate(t.context, t.text);
            const QString where = QStringLiteral("%1 %2: %3").arg(language, QLatin1String(t.context), QLatin1String(t.text));
            QVERIFY2(!expected.isEmpty() && expected != QLatin1String(t.text), qPrintable(where));
            QVERIFY2(ShownTexts(*t.page).contains(expected), qPrintable(where + QStringLiteral(" not shown")));
        }
        QCoreApplication::removeTranslator(&translator);
    }
};

} // namespace tst_imaging_segment

// QTEST_MAIN sets up a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_imaging_segment::TestImagingSegment)
#include "tst_imaging_segment.moc"
