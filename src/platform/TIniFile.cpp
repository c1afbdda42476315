// One ini file on disk, read and written one key at a time, with every other line kept as it was.
#include "platform/TIniFile.h"

#include "platform/FileReads.h"
#include "platform/FileStamp.h"
#include "platform/PathEntries.h"
#include "platform/TFilesByStamp.h"

#include <QFile>
#include <QHash>
#include <QLockFile>

#include <memory>
#include <utility>
#include <vector>

namespace tavomir {

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

enum class TLineEnding : quint8 { None, Lf, CrLf };

QByteArrayView EndingText(TLineEnding ending) {
    switch (ending) {
    case TLineEnding::Lf: return "\n";
    case TLineEnding::CrLf: return "\r\n";
    default: return {};
    }
}

// A line as it stands in the file: where its text lies, without its line ending, and that ending.
// A line the program wrote lies in the document's added texts instead. A file of millions of
// short lines takes a few dozen bytes a line, not two heap blocks each.
struct TIniLine {
    qsizetype Start = 0;
    qsizetype Length = 0;
    int Added = -1;  // the index of its text among the added ones; -1: in the file's bytes
    TLineEnding Ending = TLineEnding::None;
};

struct TIniDocument {
    QByteArray Bytes;  // the file as read, without its byte-order mark
    bool HasBom = false;
    TLineEnding NewLine = TLineEnding::Lf;  // the ending given to lines we add
    std::vector<TIniLine> Lines;
    std::vector<QByteArray> AddedTexts;

    QByteArrayView Text(const TIniLine& line) const {
        if (line.Added >= 0) return AddedTexts[std::size_t(line.Added)];
        return QByteArrayView(Bytes).sliced(line.Start, line.Length);
    }
};

// The lines of one section: the header line and the end of its body (next header or file end).
struct TSectionSpan {
    std::size_t Header;
    std::size_t End;
};

// Hands each line of the bytes to take, in order: where its text starts, its length without the
// line ending, and the ending ("\r\n" counts as one).
template <typename Take>
void ForEachLine(QByteArrayView bytes, Take take) {
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            take(start, bytes.size() - start, TLineEnding::None);
            return;
        }
        const bool crlf = end > start && bytes[end - 1] == '\r';
        take(start, end - start - (crlf ? 1 : 0), crlf ? TLineEnding::CrLf : TLineEnding::Lf);
        start = end + 1;
    }
}

QByteArray WithoutBom(QByteArray bytes, bool& hadBom) {
    hadBom = bytes.startsWith(Utf8Bom);
    if (hadBom) bytes.remove(0, Utf8Bom.size());
    return bytes;
}

TIniDocument ParseDocument(QByteArray bytes) {
    TIniDocument document;
    document.Bytes = WithoutBom(std::move(bytes), document.HasBom);
    bool newLineChosen = false;
    ForEachLine(document.Bytes, [&document, &newLineChosen](qsizetype start, qsizetype length, TLineEnding ending) {
        if (!newLineChosen && ending != TLineEnding::None) {
            document.NewLine = ending;
            newLineChosen = true;
        }
        document.Lines.push_back({start, length, -1, ending});
    });
    return document;
}

QByteArray SerializeDocument(const TIniDocument& document) {
    QByteArray bytes = document.HasBom ? Utf8Bom : QByteArray();
    qsizetype size = bytes.size();
    for (const TIniLine& line : document.Lines) size += document.Text(line).size() + EndingText(line.Ending).size();
    bytes.reserve(size);
    for (const TIniLine& line : document.Lines) bytes.append(document.Text(line)).append(EndingText(line.Ending));
    return bytes;
}

bool IsComment(QByteArrayView trimmed) { return trimmed.startsWith(';') || trimmed.startsWith('#'); }

// header -> "[" name "]" {anything}
std::optional<QString> SectionNameOf(QByteArrayView text) {
    const QByteArrayView trimmed = text.trimmed();
    if (!trimmed.startsWith('[')) return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0) return std::nullopt;
    return QString::fromUtf8(trimmed.sliced(1, close - 1)).trimmed();
}

