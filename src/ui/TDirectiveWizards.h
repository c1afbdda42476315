// TDirectiveWizards: the directive wizard for a new line of the directive menu and for the caret
// line (F2, F3), and the new-deck wizard whose lines become the current deck's new script.
#pragma once

#include <QObject>
#include <QString>

#include "ui/WizNewCommands.h"

namespace tavomir {

class TDeck;
class TfrmMain;
class TfrmWizKey;

class TDirectiveWizards : public QObject {
public:
    explicit TDirectiveWizards(TfrmMain& window);

    // "(F2)" and the visual editor's F3 and F4.
    void CreateActions();
    // The wizard's help and its picker's "Show card" reach the main window's help and card preview.
    void ConnectWizardWindows(TfrmWizKey& wizard);
    // A new line of directive n ("NAME=" and the parameters), empty when cancelled.
    QString WizardDirectiveLine(int directiveNumber, TDeck& deck);
    // The caret line rewritten in place (F2; F3 starts the rectangle picker at once).
    void ModifyDirectiveLine(bool startPositionPicker);
    // The visual editor opens only after the wizard is gone, on the new script.
    void actNewWizardExecute();
    // The new-deck wizard's requests to the window.
    TWizNewCommands NewDeckWizardCommands();
    // The directive wizard on a line of the new-deck wizard's lists ("name=parameters" back, empty
    // when cancelled).
    QString WizardModifiedLine(int directiveNumber, const QString& name, const QString& parameters, TDeck& deck);

private:
    TfrmMain& FWindow;
};

}  // namespace tavomir
