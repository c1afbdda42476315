// The help window until its texts come: it shows which help was asked for in its caption.
#pragma once

#include "ui/IHelpWindow.h"
#include "ui/TShellWindow.h"

namespace tavomir {

class THelpShellWindow : public TShellWindow, public IHelpWindow {
    Q_OBJECT
public:
    explicit THelpShellWindow(QWidget* parent = nullptr);
    void ShowDirectiveHelp(const QString& name) override;
};

}  // namespace tavomir
