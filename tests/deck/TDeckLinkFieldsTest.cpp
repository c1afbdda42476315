// The LINK option lists: filters kept once until CLEAR, LINKMULDIS and LINKEXEC fields with their
// repeats, LINKCOLOR labels by column and kind, LINKMULTI entries and the linked fields' names.
#include <gtest/gtest.h>

#include "deck/TDeckLinkFields.h"

namespace tavomir {
namespace {

// Filters are compared without regard to case and the first spelling is the one kept, so "cost >
// 2" adds nothing. "Clear" in any case is a command that empties the list and is not stored
// itself.
TEST(TDeckLinkFields, FiltersAreKeptOnceInTheOrderGivenUntilClear) {
    TDeckLinkFields fields;
    fields.AddFilter(QStringLiteral("COST > 2"));
    fields.AddFilter(QStringLiteral("cost > 2"));
    fields.AddFilter(QStringLiteral("TYPE = A"));
    EXPECT_EQ(fields.Filters(), QStringList({QStringLiteral("COST > 2"), QStringLiteral("TYPE = A")}));
    fields.AddFilter(QStringLiteral("Clear"));
    EXPECT_TRUE(fields.Filters().isEmpty());
    fields.AddFilter(QStringLiteral("RED"));
    fields.ClearFilters();
    EXPECT_TRUE(fields.Filters().isEmpty());
}

// Unlike filters, a field given twice stays twice, in the order given.
TEST(TDeckLinkFields, MulDisAndExecFieldsKeepTheirRepeats) {
    TDeckLinkFields fields;
    fields.AddMulDisField(QStringLiteral("COPIES"));
    fields.AddMulDisField(QStringLiteral("COPIES"));
    EXPECT_EQ(fields.MulDisFields(), QStringList({QStringLiteral("COPIES"), QStringLiteral("COPIES")}));
    fields.AddExecField(QStringLiteral("RUN"));
    EXPECT_EQ(fields.ExecFields(), QStringList(QStringLiteral("RUN")));
    fields.ClearMulDisFields();
    fields.ClearExecFields();
    EXPECT_TRUE(fields.MulDisFields().isEmpty() && fields.ExecFields().isEmpty());
}

// The arguments are label, column and kind. Label and column are stored in capitals, and each kind
// has a numbering of its own, which is why "back" is index 0 of kind 1. Kind 4 is out of range, so
// its entry is dropped without an error.
TEST(TDeckLinkFields, ColorsAreFoundByColumnAndKind) {
    TDeckLinkFields fields;
    fields.AddColor(QStringLiteral("title"), QStringLiteral("Name"), 0);
    fields.AddColor(QStringLiteral("head"), QStringLiteral("name"), 0);
    fields.AddColor(QStringLiteral("back"), QStringLiteral("NAME"), 1);
    fields.AddColor(QStringLiteral("ignored"), QStringLiteral("NAME"), 4);
    EXPECT_EQ(fields.GetColorLabel(0, 0), QStringLiteral("TITLE"));
    EXPECT_EQ(fields.GetColorLabel(1, 0), QStringLiteral("HEAD"));
    // Both "Name" and "name" became NAME at indexes 0 and 1 of kind 0, and the later one wins.
    EXPECT_EQ(fields.FindColor(QStringLiteral("NAME"), 0), 1) << "the last entry of the kind";
    EXPECT_EQ(fields.FindColor(QStringLiteral("NAME"), 1), 0);
    // Only the stored side is put in capitals, so a caller has to pass the column in capitals to
    // find it.
    EXPECT_EQ(fields.FindColor(QStringLiteral("name"), 0), -1) << "the column text is compared as given";
    EXPECT_EQ(fields.FindColor(QStringLiteral("NAME"), 2), -1);
    EXPECT_EQ(fields.FindColor(QStringLiteral("NAME"), 4), -1);
    // An index past the end or an unknown kind gives an empty label, so no range check is needed
    // before the call.
    EXPECT_EQ(fields.GetColorLabel(2, 0), QString());
    EXPECT_EQ(fields.GetColorLabel(0, 4), QString());
    fields.ClearColors();
    EXPECT_EQ(fields.FindColor(QStringLiteral("NAME"), 1), -1);
}

TEST(TDeckLinkFields, MultiFieldsAreKeptOnceAndFoundInAnyCase) {
    TDeckLinkFields fields;
    fields.AddMultiField(QStringLiteral("Name"));
    fields.AddMultiField(QStringLiteral("NAME"));
    fields.AddMultiField(QStringLiteral("3"));
    EXPECT_EQ(fields.MultiFields(), QStringList({QStringLiteral("Name"), QStringLiteral("3")}));
    EXPECT_EQ(fields.IndexOfMultiField(QStringLiteral("name")), 0);
    EXPECT_EQ(fields.IndexOfMultiField(QStringLiteral("cost")), -1);
    // Each entry is followed by a carriage return and line feed, the last one included, and an
    // empty list gives an empty text.
    EXPECT_EQ(fields.GetMultiFieldsText(), "Name\r\n3\r\n");
    fields.ClearMultiFields();
    EXPECT_TRUE(fields.MultiFields().isEmpty());
    EXPECT_EQ(fields.GetMultiFieldsText(), "");
}

TEST(TDeckLinkFields, TheFirstItemIsTheFileAndNamesAreKeptOnce) {
    TDeckLinkFields fields;
    // With no names added, three generic ones are returned instead of an empty text.
    EXPECT_EQ(fields.GetFieldNames(), "Field1,Field2,Field3");
    fields.AddFieldNames(QStringLiteral("data.csv,Name,Cost"));
    // The first item, the file, is dropped and "name" is already known. The quotes keep "Card,
    // Text" together as one name, but they are gone from the result, so splitting that at its
    // commas would not give the names back.
    fields.AddFieldNames(QStringLiteral("more.csv,name,\"Card, Text\""));
    EXPECT_EQ(fields.GetFieldNames(), "Name,Cost,Card, Text");
    fields.ClearFieldNames();
    fields.AddFieldName(QStringLiteral("Id"));
    // AddFieldName takes a single name with no file in front, so "Id" is kept; "ID" is a repeat in
    // another case.
    fields.AddFieldName(QStringLiteral("ID"));
    EXPECT_EQ(fields.GetFieldNames(), "Id");
}

}  // namespace
}  // namespace tavomir
