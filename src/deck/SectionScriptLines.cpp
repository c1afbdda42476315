// Reading and rewriting the SECTION lines of a script for the sections window.
#include "deck/SectionScriptLines.h"

#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

struct TDirectiveLine {
    QString Name;
    TStringListD Parameters;
};

// The name before the first "=", trimmed and upper-cased, and the trimmed rest split at commas.
TDirectiveLine ReadDirectiveLine(const QString& line) {
    TDirectiveLine read;
    // Only the first "=" separates, so a later one stays in the parameters. A line without "=" is
    // all name and has no parameters.
    const qsizetype equals = line.indexOf(u'=');
    read.Name = (equals < 0 ? line : line.left(equals)).trimmed().toUpper();
    if (equals >= 0) read.Parameters.SetCommaText(line.mid(equals + 1).trimmed());
    return read;
}

// The name must be given in upper case, because the name read from the line is upper-cased and
// compared exactly. Comment lines are ruled out first, so a commented SECTION never shifts the
// nesting.
bool IsDirective(const QString& line, QStringView name, const TCommentStyle& comments) {
    return !comments.IsCommentLine(line) && ReadDirectiveLine(line).Name == name;
}

}  // namespace

std::vector<int> FindSectionLines(const QStringList& lines, const QString& sectionName, const TCommentStyle& comments) {
    std::vector<int> found;
    // The SECTION pass may list a name with the blanks that stood before its comma.
    const QString wanted = sectionName.trimmed().toUpper();
    for (int index = 0; index < lines.size(); ++index) {
        if (comments.IsCommentLine(lines[index])) continue;
        const TDirectiveLine read = ReadDirectiveLine(lines[index]);
        // The count is tested before the first parameter is read, so a bare SECTION line is passed
        // over.
        if (read.Name == u"SECTION" && read.Parameters.Count() > 0 && read.Parameters[0].trimmed().toUpper() == wanted)
            found.push_back(index);
    }
    return found;
}

int SectionParameterCount(const QString& line) {
    const TDirectiveLine read = ReadDirectiveLine(line);
    return read.Name == u"SECTION" ? read.Parameters.Count() : 0;
}

std::optional<QString> SectionLineWithSwitch(const QString& line, const QString& listedName, bool on, bool upperCase) {
    const TDirectiveLine read = ReadDirectiveLine(line);
    const int count = read.Parameters.Count();
    if (read.Name != u"SECTION" || count < 2 || count > 4) return std::nullopt;
    const auto cased = [upperCase](const QString& text) { return upperCase ? text : text.toLower(); };
    QString rewritten = cased(QStringLiteral("SECTION")) + u'=' + QuoteIfNeeded(listedName.trimmed()) + u',' +
                        cased(on ? QStringLiteral("ON") : QStringLiteral("OFF"));
    // Parameters 0 and 1 were written anew above; the flags and loop count follow with their own
    // letter case. Switched off in lower case, "SECTION=Map,ON,X,3" becomes "section=Map,off,X,3".
    for (int extra = 2; extra < count; ++extra) rewritten += u',' + read.Parameters[extra];
    return rewritten;
}

int MatchingEndSection(const QStringList& lines, int fromLine, const TCommentStyle& comments) {
    int depth = 0;
    for (int index = fromLine + 1; index < lines.size(); ++index) {
        if (IsDirective(lines[index], u"SECTION", comments)) ++depth;
        else if (IsDirective(lines[index], u"ENDSECTION", comments)) {
            // Tested before the decrement, so the depth never falls below 0: an ENDSECTION met at
            // depth 0 belongs to the starting block.
            if (depth == 0) return index;
            --depth;
        }
    }
    return -1;
}

}  // namespace tavomir
