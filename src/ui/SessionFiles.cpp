// The scripts of the last run and the recent files in the settings file.
#include "ui/SessionFiles.h"

#include "platform/SettingsFile.h"

namespace tavomir {

namespace {

const QString LastWorkSection = QStringLiteral("LW");
const QString RecentSection = QStringLiteral("MRU");
// What a missing key of "LW" reads as: the end of the list.
const QString LastWorkEnd = QStringLiteral("S_C_R_I_P_T_N_U_L_L");

// Replaces the section with the entries under "1", "2", ... in one write, so that a refused
// write keeps the old list whole.
TFileResult WriteNumberedSection(const QString& section, const QStringList& values) {
    std::vector<TIniEntry> entries;
    for (qsizetype index = 0; index < values.size(); ++index)
        entries.push_back({QString::number(index + 1), values.at(index)});
    return TIniFile(SettingsFileName()).ReplaceSection(section, entries);
}

}  // namespace

QStringList ReadLastWork() {
    QStringList scripts;
    for (int number = 1;; ++number) {
        const QString entry = ReadIniString(LastWorkSection, QString::number(number), LastWorkEnd);
        if (entry == LastWorkEnd) return scripts;
        scripts.append(entry);
    }
}

TFileResult WriteLastWork(const QStringList& scripts) { return WriteNumberedSection(LastWorkSection, scripts); }

void TRecentFiles::Add(const QString& fileName) {
    if (fileName.isEmpty()) return;
    FFiles.removeAll(fileName);
    FFiles.prepend(fileName);
}

void TRecentFiles::Remove(const QString& fileName) { FFiles.removeAll(fileName); }

void TRecentFiles::Read() {
    FFiles.clear();
    for (int number = 1; number <= RecentFileLimit; ++number) {
        const QString caption = ReadIniString(RecentSection, QString::number(number), QString());
        if (!caption.isEmpty()) FFiles.append(QString(caption).replace(QStringLiteral("&&"), QStringLiteral("&")));
    }
}

TFileResult TRecentFiles::Write() const {
    QStringList captions;
    for (const QString& fileName : FFiles) captions.append(MenuCaption(fileName));
    return WriteNumberedSection(RecentSection, captions.mid(0, RecentFileLimit));
}

QString TRecentFiles::MenuCaption(const QString& fileName) { return QString(fileName).replace(u'&', QStringLiteral("&&")); }

}  // namespace tavomir