// entry -> key "=" value, where a key never starts with ";" or "#"
std::optional<QString> KeyNameOf(QByteArrayView text) {
    const qsizetype equals = text.indexOf('=');
    if (equals < 0 || IsComment(text.trimmed())) return std::nullopt;
    return QString::fromUtf8(text.first(equals)).trimmed();
}

QByteArrayView ValueOf(QByteArrayView text) { return text.sliced(text.indexOf('=') + 1); }

bool SameName(const QString& left, const QString& right) {
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

std::vector<TSectionSpan> FindSections(const TIniDocument& document, const QString& section) {
    std::vector<TSectionSpan> spans;
    for (std::size_t index = 0; index < document.Lines.size(); ++index) {
        const auto name = SectionNameOf(document.Text(document.Lines[index]));
        if (!name) continue;
        if (!spans.empty() && spans.back().End == 0) spans.back().End = index;
        if (SameName(*name, section)) spans.push_back({index, 0});
    }
    if (!spans.empty() && spans.back().End == 0) spans.back().End = document.Lines.size();
    return spans;
}

int AddText(TIniDocument& document, QByteArray text) {
    document.AddedTexts.push_back(std::move(text));
    return int(document.AddedTexts.size() - 1);
}

// Puts the texts in as lines at the position, in their order.
void InsertLines(TIniDocument& document, std::size_t position, std::vector<QByteArray> texts) {
    if (texts.empty()) return;
    if (position > 0 && document.Lines[position - 1].Ending == TLineEnding::None)
        document.Lines[position - 1].Ending = document.NewLine;
    std::vector<TIniLine> lines;
    lines.reserve(texts.size());
    for (QByteArray& text : texts) {
        const qsizetype length = text.size();
        lines.push_back({0, length, AddText(document, std::move(text)), document.NewLine});
    }
    document.Lines.insert(document.Lines.begin() + static_cast<std::ptrdiff_t>(position), lines.begin(), lines.end());
}

// The first line of a section's tail made of comments only: those describe the next section.
std::size_t EndOfOwnLines(const TIniDocument& document, TSectionSpan span) {
    std::size_t end = span.End;
    if (end == document.Lines.size()) return end;
    while (end > span.Header + 1 && IsComment(document.Text(document.Lines[end - 1]).trimmed())) --end;
    return end;
}

bool HasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

QString ProblemWithNames(const QString& section, const QString& key) {
    if (section.isEmpty() || section != section.trimmed() || section.contains(QLatin1Char(']'))
        || HasLineBreak(section))
        return QStringLiteral("section name cannot be stored <%1>").arg(section);
    if (key.isEmpty() || key != key.trimmed() || key.contains(QLatin1Char('=')) || HasLineBreak(key)
        || key.startsWith(QLatin1Char('[')) || key.startsWith(QLatin1Char(';'))
        || key.startsWith(QLatin1Char('#')))
        return QStringLiteral("key cannot be stored <%1>").arg(key);
    return {};
}

// A file that must be read before it is written and cannot be.
TFileResult UnreadableFile(const QString& fileName) {
    return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("the file cannot be read")));
}

// Loads the file; a missing file is an empty document. One that cannot be read (a folder on the
// way that may not be searched hides it), is no regular file (a FIFO would block for ever) or is
// too large to be an ini file is nullopt.
std::optional<TIniDocument> LoadDocument(const QString& fileName) {
    if (CheckFileToRead(fileName, MaxIniFileSize) == TFileCheck::Missing && IsMissingPath(fileName)) return TIniDocument{};
    std::optional<QByteArray> bytes = ReadWholeFile(fileName, MaxIniFileSize);
    if (!bytes) return std::nullopt;
    return ParseDocument(*std::move(bytes));
}

