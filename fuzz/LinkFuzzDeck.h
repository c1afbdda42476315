// The deck, log and validation run that the link targets give their input to: headless, quiet,
// in a folder of the target's own that is emptied before every input, with sheet downloads
// pointed at a closed local port so that no input reaches the network.
#pragma once

#include "FuzzInput.h"

#include <QDir>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/THeadlessMainWindow.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"
#include "linking/LinkPass.h"
#include "linking/TValidationRun.h"

namespace tavomir::fuzz {

inline QString LinkFolder() { return FuzzFolder().filePath(QStringLiteral("link")); }

struct TLinkFuzzDeck {
    TLinkFuzzDeck() {
        window.SetQuiet(true);
        settings.SetNoIniSave(true);
        deck.StartRun(TRunSettings::FromModule(&settings), &settings);
        deck.Document().WorkFolder = LinkFolder() + u'/';
        run.SheetServiceAddress = QStringLiteral("http://127.0.0.1:9");
    }

    // The three calls of a validation, as far as they go.
    void LinkAllSteps() {
        int cards = 0;
        if (ValidateLinks(run, 1, true, cards) && ValidateLinks(run, 1, false, cards)) ValidateLinks(run, 2, false, cards);
    }

    THeadlessMainWindow window;
    TDMBase settings{&window, &window};
    TLog log{&window};
    TFunctionEvaluator evaluator{log};
    TStepRolesScope stepRoles{evaluator, TWindowRoles::Of(window)};
    TDeck deck;
    TValidationRun run{evaluator, deck};
};

}  // namespace tavomir::fuzz
