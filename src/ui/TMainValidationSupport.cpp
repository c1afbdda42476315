// TMainValidationSupport: the main window's side of a validation.
#include "ui/TMainValidationSupport.h"

#include "ui/TLinkEditors.h"
#include "ui/TLogNavigation.h"
#include "ui/TPrivateFonts.h"
#include "ui/TfrmMain.h"

namespace tavomir {

// Passes a validation's requests on to the window's log navigation, link editors and fonts, and
// keeps the seed list itself.
void TMainValidationSupport::SetLabelErrorActionEnabled(bool enabled) { FWindow.LogNavigation().SetLabelErrorEnabled(enabled); }

void TMainValidationSupport::SaveOpenLinkEditors(TDeck& deck) { FWindow.LinkEditors().SaveModified(deck); }

void TMainValidationSupport::AddSeedEntry(std::uint32_t seed, const QString& range, bool withRange) {
    // Seed 42 with range "1-9" becomes "SEEDRANGE (1-9) 42", and without a range "SEED 42"; the
    // range text is then ignored.
    const QString prefix = withRange ? QStringLiteral("SEEDRANGE (%1) ").arg(range) : QStringLiteral("SEED ");
    FSeedEntries.append(prefix + QString::number(seed));
}

QString TMainValidationSupport::GameIconFontName() const { return FWindow.Fonts().GameIconFontAlias(); }

}  // namespace tavomir
