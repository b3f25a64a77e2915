#include "recovery/ui/recover/SaveFilterList.h"

#include "recovery/app/ShellHelpers.h"

#include <cstdlib>
#include <cstring>

SaveFilterNode* BuildSaveFilterList(const QStringList& entries)
{
    SaveFilterNode* head = nullptr;
    SaveFilterNode** link = &head;
    for (const QString& entry : entries) {
        const QByteArray latin1 = entry.toLatin1();
        auto* node = static_cast<SaveFilterNode*>(std::calloc(1, sizeof(SaveFilterNode)));
        char* pattern = static_cast<char*>(std::calloc(size_t(latin1.size()) + 1, 1));
        if (!node || !pattern) {
            std::free(node);
            std::free(pattern);
            FreeSaveFilterList(head);
            return nullptr;
        }
        std::memcpy(pattern, latin1.constData(), size_t(latin1.size()));
        node->pattern = pattern;
        *link = node;
        link = &node->next;
    }
    return head;
}

void FreeSaveFilterList(SaveFilterNode*& list)
{
    while (list) {
        SaveFilterNode* next = list->next;
        std::free(list->pattern);
        std::free(list);
        list = next;
    }
}

QStringList SaveFilterPatterns(const SaveFilterNode* list)
{
    QStringList patterns;
    for (const SaveFilterNode* node = list; node; node = node->next)
        patterns << QString::fromLatin1(node->pattern ? node->pattern : "");
    return patterns;
}

QStringList FilterEntriesOfText(const QString& text)
{
    QString list = text;
    const int open = list.indexOf(QLatin1Char('('));
    if (open >= 0) {
        list = list.mid(open + 1);
        if (list.endsWith(QLatin1Char(')')))
            list.chop(1);
    }
    QStringList entries;
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString entry = part.trimmed();
        if (!entry.isEmpty())
            entries << entry;
    }
    return entries;
}
