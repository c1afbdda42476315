// Fuzzes the link pass over script text: option directives, inline rows between LINK and
// ENDLINK, SEQUENCE and IMAGEENC blocks, in the three calls of a validation. The input is the
// script, read as UTF-8; files it names are looked for (and IMAGEENC files written) in the
// target's own folder only.
#include "HeadlessFuzzApp.h"
#include "LinkFuzzDeck.h"

#include <cstdlib>

using namespace tavomir;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHeadlessApplication();
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        setenv(name, "http://127.0.0.1:9", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EmptyFolder(fuzz::LinkFolder());
    const QString start = QDir::currentPath();
    QDir::setCurrent(fuzz::LinkFolder());
    fuzz::TLinkFuzzDeck link;
    link.deck.SetScriptLines(NumberedScriptLines(fuzz::FuzzText(data, size).split(u'\n')));
    link.LinkAllSteps();
    QDir::setCurrent(start);
    return 0;
}
