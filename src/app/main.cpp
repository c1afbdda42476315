// The tavomir executable: without arguments it reports its name, version and vocabulary; with a
// script and switches it runs them as a batch run without a user.
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

#include "app/TBatchRun.h"
#include "app/TCommandLine.h"
#include "text/TFontsFolder.h"
#include "vocabulary/Vocabulary.h"

namespace {

// Batch runs work on machines without a display: fonts and painting then use the offscreen
// platform, unless the caller chose a platform.
void UseOffscreenWithoutDisplay() {
    const bool hasDisplay = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!hasDisplay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace

int main(int argc, char* argv[]) {
    UseOffscreenWithoutDisplay();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tavomir"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TAVOMIR_VERSION));
    const tavomir::TFontsFolder userFonts(tavomir::TFontsFolder::DataFontsFolder());
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        QTextStream(stdout) << "Tavomir " << QGuiApplication::applicationVersion() << '\n'
                            << tavomir::KeywordCount << " directives, " << tavomir::FunctionCount << " functions\n";
        return 0;
    }
    return tavomir::TBatchRun(tavomir::ParseCommandLine(arguments)).Run();
}
