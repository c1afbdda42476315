// One ini file on disk, read and written one key at a time, with every other line kept as it was.
#include "platform/TIniFile.h"

#include "platform/FileReads.h"

#include <QFile>
#include <QLockFile>

#include <utility>
#include <vector>

namespace tavomir {

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

// A line as it stands in the file: its bytes and its own line ending ("", "\n" or "\r\n").
struct TIniLine {
    QByteArray Text;
    QByteArray Ending;
};

struct TIniDocument {
    bool HasBom = false;
    QByteArray NewLine = "\n";  // the ending given to lines we add
    std::vector<TIniLine> Lines;
};

// The lines of one section: the header line and the end of its body (next header or file end).
struct TSectionSpan {
    std::size_t Header;
    std::size_t End;
};

TIniDocument ParseDocument(QByteArray bytes) {
    TIniDocument document;
    if (bytes.startsWith(Utf8Bom)) {
        document.HasBom = true;
        bytes.remove(0, Utf8Bom.size());
    }
    bool newLineChosen = false;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        TIniLine line;
        if (end < 0) {
            line.Text = bytes.mid(start);
            start = bytes.size();
        } else {
            line.Text = bytes.mid(start, end - start);
            line.Ending = "\n";
            if (line.Text.endsWith('\r')) {
                line.Text.chop(1);
                line.Ending = "\r\n";
            }
            if (!newLineChosen) document.NewLine = line.Ending;
            newLineChosen = true;
            start = end + 1;
        }
        document.Lines.push_back(std::move(line));
    }
    return document;
}

QByteArray SerializeDocument(const TIniDocument& document) {
    QByteArray bytes = document.HasBom ? Utf8Bom : QByteArray();
    for (const TIniLine& line : document.Lines) bytes += line.Text + line.Ending;
    return bytes;
}

bool IsComment(const QByteArray& trimmed) { return trimmed.startsWith(';') || trimmed.startsWith('#'); }

// header -> "[" name "]" {anything}
std::optional<QString> SectionNameOf(const QByteArray& text) {
    const QByteArray trimmed = text.trimmed();
    if (!trimmed.startsWith('[')) return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0) return std::nullopt;
    return QString::fromUtf8(trimmed.mid(1, close - 1)).trimmed();
}

// entry -> key "=" value, where a key never starts with ";" or "#"
std::optional<QString> KeyNameOf(const QByteArray& text) {
    const qsizetype equals = text.indexOf('=');
    if (equals < 0 || IsComment(text.trimmed())) return std::nullopt;
    return QString::fromUtf8(text.left(equals)).trimmed();
}

QString ValueOf(const QByteArray& text) { return QString::fromUtf8(text.mid(text.indexOf('=') + 1)); }

