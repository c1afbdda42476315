/*
 * Makes the object the desktop's handler for its schemes while it lives, and unregisters it before
 * it is gone.
 */
#include "OpenedUrls.h"

#include <QDesktopServices>

namespace tavomir {

TOpenedUrls::TOpenedUrls(const QStringList& schemes) : FSchemes(schemes) {
    for (const QString& scheme : FSchemes) QDesktopServices::setUrlHandler(scheme, this, "Open");
}

TOpenedUrls::~TOpenedUrls() {
    for (const QString& scheme : FSchemes) QDesktopServices::unsetUrlHandler(scheme);
}

}  // namespace tavomir
