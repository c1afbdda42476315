// The program's build services: every directive the line loop hands to an executor has one, so
// no line of a valid script is passed over with "not available in this version".
#include <gtest/gtest.h>

#include <QStringList>

#include "deck/host/TLog.h"
#include "output/BuildServices.h"
#include "render/DirectiveExecutors.h"
#include "render/TBuildSteps.h"
#include "vocabulary/Vocabulary.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {
namespace {

bool IsRunByAnExecutor(TDispatchKind kind) {
    return kind == TDispatchKind::Drawing || kind == TDispatchKind::Setting || kind == TDispatchKind::Unanswered;
}

TEST(BuildServicesTest, EveryDirectiveTheBuildRunsHasAnExecutor) {
    TLog log;
    TDirectiveExecutors executors;
    TBuildSteps steps;
    RegisterBuildServices(executors, steps, log);
    QStringList missing;
    for (int directiveNumber = 1; directiveNumber <= KeywordCount; ++directiveNumber)
        if (IsRunByAnExecutor(DispatchCase(directiveNumber).Kind) && executors.Find(directiveNumber) == nullptr)
            missing.append(KeywordName(directiveNumber));
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u", ").toStdString();
}

}  // namespace
}  // namespace tavomir
