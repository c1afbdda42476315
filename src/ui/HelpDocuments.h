// The help documents: one RTF document per directive and per function, composed from the
// vocabulary tables (syntax, parameter captions and defaults, flag letters and captions) and
// found by the resource name the help window asks for.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tavomir {

// The resource name of a help name: upper-cased, with "UNIT" and "END" found as "UNITX" and
// "ENDX".
QString HelpResourceName(const QString& name);

// The RTF document of a resource name; none when no directive or function has that name.
std::optional<QByteArray> HelpDocument(const QString& resourceName);

}  // namespace tavomir
