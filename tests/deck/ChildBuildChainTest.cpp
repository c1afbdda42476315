// The chain of child builds: a script that runs itself, a cycle through the scripts that started
// it, and a chain too deep are refused with the scripts named; any other child may run.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "deck/ChildBuildChain.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

TEST(ChildBuildChainTest, ACycleOrTooDeepAChainIsRefusedWithTheScriptsNamed) {
    QTemporaryDir folder;
    const auto script = [&folder](const char* name) {
        return testing::WriteFile(folder.filePath(QString::fromLatin1(name)), "CARDS=1\n");
    };
    const QString a = script("a.tvm");
    const QString b = script("b.tvm");
    const QString c = script("c.tvm");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    const QString aByAnotherPath = folder.filePath(QStringLiteral("sub/../a.tvm"));
    QStringList deepChain;
    for (int level = 0; level < MaxChildBuildDepth; ++level) deepChain.append(folder.filePath(QStringLiteral("p%1.tvm").arg(level)));
    const struct {
        QStringList Parents;
        QString Script;
        QString Child;
        QString Refusal;
    } cases[] = {
        {{}, a, b, {}},
        {{a}, b, c, {}},
        {{}, a, a, QStringLiteral("TAVOMIR <%1> refused: the script runs itself").arg(a)},
        {{}, a, aByAnotherPath, QStringLiteral("TAVOMIR <%1> refused: the script runs itself").arg(aByAnotherPath)},
        {{a}, b, a, QStringLiteral("TAVOMIR <%1> refused: the child builds run in a cycle (a.tvm -> b.tvm -> a.tvm)").arg(a)},
        {{aByAnotherPath}, b, a,
         QStringLiteral("TAVOMIR <%1> refused: the child builds run in a cycle (a.tvm -> b.tvm -> a.tvm)").arg(a)},
        {{a, b}, c, b,
         QStringLiteral("TAVOMIR <%1> refused: the child builds run in a cycle (a.tvm -> b.tvm -> c.tvm -> b.tvm)").arg(b)},
        {deepChain.mid(1), a, b, {}},
        {deepChain, a, b, QStringLiteral("TAVOMIR <%1> refused: child builds nest no more than 8 levels deep").arg(b)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE((each.Parents.join(u' ') + u' ' + each.Script + u' ' + each.Child).toStdString());
        EXPECT_EQ(ChildBuildRefusal(each.Parents, each.Script, each.Child), each.Refusal);
    }
}

}  // namespace
}  // namespace tavomir
