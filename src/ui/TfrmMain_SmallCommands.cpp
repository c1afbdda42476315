// TfrmMain: Validate+Build, the one button that runs both.
#include <QAction>

#include "ui/TMainBuildProgress.h"
#include "ui/TfrmMain.h"

namespace tavomir {

// Pending events run between the two, so the window shows the validation's outcome first.
// A validation whose INPUT dialog asked for the build has built the deck already: it is not built
// a second time.
void TfrmMain::actValBuildExecute() {
    bool built = false;
    if (Action(QStringLiteral("actValidate"))->isEnabled()) {
        built = ValidateCurrentDeck();
        StartAutoCycleBuild();
    }
    FProgress->ProcessMessages();
    if (!built && Action(QStringLiteral("actBuild"))->isEnabled()) actBuildExecute();
}

}  // namespace tavomir
