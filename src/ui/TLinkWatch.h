// TLinkWatch: the watch of a script's linked files that validates and builds the current deck
// again when one of them changed (LINKAUTO=ON); it stays off until a validation asks for it.
#pragma once

#include <QObject>

class QTimer;

namespace tavomir {

class TfrmMain;

class TLinkWatch : public QObject {
public:
    explicit TLinkWatch(TfrmMain& window);

    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    // How often the watch looks at the files' dates (a second unless changed).
    void SetInterval(int milliseconds);

private:
    void timLinkAutoTimer();

    TfrmMain& FWindow;
    QTimer* timLinkAuto = nullptr;
};

}  // namespace tavomir