// A file past the bound would be refused by the next read, the program's own start among them:
// such a write is refused instead, and the file keeps what it held.
TFileResult SaveDocument(const QString& fileName, const TIniDocument& document) {
    const QByteArray bytes = SerializeDocument(document);
    if (bytes.size() > MaxIniFileSize)
        return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("the file would be larger than %1 bytes").arg(MaxIniFileSize)));
    return WriteFileReplacing(fileName, bytes);
}

QString ProblemWithEntry(const QString& section, const QString& key, const QString& value) {
    QString problem = ProblemWithNames(section, key);
    if (problem.isEmpty() && HasLineBreak(value)) problem = QStringLiteral("value of <%1> holds a line break").arg(key);
    return problem;
}

QString ProblemWithEntries(const QString& section, const std::vector<TIniEntry>& entries) {
    for (const TIniEntry& entry : entries)
        if (QString problem = ProblemWithEntry(section, entry.Key, entry.Value); !problem.isEmpty()) return problem;
    return {};
}

// Where the entries of a section go: the first line of each key (by its case-folded name) of the
// section's first span, and where new keys go, after its last entry or else right after its header.
struct TSectionKeys {
    QHash<QString, std::size_t> Lines;
    std::size_t InsertAt = 0;
};

TSectionKeys FindSectionKeys(const TIniDocument& document, TSectionSpan span) {
    TSectionKeys keys;
    keys.InsertAt = span.Header + 1;
    for (std::size_t index = span.Header + 1; index < span.End; ++index) {
        const auto name = KeyNameOf(document.Text(document.Lines[index]));
        if (!name) continue;
        const QString folded = name->toCaseFolded();
        if (!keys.Lines.contains(folded)) keys.Lines.insert(folded, index);  // the first line of a key counts
        keys.InsertAt = index + 1;
    }
    return keys;
}

// Sets the entries in the document, in their order, as one at a time would; whether the document
// changed. The section's keys are found in one pass, however many entries there are. A missing
// section is added at the end with its entries.
bool SetEntries(TIniDocument& document, const QString& section, const std::vector<TIniEntry>& entries) {
    if (entries.empty()) return false;
    const auto spans = FindSections(document, section);
    TSectionKeys keys;
    std::vector<QByteArray> added;
    if (spans.empty()) {
        keys.InsertAt = document.Lines.size();
        added.push_back('[' + section.toUtf8() + ']');
    } else {
        keys = FindSectionKeys(document, spans.front());
    }
    QHash<QString, std::size_t> addedKeys;  // the index among the added lines of a key added here
    bool changed = !added.empty();
    for (const TIniEntry& entry : entries) {
        QByteArray text = entry.Key.toUtf8() + '=' + entry.Value.toUtf8();
        const QString name = entry.Key.toCaseFolded();
        if (const auto line = keys.Lines.constFind(name); line != keys.Lines.constEnd()) {
            TIniLine& found = document.Lines[*line];
            if (!entry.Replace || document.Text(found) == text) continue;
            found.Length = text.size();
            found.Added = AddText(document, std::move(text));
        } else if (const auto pending = addedKeys.constFind(name); pending != addedKeys.constEnd()) {
            if (!entry.Replace || added[*pending] == text) continue;
            added[*pending] = std::move(text);
        } else {
            addedKeys.insert(name, added.size());
            added.push_back(std::move(text));
        }
        changed = true;
    }
    InsertLines(document, keys.InsertAt, std::move(added));
    return changed;
}

// The values of an ini file as one read found them: of the first section of each name, the first
// key of each name, found by their case-folded names in one look-up. Made in one pass over the
// file, so that a file of a million keys costs one read, not one read a key.
struct TIniValues {
    // Where a value lies in the bytes.
    struct TSpan {
        qsizetype Start = 0;
        qsizetype Length = 0;
    };
    QByteArray Bytes;
    QHash<QString, QHash<QString, TSpan>> Sections;

