// TMainValidationSupport: what a validation tells the main window and asks of it besides the
// editor: the "Label error" command, the open linked-data editors, the seed list of the log
// windows and the game-icon font's name.
#pragma once

#include <QStringList>

#include "deck/host/WindowRoles.h"

namespace tavomir {

class TfrmMain;

class TMainValidationSupport : public IValidationSupport {
public:
    explicit TMainValidationSupport(TfrmMain& window) : FWindow(window) {}

    void SetLabelErrorActionEnabled(bool enabled) override;
    void SaveOpenLinkEditors(TDeck& deck) override;
    void AddSeedEntry(std::uint32_t seed, const QString& range, bool withRange) override;
    QString GameIconFontName() const override;
    // The seed list that the log windows' "Seed numbers" tab shows.
    const QStringList& SeedEntries() const { return FSeedEntries; }

private:
    TfrmMain& FWindow;
    QStringList FSeedEntries;
};

}  // namespace tavomir
