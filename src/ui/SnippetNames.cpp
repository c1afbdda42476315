// The snippets of "shortcuts.txt".
#include "ui/SnippetNames.h"

#include <QFile>
#include <QStringList>

#include "platform/FileReads.h"
#include "platform/FileResult.h"
#include "platform/SettingsFile.h"
#include "platform/ScriptFileText.h"

namespace tavomir {

namespace {

constexpr char16_t SnippetsFileName[] = u"shortcuts.txt";

// The pointer leads into the caller's snippets and lasts only as long as they do. Only ASCII
// letters have an entry: 'c' gives Lower[2], while an accented letter gives nullptr.
TSnippetName* EntryOfKey(TSnippetNames& snippets, QChar key) {
    if (key >= u'a' && key <= u'z') return &snippets.Lower[key.unicode() - u'a'];
    if (key >= u'A' && key <= u'Z') return &snippets.Upper[key.unicode() - u'A'];
    return nullptr;
}

}  // namespace

// In "tTEXT:FONT=..." the key is t, the name TEXT, and the snippet starts after the colon; the
// next line has no colon and so continues it.
QString DefaultSnippetsText() {
    return QStringLiteral(
        "lLINK:LINK=data.xlsx\n"
        "tTEXT:FONT=Arial,12,,#000000\n"
        "TEXT=1-{(text)},[text],0,0,100%,100%\n"
        "hHTMLTEXT:HTMLFONT=font_#COUNTER1#_,Arial,12,,#000000\n"
        "HTMLTEXT=1-{(text)},[text],0,0,100%,100%,#FFFFFF,0,BE,100,font_#COUNTER1#_\n"
        "pIMAGE:IMAGE=1-{(img)},[img],0,0,100%,100%,0,PN\n"
        "iICON:ICON=,(_#COUNTERA#_),_#COUNTERA#_.png\n"
        "IICONS:ICONS=1-{(ico)},[ico],0,0,100%,100%,20%,20%,0,PN\n");
}

// file   -> { header | continuation }
// header -> key name ":" first-line     (the first ":" after the first character)
// A continuation line extends the snippet of the last header whose key was a letter; a header
// with another key counts its ordinal but stores nothing.
TSnippetNames ParseSnippetNames(const QString& text) {
    TSnippetNames snippets;
    TSnippetName* current = nullptr;
    int ordinal = 0;
    QStringList lines = text.split(u'\n');
    // Splitting leaves an empty piece after a final line break, which would otherwise add a blank
    // line to the last snippet.
    if (text.endsWith(u'\n')) lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
        const qsizetype colon = line.indexOf(u':');
        // Covers a line without a colon (-1) and one that starts with it (0), where no key is
        // left. Such lines before the first stored header are dropped.
        if (colon < 1) {
            if (current != nullptr) current->Text += u'\n' + line;
            continue;
        }
        // Counting starts at 1, which leaves 0 to mark an unused entry.
        ++ordinal;
        // A letter that occurs again replaces its earlier snippet, ordinal included.
        if (TSnippetName* entry = EntryOfKey(snippets, line.front())) {
            *entry = {line.mid(1, colon - 1), ordinal, line.mid(colon + 1)};
            current = entry;
        }
    }
    return snippets;
}

TSnippetNames ReadSnippetNames() {
    const std::optional<QByteArray> bytes = ReadWholeFile(DataFolder() + QString::fromUtf16(SnippetsFileName));
    if (!bytes) return {};
    return ParseSnippetNames(DecodeScriptBytes(*bytes).Text);
}

TSnippetNames LoadSnippetsFile() {
    const QString fileName = DataFolder() + QString::fromUtf16(SnippetsFileName);
    // Without a data folder there is nowhere to keep the file: the defaults serve this run.
    if (DataFolder().isEmpty()) return ParseSnippetNames(DefaultSnippetsText());
    // An existing file is never overwritten; one that cannot be read gives an empty set, not the
    // defaults.
    if (!QFile::exists(fileName) && !WriteFileReplacing(fileName, DefaultSnippetsText().toUtf8()))
        return ParseSnippetNames(DefaultSnippetsText());
    return ReadSnippetNames();
}

QString SnippetOfLetter(const TSnippetNames& snippets, QChar letter, bool upperSet) {
    // The chosen set decides the case, not the letter typed: 'L' with upperSet false reads
    // Lower[11].
    const QChar key = upperSet ? letter.toUpper() : letter.toLower();
    if (key >= u'a' && key <= u'z') return snippets.Lower[key.unicode() - u'a'].Text;
    if (key >= u'A' && key <= u'Z') return snippets.Upper[key.unicode() - u'A'].Text;
    return {};
}

// The search does not stop at a match, so the last one wins and the upper-case set goes before the
// lower.
QString SnippetOfCaption(const TSnippetNames& snippets, const QString& caption) {
    QString found;
    const auto search = [&](const std::array<TSnippetName, 26>& set, char16_t first) {
        for (std::size_t index = 0; index < set.size(); ++index) {
            const TSnippetName& entry = set[index];
            // Without this, the letter of an unused entry would match and replace a found text
            // with an empty one.
            if (entry.Ordinal == 0) continue;
            if (entry.Name == caption || caption == QString(QChar(char16_t(first + index)))) found = entry.Text;
        }
    };
    search(snippets.Lower, u'a');
    search(snippets.Upper, u'A');
    return found;
}

namespace {

void AddButtonsOfRow(std::vector<TCustomButtonPlace>& places, const std::array<TSnippetName, 26>& set, char16_t first,
                     int row) {
    for (std::size_t index = 0; index < set.size(); ++index) {
        if (set[index].Ordinal != row) continue;
        const QString letter(QChar(char16_t(first + index)));
        // An unnamed snippet shows its letter, which SnippetOfCaption accepts as well.
        places.push_back({set[index].Name.isEmpty() ? letter : set[index].Name, row});
    }
}

}  // namespace

// The row is the header's ordinal, so a header with no letter key leaves its row empty, and
// snippets past CustomPanelRows get no button.
std::vector<TCustomButtonPlace> CustomButtonPlaces(const TSnippetNames& snippets) {
    std::vector<TCustomButtonPlace> places;
    for (int row = 1; row <= CustomPanelRows; ++row) {
        AddButtonsOfRow(places, snippets.Lower, u'a', row);
        AddButtonsOfRow(places, snippets.Upper, u'A', row);
    }
    return places;
}

}  // namespace tavomir
