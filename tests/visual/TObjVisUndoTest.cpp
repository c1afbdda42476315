// Undo records: what the undo list shows for a record with and without its object.
#include <gtest/gtest.h>

#include <QLocale>

#include "visual/TObjVisUndo.h"
#include "visual/TVisualObject.h"

namespace tavomir {
namespace {

TEST(ObjVisUndo, ANewRecordHoldsItsObjectAndNothingElse) {
    TVisualObject object;
    const TObjVisUndo record(&object);
    EXPECT_EQ(record.Object, &object);
    EXPECT_EQ(record.Location, TFloatRect{});
    EXPECT_TRUE(record.Data.isEmpty() && record.Params.isEmpty() && record.RangeText.isEmpty());
    EXPECT_FALSE(record.Rerender);
}

TEST(ObjVisUndo, DescribeShowsTheCaptionsLastLineAndThePlaceBefore) {
    TVisualObject object;
    object.SetGroup(QStringLiteral("G"));
    // The separator is the shared CommentLineBreak constant, so the test follows whatever break
    // the object itself splits its comment on.
    object.SetComment(QStringLiteral("First") + CommentLineBreak + QStringLiteral("Second"));
    object.SetLocked(true);
    TObjVisUndo record(&object);
    // 0.1F has no exact binary form. The expected "0.1" therefore needs short float digits, not
    // the longer tail that appears when the value is widened to double.
    record.Location = {10, 20.5F, 110, 0.1F};
    EXPECT_EQ(record.Describe(), QStringLiteral("[G]Second(locked) 10 20.5 110 0.1"));

    // Without an object there is no caption to ask for, so the word "Unknown" takes its place
    // while the coordinates still come from the record.
    TObjVisUndo orphan(nullptr);
    orphan.Location = {1, 2, 3, -4};
    EXPECT_EQ(orphan.Describe(), QStringLiteral("Unknown 1 2 3 -4"));
}

TEST(ObjVisUndo, DescribeUsesTheUsersDecimalPoint) {
    // A default-constructed QLocale copies the current default, so it must be built before
    // setDefault() changes it.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TObjVisUndo record(nullptr);
    record.Location = {1.5F, 2, 3.25F, 4};
    const QString description = record.Describe();
    QLocale::setDefault(saved);
    EXPECT_EQ(description, QStringLiteral("Unknown 1,5 2 3,25 4"));
}

}  // namespace
}  // namespace tavomir
