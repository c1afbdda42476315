// TfrmHelp: the help window, made once at start-up and shown again for each help asked for; it
// reads a directive's or function's help document into a read-only rich text view.
#pragma once

#include <QWidget>

#include "platform/FileResult.h"
#include "ui/IHelpWindow.h"

class QPushButton;
class QTextEdit;

namespace tavomir {

class TfrmHelp : public QWidget, public IHelpWindow {
    Q_OBJECT
public:
    // Restores the placement of "form_hlp".
    explicit TfrmHelp(QWidget* parent = nullptr);
    // Saves the placement.
    ~TfrmHelp() override;

    // Loads the help, captions the window "Help: " and the name, and shows it at its start. A
    // name without help keeps the text shown and says so in a message.
    void ShowDirectiveHelp(const QString& name) override;
    // Only loads the help of that name; the reason when there is none.
    TFileResult LoadHelpResource(const QString& name);

    QString HelpText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowMissingHelp(const QString& reason);

    QTextEdit* redHelp = nullptr;
    QPushButton* btnClose = nullptr;
};

}  // namespace tavomir
