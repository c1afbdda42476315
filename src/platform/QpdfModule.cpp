// Loading of the QPDF module.
#include "platform/OptionalModule.h"
#include "platform/QpdfModuleApi.h"

namespace tavomir {

namespace {

// Loads the module on first use and keeps the outcome in a local static, so the function table and
// the failure text come from the same attempt.
const TLoadedModule& QpdfModule() {
    static const TLoadedModule module =
        LoadOptionalModule(QStringLiteral("tavomir-qpdf.so"), "TavomirQpdfModule", QpdfModuleVersion);
    return module;
}

}  // namespace

const TQpdfModuleApi* QpdfApi() { return static_cast<const TQpdfModuleApi*>(QpdfModule().Table); }

QString QpdfModuleFailure() { return QpdfModule().Failure; }

}  // namespace tavomir