    std::optional<QString> Value(const QString& section, const QString& key) const {
        const auto keys = Sections.constFind(section.toCaseFolded());
        if (keys == Sections.constEnd()) return std::nullopt;
        const auto span = keys->constFind(key.toCaseFolded());
        if (span == keys->constEnd()) return std::nullopt;
        return QString::fromUtf8(QByteArrayView(Bytes).sliced(span->Start, span->Length));
    }
};

std::shared_ptr<const TIniValues> ParseValues(QByteArray bytes) {
    auto values = std::make_shared<TIniValues>();
    bool hadBom = false;
    values->Bytes = WithoutBom(std::move(bytes), hadBom);
    const QByteArrayView all(values->Bytes);
    QHash<QString, TIniValues::TSpan>* keys = nullptr;  // of the section being read; null for one seen before
    ForEachLine(all, [&](qsizetype start, qsizetype length, TLineEnding) {
        const QByteArrayView text = all.sliced(start, length);
        if (const auto section = SectionNameOf(text)) {
            const QString name = section->toCaseFolded();
            keys = values->Sections.contains(name) ? nullptr : &values->Sections[name];
            return;
        }
        if (!keys) return;
        const auto key = KeyNameOf(text);
        if (!key) return;
        const QString name = key->toCaseFolded();
        if (keys->contains(name)) return;
        const QByteArrayView value = ValueOf(text);
        keys->insert(name, {start + (value.data() - text.data()), value.size()});
    });
    return values;
}

// The ini files read lately, each with the stamp it had: the settings file is read by every part
// of the program, one key at a time, and is read from disk again only once it changed. A file whose
// stamp could still stay the same through a write (changed in the last few seconds) is not kept.
// The settings file and the few others a run reads (the answers of INPUT, the desktop's lists).
TFilesByStamp<const TIniValues>& RecentIniReads() {
    static TFilesByStamp<const TIniValues> reads(4);
    return reads;
}

// What one read of the file found: its values, empty ones for a missing file, none for one that
// is refused (Check says why).
struct TValuesRead {
    TFileCheck Check = TFileCheck::Missing;
    std::shared_ptr<const TIniValues> Values;
};

TValuesRead MissingFileValues() { return {TFileCheck::Missing, std::make_shared<const TIniValues>()}; }

// A file that a folder on the way keeps out of sight (one that may not be searched) is there all
// the same: it cannot be read, and it is no first start.
TValuesRead ReadValues(const QString& fileName) {
    const std::int64_t readAt = FileClockNowNs();
    const std::optional<TFileStamp> stamp = ReadFileStamp(fileName);
    if (!stamp) return IsMissingPath(fileName) ? MissingFileValues() : TValuesRead{TFileCheck::Unreadable, nullptr};
    if (std::shared_ptr<const TIniValues> kept = RecentIniReads().Find(fileName, *stamp))
        return {TFileCheck::Readable, std::move(kept)};
    TFileBytes read = ReadFileBounded(fileName, MaxIniFileSize);
    if (read.Check == TFileCheck::Missing) return MissingFileValues();
    if (read.Check != TFileCheck::Readable) return {read.Check, nullptr};
    std::shared_ptr<const TIniValues> values = ParseValues(std::move(read.Bytes));
    if (ReadFileStamp(fileName) == stamp && !MayChangeUnseen(*stamp, readAt))
        RecentIniReads().Keep(fileName, *stamp, values);
    return {TFileCheck::Readable, std::move(values)};
}

// How long a write waits for another program's lock; a lock left by a crashed program is taken
// over once it is older than the stale time.
constexpr int LockWaitMs = 5000;
constexpr int StaleLockMs = 30000;

// Why no lock can be taken under the name, before any attempt: the lock reads a lock file it
// finds to learn whether its owner still runs, and a FIFO there would block that read for ever, a
// device might never end it, and a folder is none the program made, so none of them is opened.
// Empty when the name leads to a regular file or nothing is there.
QString LockFileRefusal(const QString& lockName) {
    if (CheckFileToRead(lockName) != TFileCheck::NotRegular) return {};
    return QStringLiteral("the lock file <%1> is not a regular file").arg(lockName);
}

