/*
 * Turns small requests into process starts, a yes-or-no answer or table updates, with gApp as the
 * only shared state. LaunchSiblingTool maps a code pair to a list index and hands the name at that
 * index to StartSiblingProgram, which checks it before a path is built. The extension test works
 * on its arguments alone. The category bytes are derived from gApp and stored back there, so
 * SetScanCategoryFlags has to run again after the choices or the product code change.
 */
#include "recovery/app/ShellHelpers.h"

#include "platform/Process.h"
#include "recovery/app/GlobalApp.h"

#include <QCoreApplication>

QStringList DefaultSiblingExeNames()
{
    return {QStringLiteral("Corvidane"), QStringLiteral("Fennolite"), QStringLiteral("Ostrevane")};
}

bool StartSiblingProgram(const QString& exeName)
{
    // A QString can hold a zero character in its middle, where an interface taking zero-terminated
    // text would stop reading, so such a name is refused along with the separators.
    if (exeName.isEmpty() || exeName == QLatin1String(".") || exeName == QLatin1String("..")
        || exeName.contains(QLatin1Char('/')) || exeName.contains(QLatin1Char('\\'))
        || exeName.contains(QChar(0)))
        return false;
    const QString folder = gApp.strAppDir.isEmpty() ? QCoreApplication::applicationDirPath() : gApp.strAppDir;
    const QString path = platform::SiblingExecutablePath(exeName, folder);
    if (path.isEmpty())
        return false;
    return platform::StartDetached(path, QStringList(), folder);
}

bool LaunchSiblingTool(int kind, int tool)
{
    int index = -1;
    if (kind == kSiblingKindRepair && tool == kSiblingToolVideoRepair)
        index = 0;
    else if (kind == kSiblingKindRepair && tool == kSiblingToolPhotoRepair)
        index = 1;
    else if (kind == kSiblingKindMedia && tool == kSiblingToolMediaCreator)
        index = 2;
    if (index < 0)
        return false;
    // The configured list is judged per index: with two configured names, index 1 still uses them,
    // while index 2 falls back to the third built-in name. Either way at() stays in range.
    const QStringList names = gApp.strSiblingExeNames.size() > index ? gApp.strSiblingExeNames
                                                                      : DefaultSiblingExeNames();
    return StartSiblingProgram(names.at(index));
}

void RunSilent(const QString& program, const QStringList& arguments, int timeoutMs)
{
    if (program.isEmpty())
        return;
    platform::RunProcess(program, arguments, timeoutMs);
}

namespace {

QString TextAfterLastPoint(const QString& text)
{
    const int point = text.lastIndexOf(QLatin1Char('.'));
    return point < 0 ? text : text.mid(point + 1);
}

} // namespace

bool MatchesExtensionList(const char16_t* fileName, const SaveFilterNode* list, bool invert)
{
    if (!list)
        return true;
    constexpr int kMaxNameChars = 255;
    int length = 0;
    if (fileName)
        while (length < kMaxNameChars && fileName[length] != 0)
            ++length;
    const QString name = QString::fromUtf16(fileName ? fileName : u"", length);
    const QString extension = TextAfterLastPoint(name);

    // The list comes from the filter dialog; the bound only guards against a
    // damaged (cyclic) list.
    constexpr int kMaxNodes = 1 << 16;
    int walked = 0;
    for (const SaveFilterNode* node = list; node && walked < kMaxNodes; node = node->next, ++walked) {
        if (!node->pattern)
            continue;
        // "*.gz" and "gz" both reduce to "gz", so either accepts "backup.tar.GZ". A name without a
        // point is compared whole.
        const QString pattern = TextAfterLastPoint(QString::fromLatin1(node->pattern));
        if (extension.compare(pattern, Qt::CaseInsensitive) == 0)
            return !invert;
    }
    return invert;
}

void SetScanCategoryFlags()
{
    // These are the indices of bDataTypeChoice, not of bScanCategory.
    enum { kAllData, kOffice, kEmails, kVideos, kAudio, kPhotos };
    auto& category = gApp.bScanCategory;
    const auto& choice = gApp.bDataTypeChoice;
    if (gApp.nProductCode == kProductDataRecovery) {
        // The data-recovery product offers documents and e-mails too; its
        // "All Data" sets the all-data byte, which means no filtering at all.
        category[0] = category[3] = category[7] = 0;
        if (choice[kAllData]) {
            category[0] = category[1] = 1;
            category[4] = category[5] = category[6] = category[7] = 1;
            return;
        }
        category[1] = choice[kOffice] ? 1 : 0;
        category[4] = choice[kEmails] ? 1 : 0;
        // The choices run videos, audio, photos, but the bytes run photos, videos, audio, so the
        // indices cannot be matched by position.
        category[5] = choice[kPhotos] ? 1 : 0;
        category[6] = choice[kVideos] ? 1 : 0;
        category[7] = choice[kAudio] ? 1 : 0;
        return;
    }
    category[0] = 0;
    category[1] = 0;
    category[3] = 0;
    category[4] = 0;
    if (choice[kAllData]) {
        category[5] = category[6] = category[7] = 1;
        return;
    }
    category[5] = choice[kPhotos] ? 1 : 0;
    category[6] = choice[kVideos] ? 1 : 0;
    category[7] = choice[kAudio] ? 1 : 0;
}
