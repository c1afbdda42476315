// LibreOffice as the workbook converter, played by stand-ins that fail: a missing program, one
// that ends with an error, one that writes nothing, and one that hangs past the time limit. Each
// gives the reason with the file's name, and a failed read is remembered for that version of the
// file. The real program is tested with the linked workbooks.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "platform/OfficeConversion.h"
#include "support/StandInPath.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

struct TStandInCase {
    const char* Name;
    const char* Commands;  // the stand-in "soffice"; none for a missing program
    const char* Reason;    // the start of the reason after the file's name
};

TEST(OfficeConversion, AFailingOrMissingConverterSaysWhyWithTheFileName) {
    QTemporaryDir folder;
    const QString workbook = testing::WriteFile(folder.filePath(QStringLiteral("cards.xls")), "not really a workbook");
    const std::vector<TStandInCase> cases{
        {"missing", nullptr, "LibreOffice (soffice) is not installed"},
        {"error", "echo 'Error: source file could not be loaded' >&2\nexit 3",
         "LibreOffice could not convert <%1> (exit code 3): Error: source file could not be loaded"},
        {"silent", "exit 0", "LibreOffice could not convert <%1>: it wrote no XLSX file"},
        {"unloadable", "echo 'Error: source file could not be loaded' >&2\nexit 0",
         "LibreOffice could not convert <%1>: Error: source file could not be loaded"},
        {"hangs", "/bin/sleep 30", "LibreOffice did not convert <%1> within 1 seconds"},
    };
    for (const TStandInCase& test : cases) {
        testing::TStandInPath path;
        if (test.Commands != nullptr) path.AddProgram(QStringLiteral("soffice"), test.Commands);
        QElapsedTimer clock;
        clock.start();
        const TResult<QString> converted = ConvertWorkbookInto(workbook, TOfficeFormat::Xlsx, folder.path(), 1000);
        ASSERT_FALSE(converted) << test.Name;
        EXPECT_TRUE(converted.Reason().startsWith(QString::fromLatin1(test.Reason).arg(workbook)))
            << test.Name << ": " << converted.Reason().toStdString();
        // The time limit ends the stand-in; the wait is not the stand-in's whole sleep.
        EXPECT_LT(clock.elapsed(), 15'000) << test.Name;
    }
}

// The same version of a file is converted once, a failure included; a changed file is tried
// again.
TEST(OfficeConversion, TheCopyOfAVersionIsMadeOnce) {
    QTemporaryDir folder;
    const QString workbook = testing::WriteFile(folder.filePath(QStringLiteral("once.xls")), "first");
    const QString counter = folder.filePath(QStringLiteral("runs"));
    testing::TStandInPath path;
    path.AddProgram(QStringLiteral("soffice"), "echo run >> '" + QFile::encodeName(counter) + "'\nexit 5");
    const TResult<QString> first = CachedXlsxCopy(workbook);
    const TResult<QString> second = CachedXlsxCopy(workbook);
    ASSERT_FALSE(first);
    EXPECT_EQ(second.Reason(), first.Reason());
    EXPECT_EQ(testing::ReadAll(counter), QByteArray("run\n"));
    QThread::msleep(20);
    testing::WriteFile(workbook, "second, longer");
    EXPECT_FALSE(CachedXlsxCopy(workbook));
    EXPECT_EQ(testing::ReadAll(counter), QByteArray("run\nrun\n"));
}

}  // namespace
}  // namespace tavomir