bool SameName(const QString& left, const QString& right) {
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

std::vector<TSectionSpan> FindSections(const TIniDocument& document, const QString& section) {
    std::vector<TSectionSpan> spans;
    for (std::size_t index = 0; index < document.Lines.size(); ++index) {
        const auto name = SectionNameOf(document.Lines[index].Text);
        if (!name) continue;
        if (!spans.empty() && spans.back().End == 0) spans.back().End = index;
        if (SameName(*name, section)) spans.push_back({index, 0});
    }
    if (!spans.empty() && spans.back().End == 0) spans.back().End = document.Lines.size();
    return spans;
}

std::optional<std::size_t> FindKey(const TIniDocument& document, TSectionSpan span, const QString& key) {
    for (std::size_t index = span.Header + 1; index < span.End; ++index) {
        const auto name = KeyNameOf(document.Lines[index].Text);
        if (name && SameName(*name, key)) return index;
    }
    return std::nullopt;
}

// Where a new key of the section goes: after its last entry, else right after its header.
std::size_t InsertionPoint(const TIniDocument& document, TSectionSpan span) {
    std::size_t after = span.Header;
    for (std::size_t index = span.Header + 1; index < span.End; ++index)
        if (KeyNameOf(document.Lines[index].Text)) after = index;
    return after + 1;
}

void InsertLine(TIniDocument& document, std::size_t position, QByteArray text) {
    if (position > 0 && document.Lines[position - 1].Ending.isEmpty())
        document.Lines[position - 1].Ending = document.NewLine;
    document.Lines.insert(document.Lines.begin() + static_cast<std::ptrdiff_t>(position),
                          TIniLine{std::move(text), document.NewLine});
}

// The first line of a section's tail made of comments only: those describe the next section.
std::size_t EndOfOwnLines(const TIniDocument& document, TSectionSpan span) {
    std::size_t end = span.End;
    if (end == document.Lines.size()) return end;
    while (end > span.Header + 1 && IsComment(document.Lines[end - 1].Text.trimmed())) --end;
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

// Loads the file; a missing file is an empty document. One that cannot be read, is no regular
// file (a FIFO would block for ever) or is too large to be an ini file is nullopt.
std::optional<TIniDocument> LoadDocument(const QString& fileName) {
    if (CheckFileToRead(fileName) == TFileCheck::Missing) return TIniDocument{};
    const std::optional<QByteArray> bytes = ReadWholeFile(fileName);
    if (!bytes) return std::nullopt;
    return ParseDocument(*bytes);
}

TFileResult SaveDocument(const QString& fileName, const TIniDocument& document) {
    return WriteFileReplacing(fileName, SerializeDocument(document));
}

QString ProblemWithEntry(const QString& section, const QString& key, const QString& value) {
    QString problem = ProblemWithNames(section, key);
    if (problem.isEmpty() && HasLineBreak(value)) problem = QStringLiteral("value of <%1> holds a line break").arg(key);
    return problem;
}

// Sets one entry in the document; whether the document changed.
bool SetEntry(TIniDocument& document, const QString& section, const TIniEntry& entry) {
    const QByteArray text = entry.Key.toUtf8() + '=' + entry.Value.toUtf8();
    const auto spans = FindSections(document, section);
    if (spans.empty()) {
        InsertLine(document, document.Lines.size(), '[' + section.toUtf8() + ']');
        InsertLine(document, document.Lines.size(), text);
        return true;
    }
    if (const auto line = FindKey(document, spans.front(), entry.Key)) {
        if (!entry.Replace || document.Lines[*line].Text == text) return false;
        document.Lines[*line].Text = text;
        return true;
    }
    InsertLine(document, InsertionPoint(document, spans.front()), text);
    return true;
}

// How long a write waits for another program's lock; a lock left by a crashed program is taken
// over once it is older than the stale time.
constexpr int LockWaitMs = 5000;
constexpr int StaleLockMs = 30000;

}  // namespace

TIniFile::TIniFile(QString fileName) : FFileName(std::move(fileName)) {}

bool TIniFile::Exists() const { return QFile::exists(FFileName); }

std::optional<QString> TIniFile::ReadValue(const QString& section, const QString& key) const {
    const auto document = LoadDocument(FFileName);
    if (!document) return std::nullopt;
    const auto spans = FindSections(*document, section);
    if (spans.empty()) return std::nullopt;
    const auto line = FindKey(*document, spans.front(), key);
    if (!line) return std::nullopt;
    return ValueOf(document->Lines[*line].Text);
}

TFileResult TIniFile::WriteValue(const QString& section, const QString& key,
                                     const QString& value) const {
    if (const QString problem = ProblemWithEntry(section, key, value); !problem.isEmpty())
        return TFileResult::Failed(UnableToWrite(FFileName, problem));
    auto document = LoadDocument(FFileName);
    if (!document) return UnreadableFile(FFileName);
    if (!SetEntry(*document, section, {key, value})) return {};
    return SaveDocument(FFileName, *document);
}

TFileResult TIniFile::WriteValues(const QString& section, const std::vector<TIniEntry>& entries) const {
    for (const TIniEntry& entry : entries)
        if (const QString problem = ProblemWithEntry(section, entry.Key, entry.Value); !problem.isEmpty())
            return TFileResult::Failed(UnableToWrite(FFileName, problem));
    QLockFile lock(FFileName + QStringLiteral(".lock"));
    lock.setStaleLockTime(StaleLockMs);
    if (!lock.tryLock(LockWaitMs)) return TFileResult::Failed(UnableToWrite(FFileName, QStringLiteral("locked by another program")));
    auto document = LoadDocument(FFileName);
    if (!document) return UnreadableFile(FFileName);
    bool changed = false;
    for (const TIniEntry& entry : entries) changed = SetEntry(*document, section, entry) || changed;
    return changed ? SaveDocument(FFileName, *document) : TFileResult{};
}

TFileResult TIniFile::EraseSection(const QString& section) const {
    auto document = LoadDocument(FFileName);
    if (!document) return UnreadableFile(FFileName);
    const auto spans = FindSections(*document, section);
    if (spans.empty()) return {};
    // Back to front, so that the earlier spans keep their positions.
    for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
        const auto first = document->Lines.begin() + static_cast<std::ptrdiff_t>(span->Header);
        const auto last = document->Lines.begin() + static_cast<std::ptrdiff_t>(EndOfOwnLines(*document, *span));
        document->Lines.erase(first, last);
    }
    return SaveDocument(FFileName, *document);
}

}  // namespace tavomir
