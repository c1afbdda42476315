// Fuzzes whole scripts through validation, headless as in batch mode: the script is the
// fuzzer's bytes read as UTF-8, in a folder of its own that also holds a small include file.
//
// Validation may touch the outside world, which a fuzzed script must never reach: DOWNLOAD lines
// are skipped by a quiet run (and every proxy points at a closed local port, should one ever get
// through), placeholder pictures are off, and whatever a run writes beside its script is wiped
// before the next input so that every input runs from the same state.
#include "FuzzInput.h"
#include "HeadlessFuzzApp.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/THeadlessMainWindow.h"
#include "deck/host/TLog.h"
#include "engine/TEngine.h"

using namespace tavomir;

namespace {

// The script's folder, inside the target's own private one.
QString ScriptFolder() { return fuzz::FuzzFolder().filePath(QStringLiteral("script")); }

void CloseTheNetwork() {
    const char* closedPort = "http://127.0.0.1:9";
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        setenv(name, closedPort, 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
}

// The folder as every input finds it: empty but for the include file "part.txt".
void ResetScriptFolder() {
    fuzz::EmptyFolder(ScriptFolder());
    QFile part(QDir(ScriptFolder()).filePath(QStringLiteral("part.txt")));
    if (part.open(QIODevice::WriteOnly))
        part.write("[PART]=red\nRECTANGLE=1,0,0,1,1,#FF0000\nMACRO=M,(n)1\nTEXT=(n),[PART]\nEND\n");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHeadlessApplication();
    CloseTheNetwork();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetScriptFolder();
    THeadlessMainWindow window;
    window.SetQuiet(true);
    TDMBase settings(&window, &window);
    settings.SetNoIniSave(true);
    settings.SetUsePlaceholders(false);
    TLog log(&window);
    const TWindowRoles roles = TWindowRoles::Of(window);
    TDeck deck;
    deck.ResetDeckSettings();
    deck.UpdatePixelSizes();
    deck.SetFileName(QDir(ScriptFolder()).filePath(QStringLiteral("fuzz.tvm")));
    deck.Document().WorkFolder = ScriptFolder() + u'/';
    TEngine engine(log);
    engine.SetSettingsModule(&settings);
    engine.ValidateDeck(deck, fuzz::FuzzText(data, size), roles);
    return 0;
}
