/*
 * Builds, dates and styles the rows of file lists. The dates depend on shared state:
 * UseLanguageLocale changes the default locale, and DateText reads it afresh on each call. Rows
 * hold finished strings, so after a language change RedateFileRows has to run, and WidestDateText
 * has to be measured again.
 */
#include "repair_common/widgets/FileRows.h"

#include "platform/DateTexts.h"
#include "platform/gui/InterfaceLocale.h"

#include <QDateTime>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>

namespace repair {

void UseLanguageLocale(const QString& languageCode)
{
    static const char* const kLocales[][2] = {{"EN", "en_US"}, {"DE", "de_DE"}, {"FR", "fr_FR"}, {"IT", "it_IT"},
                                              {"ES", "es_ES"}, {"JA", "ja_JP"}, {"CN", "zh_CN"}, {"KO", "ko_KR"},
                                              {"DU", "nl_NL"}, {"BR", "pt_BR"}, {"HI", "hi_IN"}};
    // A code missing from the table leaves the current locale in force.
    for (const auto& entry : kLocales)
        if (languageCode == QLatin1String(entry[0]))
            platform::UseInterfaceLocale(QLocale(QString::fromLatin1(entry[1])));
}

QString DateText(const QDateTime& t)
{
    if (!t.isValid())
        return QString();
    const QLocale locale;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return t.toString(QStringLiteral("ddd MMM dd yyyy hh:mm:ss"));
    return platform::ShortDateTimeText(t, locale);
}

int WidestDateText(const QFontMetrics& metrics)
{
    // Every month with every day name, in one and in two digits.
    int widest = 0;
    // Days 1 to 7 and 21 to 27 are two runs of seven consecutive dates, so each weekday occurs in
    // both; 12 months times 14 days measures 168 texts.
    for (int month = 1; month <= 12; ++month)
        for (int day : {1, 2, 3, 4, 5, 6, 7, 21, 22, 23, 24, 25, 26, 27})
            widest = qMax(widest,
                          metrics.horizontalAdvance(DateText(QDateTime(QDate(2024, month, day), QTime(23, 58, 58)))));
    return widest;
}

void RedateFileRows(QTreeWidget* list, int path, int modified, int created, bool changeTime)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        const QFileInfo info(item->text(path));
        if (!info.exists())
            continue;
        const QDateTime born = info.birthTime();
        item->setText(modified, DateText(info.lastModified()));
        // Without a birth time and with changeTime false, the invalid time goes to DateText, which
        // empties the cell.
        item->setText(created, DateText(born.isValid() || !changeTime ? born : info.metadataChangeTime()));
    }
}

QTreeWidgetItem* AddFileRow(QTreeWidget* list, const QFileInfo& info, const QString& path, const QString& sizeText,
                            const QDateTime& created, unsigned number, const QFileIconProvider& icons)
{
    // The list owns the item from here on. The item is already in the list, so itemChanged
    // handlers run during the calls below and see a partly filled row: at the tick, columns 3 and
    // 4 are still empty.
    auto* item = new QTreeWidgetItem(list);
    item->setText(0, info.fileName());
    item->setToolTip(0, path); // the list cuts long names
    item->setIcon(0, icons.icon(info));
    item->setText(1, path);
    item->setText(6, path);
    item->setText(2, sizeText);
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(5, QString::number(info.size()));
    item->setText(7, DateText(info.lastModified()));
    item->setText(8, DateText(created));
    item->setCheckState(0, Qt::Checked);
    item->setText(3, QString::number(number));
    item->setText(4, QStringLiteral("1"));
    return item;
}

void SetFileListLooks(QTreeWidget* list, std::initializer_list<int> hidden)
{
    list->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    list->setAlternatingRowColors(true);
    list->setTextElideMode(Qt::ElideMiddle);
    list->setRootIsDecorated(false);
    // Columns not named here keep their present visibility.
    for (int c : hidden)
        list->setColumnHidden(c, true);
}

void SetButtonTextColour(QPushButton* b, const QColor& c)
{
    // Changing a copy keeps the palette's other roles.
    QPalette p = b->palette();
    p.setBrush(QPalette::All, QPalette::ButtonText, c);
    b->setPalette(p);
}

} // namespace repair
