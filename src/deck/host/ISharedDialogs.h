// The dialogs the settings module shares with the whole program (file open and save, the colour
// picker) as the engine sees them; the windows implement them, and without windows every dialog
// is cancelled.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tavomir {

class TDeck;

enum class TFileDialogKind { Open, Save };

// The state of one shared file dialog; it stays between calls, as the dialog component does.
struct TFileDialogState {
    QString Filter;       // "caption|patterns|caption|patterns..."
    QString FileName;
    QString InitialDir;
    QString DefaultExt;   // without the dot
    int FilterIndex = 1;  // 1-based entry of the filter chosen last
    bool AllowMultiSelect = false;
    QStringList Files;    // the chosen files of a multiple selection
};

class ISharedDialogs {
public:
    virtual ~ISharedDialogs() = default;
    // Shows the dialog; true when the user chose, with the choice written into the state
    // (FileName, Files, FilterIndex); false and the state untouched when cancelled.
    virtual bool ExecuteFileDialog(TFileDialogKind kind, TFileDialogState& state) = 0;
    // The colour picker ("Choose a color") preset with the colour text, working for the deck's
    // editor; the chosen colour text, or nothing when cancelled.
    virtual std::optional<QString> PickColor(const QString& colorText, const TDeck* editorDeck) = 0;
};

// Without a user nothing can be chosen.
class THeadlessDialogs : public ISharedDialogs {
public:
    bool ExecuteFileDialog(TFileDialogKind, TFileDialogState&) override { return false; }
    std::optional<QString> PickColor(const QString&, const TDeck*) override { return std::nullopt; }
};

}  // namespace tavomir
