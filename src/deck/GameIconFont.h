// GameIconFontAlias: the name under which scripts, the insert dialogs and the icon functions
// address the installed game-icon font, whatever family name the font file gives it.
#pragma once

#include <QString>

namespace tavomir {

inline const QString GameIconFontAlias = QStringLiteral("GameIcons");

}  // namespace tavomir