// Reads the document, lets change set it and replaces the file when it changed, under a lock file
// beside it ("<name>.lock") held from the read to the replace, so that two programs writing at
// once keep each other's keys. Where no lock file can be made (a read-only folder, a FIFO in its
// place) nothing can be written either: a change that leaves the file as it is succeeds, any
// other fails saying why.
template <typename TChange>
TFileResult ChangeUnderLock(const QString& fileName, TChange change) {
    const QString lockName = fileName + QStringLiteral(".lock");
    QString lockRefusal = LockFileRefusal(lockName);
    QLockFile lock(lockName);
    lock.setStaleLockTime(StaleLockMs);
    const bool locked = lockRefusal.isEmpty() && lock.tryLock(LockWaitMs);
    if (!locked && lockRefusal.isEmpty()) {
        if (lock.error() == QLockFile::LockFailedError)
            return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("locked by another program")));
        lockRefusal = QStringLiteral("the lock file <%1> cannot be created").arg(lockName);
    }
    auto document = LoadDocument(fileName);
    if (!document) return UnreadableFile(fileName);
    if (!change(*document)) return {};
    if (!locked) return TFileResult::Failed(UnableToWrite(fileName, lockRefusal));
    return SaveDocument(fileName, *document);
}

// Removes every section of that name with its keys; whether there was one.
bool EraseSections(TIniDocument& document, const QString& section) {
    const auto spans = FindSections(document, section);
    // Back to front, so that the earlier spans keep their positions.
    for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
        const auto first = document.Lines.begin() + static_cast<std::ptrdiff_t>(span->Header);
        const auto last = document.Lines.begin() + static_cast<std::ptrdiff_t>(EndOfOwnLines(document, *span));
        document.Lines.erase(first, last);
    }
    return !spans.empty();
}

}  // namespace

TIniFile::TIniFile(QString fileName) : FFileName(std::move(fileName)) {}

bool TIniFile::Exists() const { return QFile::exists(FFileName); }

TFileCheck TIniFile::ReadCheck() const { return ReadValues(FFileName).Check; }

std::optional<QString> TIniFile::ReadValue(const QString& section, const QString& key) const {
    const TValuesRead read = ReadValues(FFileName);
    if (!read.Values) return std::nullopt;
    return read.Values->Value(section, key);
}

TFileResult TIniFile::WriteValue(const QString& section, const QString& key,
                                     const QString& value) const {
    if (const QString problem = ProblemWithEntry(section, key, value); !problem.isEmpty())
        return TFileResult::Failed(UnableToWrite(FFileName, problem));
    auto document = LoadDocument(FFileName);
    if (!document) return UnreadableFile(FFileName);
    if (!SetEntries(*document, section, {{key, value}})) return {};
    return SaveDocument(FFileName, *document);
}

TFileResult TIniFile::WriteValues(const QString& section, const std::vector<TIniEntry>& entries) const {
    if (const QString problem = ProblemWithEntries(section, entries); !problem.isEmpty())
        return TFileResult::Failed(UnableToWrite(FFileName, problem));
    return ChangeUnderLock(FFileName, [&section, &entries](TIniDocument& document) {
        return SetEntries(document, section, entries);
    });
}

TFileResult TIniFile::ReplaceSection(const QString& section, const std::vector<TIniEntry>& entries) const {
    if (const QString problem = ProblemWithEntries(section, entries); !problem.isEmpty())
        return TFileResult::Failed(UnableToWrite(FFileName, problem));
    return ChangeUnderLock(FFileName, [&section, &entries](TIniDocument& document) {
        const bool erased = EraseSections(document, section);
        return SetEntries(document, section, entries) || erased;
    });
}

TFileResult TIniFile::EraseSection(const QString& section) const { return ReplaceSection(section, {}); }

}  // namespace tavomir
