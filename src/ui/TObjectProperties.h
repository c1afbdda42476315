// TObjectProperties: what the visual editor's object properties dialog shows and gives back, and
// TObjectPropertiesEditor, the one call the editor makes: the edited properties, or none when the
// user cancelled.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tavomir {

struct TObjectProperties {
    // The groups in use, offered in the group box.
    QStringList GroupNames;
    // The comment's last line; the lines above it are kept by the editor.
    QString Comment;
    // An object placed by labels or expressions cannot be locked.
    bool LockedEnabled = true;
    bool Locked = false;
    QString Group;
    bool SnapPosition = false;
    bool SnapSize = false;
    QString InlineComment;
};

using TObjectPropertiesEditor = std::function<std::optional<TObjectProperties>(const TObjectProperties&)>;

}  // namespace tavomir
