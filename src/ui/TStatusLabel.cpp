// The status label below the log.
#include "ui/TStatusLabel.h"

namespace tavomir {

TStatusLabel::TStatusLabel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("labLog"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

}  // namespace tavomir
