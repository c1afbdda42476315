// The visual editor's own shortcuts, read from and saved to "keys_ve.txt" in the data folder.
#include "ui/TfrmVisual.h"

#include <QAction>
#include <QFileInfo>

#include "platform/FileReads.h"
#include "platform/FileResult.h"
#include "platform/SettingsFile.h"
#include "visual/VisualKeysFile.h"

namespace tavomir {

namespace {

QString KeysFileName() { return DataFolder() + QLatin1String(VisualKeysFileName); }

}  // namespace

// A listed action whose shortcut reads as nothing is left without one.
void TfrmVisual::LoadKeys() {
    const std::optional<QByteArray> bytes = ReadWholeFile(KeysFileName());
    if (!bytes) return;
    const std::map<QString, QKeySequence> shortcuts = ParseVisualKeys(QString::fromUtf8(*bytes));
    for (const auto& [name, action] : FActions)
        if (const auto found = shortcuts.find(name.toUpper()); found != shortcuts.end())
            action->setShortcut(found->second);
}

void TfrmVisual::btnSaveKeysClick() {
    const QString fileName = KeysFileName();
    if (QFileInfo::exists(fileName) && !Ask(QStringLiteral("Do you want to overwrite the keys' file?"))) return;
    std::vector<std::pair<QString, QKeySequence>> shortcuts;
    for (const auto& [name, action] : FActions) shortcuts.emplace_back(name, action->shortcut());
    const TFileResult written = WriteFileReplacing(fileName, VisualKeysText(shortcuts).toUtf8());
    if (!written) return Tell(QStringLiteral("Cannot save <%1>: %2").arg(fileName, written.Reason()));
    Tell(QStringLiteral("File saved <%1>").arg(QLatin1String(VisualKeysFileName)));
}

}  // namespace tavomir
