// ambergleam-probe learn-type SAMPLE...: the signature learned from the
// samples as "offset length HEX", or "none" (exit 1).
// ambergleam-probe add-type DB --name=N --ext=E --group=G --max-kb=K
//     (--signature=HEX --offset=O | --samples SAMPLE...):
// appends a type to the database DB, typed by hand or learned from the
// samples (then the name and extension come from the first sample), and
// prints its type id; a refusal goes to standard error (exit 1).
#include "tests/tools/ambergleam-probe/ProbeCommand.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/carving/FileTypeEditor.h"

#include <QDir>

namespace {

// Exit code 2 means wrong arguments, 1 that no common signature was found, 0 that one was printed.
int RunLearnType(const QStringList& args)
{
    if (args.isEmpty() || args.first().startsWith(QLatin1String("--"))) {
        ProbeErr(QStringLiteral("usage: learn-type SAMPLE..."));
        return 2;
    }
    const SampleHeads heads = ReadSampleHeads(args);
    // Skipped samples don't end the run: each is named on standard error, and the signature is
    // sought in the heads that were read, so standard output holds only the result.
    for (const QString& line : heads.skipped)
        ProbeErr(QStringLiteral("learn-type: not counted: %1").arg(line));
    const LearnedSignature learned = FindCommonSignature(heads.heads);
    if (!learned.found) {
        ProbeOut(QStringLiteral("none"));
        return 1;
    }
    // The bytes go out as upper-case hex without blanks: 0x50 0x4b at offset 0 prints "0 2 504B".
    ProbeOut(QStringLiteral("%1 %2 %3")
                 .arg(learned.offset)
                 .arg(learned.length)
                 .arg(QString::fromLatin1(learned.bytes.toHex().toUpper())));
    return 0;
}

// A group by its number or its name.
uint8_t GroupCode(const QString& text)
{
    // A decimal number wins over a name. Unknown names, empty text and numbers above 255 all give
    // 0.
    bool isNumber = false;
    const uint32_t n = text.toUInt(&isNumber);
    // The range is tested before the cast, as uint8_t(257) would wrap to 1 and pass for
    // "application".
    if (isNumber)
        return n <= 255 ? uint8_t(n) : 0;
    // The order is the code: a name's index plus one, so "video" at index 2 gives 3. A new name
    // must go at the end, and the loop's bound of 8 must grow with it.
    static const char* const kNames[] = {"application", "document", "video",   "text",
                                         "audio",       "photos",   "archive", "miscellaneous"};
    for (uint8_t i = 0; i < 8; ++i)
        if (text.compare(QLatin1String(kNames[i]), Qt::CaseInsensitive) == 0)
            return uint8_t(i + 1);
    return 0;
}

// "0102ab" (blanks allowed) as the manual form's header text "01 02 ab".
bool HeaderTextOf(const QString& hex, QString* text)
{
    // Blanks are dropped before the count, so "01 02ab" becomes "0102ab" and then "01 02 ab". An
    // empty or odd-length text returns false and leaves *text untouched.
    QString digits = hex;
    digits.remove(QLatin1Char(' '));
    if (digits.isEmpty() || digits.size() % 2 != 0)
        return false;
    QStringList pairs;
    for (int i = 0; i < digits.size(); i += 2)
        pairs.append(digits.mid(i, 2));
    *text = pairs.join(QLatin1Char(' '));
    return true;
}

// Arguments are read and checked first, with exit code 2 for a bad combination. Only then is the
// database loaded and one of the two add calls made, with exit code 1 when the type is refused.
int RunAddType(const QStringList& argsIn)
{
    static const QString kUsage = QStringLiteral(
        "usage: add-type DB --name=N --ext=E --group=G --max-kb=K (--signature=HEX --offset=O | --samples SAMPLE...)");
    // A copy, because takeFirst() below removes the database path and leaves just the options for
    // the loop.
    QStringList args = argsIn;
    if (args.isEmpty() || args.first().startsWith(QLatin1String("--"))) {
        ProbeErr(kUsage);
        return 2;
    }
    const QString db = args.takeFirst();
    ManualFileType manual;
    QString groupText, signature;
    bool haveSignature = false, haveOffset = false;
    QStringList samples;
    bool inSamples = false;
    for (const QString& arg : args) {
        // Tested before the options, so everything after --samples is a sample path, even one that
        // starts with "--". The other options must therefore come first.
        if (inSamples) {
            samples.append(arg);
        } else if (arg == QLatin1String("--samples")) {
            inSamples = true;
        } else if (arg.startsWith(QLatin1String("--name="))) {
            // Each mid() skips the length of its own prefix, here the 7 characters of "--name="; a
            // renamed option needs its number changed too.
            manual.name = arg.mid(7);
        } else if (arg.startsWith(QLatin1String("--ext="))) {
            manual.extension = arg.mid(6);
        } else if (arg.startsWith(QLatin1String("--group="))) {
            groupText = arg.mid(8);
        } else if (arg.startsWith(QLatin1String("--max-kb="))) {
            manual.sizeText = arg.mid(9);
        } else if (arg.startsWith(QLatin1String("--signature="))) {
            signature = arg.mid(12);
            haveSignature = true;
        } else if (arg.startsWith(QLatin1String("--offset="))) {
            manual.offsetText = arg.mid(9);
            haveOffset = true;
        } else {
            ProbeErr(QStringLiteral("add-type: unknown option %1").arg(arg));
            ProbeErr(kUsage);
            return 2;
        }
    }
    // The first test refuses both forms together (true == true) and neither (false == false). The
    // second refuses half of the manual form: --signature alone passes the first test but fails
    // here for want of --offset.
    if (inSamples == (haveSignature || haveOffset) || (!inSamples && !(haveSignature && haveOffset))) {
        ProbeErr(kUsage);
        return 2;
    }
    // A group left out or not recognised arrives as 0 and is handed on to the add call rather than
    // refused here.
    manual.group = GroupCode(groupText);

    // The loader works from gApp, so the product code and the database path have to be set before
    // it is called.
    gApp.nProductCode = kProductDataRecovery;
    gApp.strHeaderFilePath = QDir::cleanPath(db);
    LoadFileTypeSignatures(gApp);
    FileTypeEditResult result;
    if (inSamples) {
        // Only a note, and the run goes on: the call below is given the group and size from the
        // options, but not the name or extension.
        if (!manual.name.isEmpty() || !manual.extension.isEmpty())
            ProbeErr(QStringLiteral("add-type: a learned type takes its name and extension from the first sample"));
        result = AddLearnedFileType(gApp, samples, manual.group, manual.sizeText, false);
    } else {
        if (!HeaderTextOf(signature, &manual.headerText)) {
            ProbeErr(QStringLiteral("add-type: the signature is not an even number of hexadecimal digits"));
            // The lists are loaded by now, so this early return has to free them as the common
            // path does.
            FreeFileTypeLists();
            return 1;
        }
        // Also only a note; the type is still handed to AddFileTypeByHand. The lookup comes before
        // the add, so it can't find the new type itself.
        if (FindFileTypeByExtension(gApp, manual.extension))
            ProbeErr(QStringLiteral("add-type: the extension %1 is in the database already").arg(manual.extension));
        result = AddFileTypeByHand(gApp, manual);
    }
    // Both forms meet here to free the lists; after this only result is read.
    FreeFileTypeLists();
    if (!result.ok) {
        ProbeOut(result.message);
        return 1;
    }
    ProbeOut(QString::number(result.typeId));
    return 0;
}

} // namespace

const ProbeCommand kProbeLearnType{"learn-type", "SAMPLE...", RunLearnType};
// The help text repeats the options in kUsage, so a change to one belongs in the other.
const ProbeCommand kProbeAddType{
    "add-type", "DB --name=N --ext=E --group=G --max-kb=K (--signature=HEX --offset=O | --samples SAMPLE...)",
    RunAddType};
