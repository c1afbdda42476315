#include "ui/SnippetNames.h"

#include <QFile>
#include <QStringList>

#include "platform/SettingsFile.h"
#include "ui/ScriptFileText.h"

namespace tavomir {

TSnippetNames ParseSnippetNames(const QString& text) {
    TSnippetNames snippets;
    int ordinal = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        const qsizetype colon = line.indexOf(u':');
        if (colon < 1) continue;  // a continuation line
        ++ordinal;
        const QChar key = line.front();
        const QString name = line.mid(1, colon - 1).toString();
        if (key >= u'a' && key <= u'z') snippets.Lower[key.unicode() - u'a'] = {name, ordinal};
        else if (key >= u'A' && key <= u'Z') snippets.Upper[key.unicode() - u'A'] = {name, ordinal};
    }
    return snippets;
}

TSnippetNames ReadSnippetNames() {
    QFile file(DataFolder() + QStringLiteral("shortcuts.txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return ParseSnippetNames(DecodeScriptBytes(file.readAll()).Text);
}

namespace {

void AddButtonsOfRow(std::vector<TCustomButtonPlace>& places, const std::array<TSnippetName, 26>& set, char16_t first,
                     int row) {
    for (std::size_t index = 0; index < set.size(); ++index) {
        if (set[index].Ordinal != row) continue;
        const QString letter(QChar(char16_t(first + index)));
        places.push_back({set[index].Name.isEmpty() ? letter : set[index].Name, row});
    }
}

}  // namespace

std::vector<TCustomButtonPlace> CustomButtonPlaces(const TSnippetNames& snippets) {
    std::vector<TCustomButtonPlace> places;
    for (int row = 1; row <= CustomPanelRows; ++row) {
        AddButtonsOfRow(places, snippets.Lower, u'a', row);
        AddButtonsOfRow(places, snippets.Upper, u'A', row);
    }
    return places;
}

}  // namespace tavomir
