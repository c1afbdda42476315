// The maker's web site, from which the program fetches its icon font package and its script
// library: key "maker_site" of section "main", so that a mirror (or a test's own server) can
// stand in for it.
#pragma once

#include <QString>

namespace tavomir {

inline const QString DefaultMakerSite = QStringLiteral("https://tavomir.example.org");

// The site's address without a trailing "/", read from the settings file at each call.
QString MakerSiteAddress();
// The address of a path on the site ("/tavomir/lib.txt").
QString MakerSiteFile(const QString& path);

// The maker's support mail address, to which "Copy to Email" writes: key "support_mail" of
// section "main".
inline const QString DefaultSupportAddress = QStringLiteral("tavomir@example.org");
QString MakerSupportAddress();

}  // namespace tavomir
