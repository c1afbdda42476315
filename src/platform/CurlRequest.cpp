// REST requests over http and https, sent by the transfers module.
#include "platform/CurlRequest.h"

#include "platform/CurlModuleApi.h"

namespace tavomir {

THttpReply SendHttpRequest(const QString& method, const QString& address, const std::vector<THttpFormField>& form,
                           const TDownloadOptions& options) {
    const TCurlModuleApi* api = TCurlModule::Api();
    if (!api) {
        THttpReply reply;
        reply.ErrorText = QStringLiteral("%1 failed <%2>: %3").arg(method, address, TCurlModule::Failure());
        return reply;
    }
    return api->SendHttpRequest(method, address, form, options);
}

}  // namespace tavomir
