// TInputParameterFile: reading and writing section "Parameters".
#include "ui/TInputParameterFile.h"

#include <QFileInfo>

#include <vector>

#include "platform/TIniFile.h"
#include "ui/InputRowRules.h"

namespace tavomir {

namespace {
// Stores INPUT answers in this ini section, which Load and Save must share for answers to be found
// again. Labels and answers are matched by their position in the two lists.
const QString ParameterSection = QStringLiteral("Parameters");
}

QStringList TInputParameterFile::Load(const QStringList& labels) const {
    const TIniFile file(FFileName);
    QStringList values;
    for (const QString& label : labels) values.append(file.ReadValue(ParameterSection, label).value_or(QString()));
    return values;
}

TFileResult TInputParameterFile::Save(const QStringList& labels, const QStringList& values) const {
    std::vector<TIniEntry> entries;
    for (qsizetype row = 0; row < labels.size(); ++row)
        entries.push_back({labels[row], QuotedWhenBlank(values.value(row))});
    return TIniFile(FFileName).WriteValues(ParameterSection, entries);
}

QString TInputParameterFile::ForScript(const QString& scriptFile) {
    if (scriptFile.isEmpty()) return {};
    const QString suffix = QFileInfo(scriptFile).suffix();
    // The dot stays when the suffix is cut: "cards.txt" becomes "cards." and then "cards.ini".
    return suffix.isEmpty() ? scriptFile + QStringLiteral(".ini") : scriptFile.chopped(suffix.size()) + QStringLiteral("ini");
}

}  // namespace tavomir
