// The tavomir executable: without arguments, or with a script and no action switch, it opens its
// windows (on a machine without a display it reports its name, version and vocabulary instead, or
// runs the script as a batch run); with action switches it runs them without a user. Built without the windows (TAVOMIR_WITHOUT_WINDOWS) it is
// tavomir-batch, which child copies of a THREADS build run.
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

#include "app/TBatchRun.h"
#include "app/TCommandLine.h"
#include "deck/ChildBuildChain.h"
#include "deck/TDMBase.h"
#include "platform/LargeBlockMemory.h"
#include "text/TFontsFolder.h"
#ifndef TAVOMIR_WITHOUT_WINDOWS
#include "ui/ProgramMain.h"
#endif
#include "vocabulary/Vocabulary.h"

namespace {

bool HasDisplay() { return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"); }

#ifndef TAVOMIR_WITHOUT_WINDOWS
// The windows need a screen someone looks at.
bool CanShowWindows() { return HasDisplay() && qEnvironmentVariable("QT_QPA_PLATFORM") != u"offscreen"; }

// Read before any application object exists, which the windowed and the batch run each make
// their own.
QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int index = 1; index < argc; ++index) arguments.append(QString::fromLocal8Bit(argv[index]));
    return arguments;
}

int RunWindows(int& argc, char* argv[], const tavomir::TCommandLine& commandLine,
               const tavomir::TChildBuildHandover& handover) {
    tavomir::TWindowedStart start;
    start.Script = commandLine.Script;
    start.MissingFiles = commandLine.MissingFiles;
    start.ApplySettingSwitches = [&commandLine, &handover](tavomir::TDMBase& settings) {
        tavomir::ApplySettingSwitches(commandLine, settings);
        settings.SetChildBuildBudget(handover.Budget);
        settings.SetChildBuildReport(handover.ReportFile);
    };
    return tavomir::RunWindowedProgram(argc, argv, start);
}
#endif

// Batch runs work on machines without a display: fonts and painting then use the offscreen
// platform, unless the caller chose a platform.
void UseOffscreenWithoutDisplay() {
    if (!HasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Qt's own notices about the machine it starts on (a missing runtime folder, fonts, the platform
// plugin) are no news to the user of a batch run and would mix into the log on standard error;
// critical and fatal ones still come through.
void DropQtNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool notice = type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg;
    const QLatin1String category(context.category ? context.category : "");
    if (notice && (category.startsWith(QLatin1String("qt.")) || category == QLatin1String("default"))) return;
    QTextStream(stderr) << message << '\n';
}

}  // namespace

int main(int argc, char* argv[]) {
    // Taken before any thread or program is started, which would otherwise inherit it.
    const tavomir::TChildBuildHandover handover = tavomir::TakeChildBuildHandover();
    QGuiApplication::setApplicationVersion(QStringLiteral(TAVOMIR_VERSION));
#ifndef TAVOMIR_WITHOUT_WINDOWS
    if (CanShowWindows()) {
        const tavomir::TCommandLine commandLine = tavomir::ParseCommandLine(ArgumentsOf(argc, argv));
        if (!tavomir::IsBatchRun(commandLine)) return RunWindows(argc, argv, commandLine, handover);
    }
#endif
    // Only a batch run, which builds card after card and nothing else, tunes the allocator for it.
    tavomir::KeepLargeBlocksInHeap();
    UseOffscreenWithoutDisplay();
    qInstallMessageHandler(&DropQtNotices);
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
    return tavomir::TBatchRun(tavomir::ParseCommandLine(arguments), handover).Run();
}
