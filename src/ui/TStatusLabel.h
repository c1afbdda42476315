// The status label below the log: the newest status text, the earlier ones in its tool tip.
#pragma once

#include <QLabel>

#include "deck/host/ILogView.h"

namespace tavomir {

class TStatusLabel : public QLabel, public ILogStatusLabel {
    Q_OBJECT
public:
    explicit TStatusLabel(QWidget* parent = nullptr);

    QString Text() const override { return text(); }
    void SetText(const QString& text) override { setText(text); }
    QString Hint() const override { return toolTip(); }
    void SetHint(const QString& hint) override { setToolTip(hint); }
};

}  // namespace tavomir
