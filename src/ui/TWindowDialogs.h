// The shared file dialogs and the colour picker of the settings module, shown as the program's
// own dialogs.
#pragma once

#include <QWidget>

#include "deck/host/ISharedDialogs.h"

namespace tavomir {

class TWindowDialogs : public ISharedDialogs {
public:
    explicit TWindowDialogs(QWidget* owner) : FOwner(owner) {}

    bool ExecuteFileDialog(TFileDialogKind kind, TFileDialogState& state) override;
    std::optional<QString> PickColor(const QString& colorText, const TDeck* editorDeck) override;

private:
    QWidget* FOwner;
};

// "caption|patterns|caption|patterns" as the name filters of a file dialog ("caption (patterns)",
// the patterns apart by blanks).
QStringList DialogNameFilters(const QString& filter);

}  // namespace tavomir
