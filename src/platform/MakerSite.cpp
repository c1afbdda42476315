// The maker's web site as the settings name it.
#include "platform/MakerSite.h"

#include "platform/SettingsFile.h"

namespace tavomir {

QString MakerSiteAddress() {
    QString site = ReadIniString(QStringLiteral("main"), QStringLiteral("maker_site"), DefaultMakerSite).trimmed();
    // A value that is blank after trimming counts as not set.
    if (site.isEmpty()) site = DefaultMakerSite;
    while (site.endsWith(u'/')) site.chop(1);
    return site;
}

// The path brings its own leading "/", since the site's address ends without one; a bare "lib.txt"
// would run into the host name.
QString MakerSiteFile(const QString& path) { return MakerSiteAddress() + path; }

QString MakerSupportAddress() {
    const QString address =
        ReadIniString(QStringLiteral("main"), QStringLiteral("support_mail"), DefaultSupportAddress).trimmed();
    return address.isEmpty() ? DefaultSupportAddress : address;
}

}  // namespace tavomir
