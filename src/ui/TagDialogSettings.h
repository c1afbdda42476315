// The keys of section "main" that the two tag dialogs of the label dialog keep their fields in.
#pragma once

#include <QString>

namespace tavomir::TagDialogSettings {

inline const QString Section = QStringLiteral("main");
// The width field, shared by the ICON and the HTMLIMAGE dialog.
inline const QString WidthKey = QStringLiteral("hti_htmiwid");
inline const QString TagStartKey = QStringLiteral("hti_htmitagini");
inline const QString TagEndKey = QStringLiteral("hti_htmitagend");
inline const QString HeightKey = QStringLiteral("hti_htmihei");
inline const QString FlagsKey = QStringLiteral("hti_htmiflags");

}  // namespace tavomir::TagDialogSettings
