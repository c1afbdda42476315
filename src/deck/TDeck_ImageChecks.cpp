// TDeck's checks of the image files a line names, and the placeholder pictures written for the
// missing ones so that a deck can be built before its artwork exists.
#include "deck/TDeck.h"

#include <QFileInfo>

#include "deck/DeckFileLookup.h"
#include "deck/OutputImageServices.h"
#include "deck/host/TLog.h"
#include "platform/Checksums.h"
#include "platform/CurlDownload.h"
#include "platform/PathEntries.h"
#include "vocabulary/DelimitedLists.h"
#include "vocabulary/LinkTexts.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

bool IsExistingFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// The folder and the name joined with one separator; nothing when there is no folder.
QString InFolder(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return QString();
    if (folder.endsWith(u'/') || folder.endsWith(u'\\')) return folder + name;
    return folder + u'/' + name;
}

// Pictures are looked for as written (from the work folder), then beside an unpacked zipped
// script, then by their name in the work folder.
bool IsAvailable(const TDeck& deck, const QString& item) {
    return IsExistingFile(ResolveDeckPath(deck, item)) || IsExistingFile(InFolder(deck.Document().ZipFolder, item)) ||
           IsExistingFile(InFolder(deck.Document().WorkFolder, item));
}

// Placeholders take the highlight colour pairs in turn, the 29th the first pair again; a
// relative name is written in the work folder.
bool WritePlaceholder(TDeck& deck, const QString& written) {
    const QString fileName = ResolveDeckPath(deck, written);
    const int pair = deck.GetPlaceholderCount() % HighlightPairCount + 1;
    if (!CreatePlaceholderImage(fileName, true, HighlightForeground(pair), HighlightBackground(pair))) return false;
    deck.AddPlaceholder(fileName);
    return true;
}

}  // namespace

// A "|" sequence of file names; names known only per card (group markers, braces) and web
// addresses pass. Both separators are read; the names are looked for with "/".
bool TDeck::CheckImageFiles(const QString& files, int line, TLog& log) {
    if (files.contains(GroupOpenMarker) || files.contains(GroupCloseMarker)) return true;
    const bool usePlaceholders = Run().Settings.UsePlaceholders;
    const QString origin = FScriptLines.value(line).Origin;
    bool allFound = true;
    const TStringListD items = SplitSequence(files);
    for (int index = 0; index < items.Count(); ++index) {
        QString item = StripOuterQuotes(DecodeCharCodes(items[index]).trimmed()).trimmed();
        if (item.isEmpty() || HasBrace(item) || IsHttpUrl(item)) continue;
        item.replace(u'\\', u'/');
        if (QFileInfo(item).fileName().isEmpty() || IsAvailable(*this, item)) continue;
        // A FIFO, a device or a link that leads nowhere is the user's: the build reports it as
        // unreadable, and no placeholder takes its name.
        if (HasPathEntry(ResolveDeckPath(*this, item))) continue;
        if (usePlaceholders && WritePlaceholder(*this, item)) {
            log.AddLineMessage(QStringLiteral("Create placeholder image for file <") + item + u'>', origin);
            continue;
        }
        log.AddLineMessage(QStringLiteral("Missing image file <") + item + u'>', origin);
        allFound = false;
    }
    return allFound;
}

// The same walk for VECTOR files, which are taken as written and never get placeholders.
bool TDeck::CheckFilesExist(const QString& files, int line, TLog& log) const {
    const QString origin = FScriptLines.value(line).Origin;
    bool allFound = true;
    const TStringListD items = SplitSequence(files);
    for (int index = 0; index < items.Count(); ++index) {
        const QString item = items[index].trimmed();
        if (item.isEmpty() || HasBrace(item) || IsAvailable(*this, item)) continue;
        log.AddLineMessage(QStringLiteral("Missing image file <") + item + u'>', origin);
        allFound = false;
    }
    return allFound;
}

QString TDeck::FindScriptFile(const QString& fileName) const { return tavomir::FindScriptFile(*this, fileName); }

void TDeck::AddPlaceholder(const QString& fileName) {
    FPlaceholderFiles.Add(fileName, std::make_unique<TObjDWord>(FileCrc32(fileName)));
}

int TDeck::GetPlaceholderCount() const { return FPlaceholderFiles.Count(); }

QString TDeck::GetPlaceholder(int index) const {
    if (index < 0 || index >= FPlaceholderFiles.Count()) return QString();
    return FPlaceholderFiles.Key(index);
}

void TDeck::ForgetPlaceholder(const QString& fileName) {
    const int index = FPlaceholderFiles.IndexOf(fileName);
    if (index >= 0) FPlaceholderFiles.Delete(index);
}

QString TDeck::GetImageCreateFile(const QString& key) const {
    const TObjString* image = FImageCreateFiles.ObjectOf(key);
    return image ? image->Value : QString();
}

void TDeck::AddImageCreateFile(const QString& key, const QString& fileName) {
    FImageCreateFiles.Add(key, std::make_unique<TObjString>(fileName));
}

}  // namespace tavomir
