// The tavomir executable: for now it reports its name, version and the size of its vocabulary.
#include <QCoreApplication>
#include <QTextStream>

#include "vocabulary/Vocabulary.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tavomir"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVOMIR_VERSION));
    QTextStream out(stdout);
    out << "Tavomir " << QCoreApplication::applicationVersion() << '\n'
        << tavomir::KeywordCount << " directives, " << tavomir::FunctionCount << " functions\n";
    return 0;
}
