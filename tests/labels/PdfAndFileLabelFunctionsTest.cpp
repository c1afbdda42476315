// The label functions that record PDF jobs, count a PDF's pages and write labels to a CSV file:
// PDFMERGE, PDFMODULE, PDFPAGES and SAVELABEL.
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "../support/TestFiles.h"
#include "LabelFunctionFixture.h"
#include "platform/ScreenResolution.h"

using namespace tavomir;
using tavomir::testing::ReadAll;
using tavomir::testing::WriteFile;

namespace {

// Checks label functions that act beyond the text they return: PDF jobs and form fields recorded
// in the deck, pages counted in real files, and label values written to CSV files. A temporary
// folder is set as the deck's work folder, so relative names in a call lead to files the test can
// create or read back through PathOf. A recorded job reaches the deck when the fixture applies the
// card result, right after the evaluation, so the tests look at the deck's lists only after their
// calls.
class PdfAndFileLabelFunctionsTest : public LabelFunctionFixture {
protected:
    // A new fixture object is made for each test, so the folder starts empty and is deleted with
    // the object.
    QTemporaryDir Folder;

    void SetUp() override {
        // The override replaces the fixture's own SetUp, so it must be called here; it sets the
        // line reference that gives log lines their "7: ".
        LabelFunctionFixture::SetUp();
        Deck.Document().WorkFolder = Folder.path();
    }
    QString PathOf(const QString& name) const { return Folder.filePath(name); }

    // Painting starts on a first page, so only pages - 1 are added: for 3 the loop runs for page 1
    // and 2. A count below 1 still gives a file of one page.
    QString MakePdf(const QString& name, int pages) {
        QPdfWriter writer(PathOf(name));
        QPainter painter(&writer);
        for (int page = 1; page < pages; ++page) writer.newPage();
        // Ending the painter finishes the PDF on disk before its path is used.
        painter.end();
        return PathOf(name);
    }
    QString Saved(const QString& name) const { return QString::fromUtf8(ReadAll(PathOf(name))); }
};

TEST_F(PdfAndFileLabelFunctionsTest, PdfPagesCountsPagesAndGivesZeroForFilesThatDoNotOpen) {
    MakePdf(QStringLiteral("three.pdf"), 3);
    // Only a header line, with no pages behind it: the count is 0, as for a file that does not
    // exist, and nothing is logged.
    WriteFile(PathOf(QStringLiteral("broken.pdf")), "%PDF-1.4 nothing more");
    ExpectResults({
        {"PDFPAGES(three.pdf)", "3"},
        {"PDFPAGES(" + PathOf("three.pdf") + ")", "3"},
        {"PDFPAGES(missing.pdf)", "0"},
        {"PDFPAGES(broken.pdf)", "0"},
        // A folder is no PDF.
        {"PDFPAGES(" + Folder.path() + ")", "0"},
    });
    ExpectError("PDFPAGES(a, b)", "ab", "Incorrect function  syntax <PDFPAGES(pdf_file)> : a, b");
}

TEST_F(PdfAndFileLabelFunctionsTest, PdfMergeRecordsEachJobOnceAndGivesTheResultFile) {
    // Every argument is expanded now, even one that would wait for a card elsewhere.
    ExpectResults({
        {"PDFMERGE(out.pdf, s{1+1}.pdf, 1-{1+1}, 90)", "out.pdf"},
        {"PDFMERGE(out.pdf, s2.pdf, 1-2, 90)", "out.pdf"},
        {"PDFMERGE(out.pdf, b.pdf)", "out.pdf"},
    });
    // Three calls leave two jobs. In the first, s{1+1}.pdf and 1-{1+1} become s2.pdf and 1-2
    // before the comparison, so the second call equals it and adds nothing.
    const std::vector<TPdfMergeJob>& jobs = Deck.OutputTables().PdfMerges();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].Result, "out.pdf");
    EXPECT_EQ(jobs[0].Sources, "s2.pdf");
    EXPECT_EQ(jobs[0].Ranges, "1-2");
    EXPECT_EQ(jobs[0].Rotations, "90");
    EXPECT_EQ(jobs[1].Sources, "b.pdf");
    EXPECT_EQ(jobs[1].Ranges, "");
    ExpectError("PDFMERGE(out.pdf)", "out.pdf",
                "Incorrect function  syntax <PDFMERGE(pdf_result, pdf_source{, pdf_range, pdf_rotation})> : out.pdf");
}

TEST_F(PdfAndFileLabelFunctionsTest, PdfModuleRecordsTheFieldInScreenPixelsWithTheCurrentFont) {
    // The call has no argument for a font; the field takes the one set in the deck's output when
    // the call runs, so it must be set first.
    Deck.Output().PdfFontName = QStringLiteral("Courier");
    Deck.Output().PdfFontSize = 14;
    ExpectResults({{"PDFMODULE(out.pdf, form.pdf, 2, 2.54, 1.27, 5.08, x, hello, right, on, off, checkbox)", "out.pdf"}});
    const TKeyedList<TModulePDF>& fields = Deck.Jobs().PdfModules();
    ASSERT_EQ(fields.Count(), 1);
    // The key joins result and source file with a bar.
    EXPECT_EQ(fields.Key(0), "out.pdf|form.pdf");
    const TModulePDF& field = *fields.Object(0);
    EXPECT_EQ(field.Page, 2);
    // Positions and sizes are given in centimetres: 2.54 is one inch, 1.27 half an inch and the
    // width 5.08 two inches.
    EXPECT_DOUBLE_EQ(field.X, ScreenPixelsPerInch);
    EXPECT_DOUBLE_EQ(field.Y, ScreenPixelsPerInch / 2);
    EXPECT_DOUBLE_EQ(field.Width, 2 * ScreenPixelsPerInch);
    EXPECT_DOUBLE_EQ(field.Height, 0);  // no number
    EXPECT_EQ(field.DefaultText, "hello");
    // Keywords are stored in upper case, however the call writes them.
    EXPECT_EQ(field.Alignment, "RIGHT");
    EXPECT_TRUE(field.Multiline);
    EXPECT_FALSE(field.Transparent);
    EXPECT_EQ(field.Type, 1);
    EXPECT_EQ(field.FontName, "Courier");
    EXPECT_EQ(field.FontSize, 14);
}

TEST_F(PdfAndFileLabelFunctionsTest, PdfModuleLogsBadKeywordsWithoutFailingTheValidation) {
    struct TKeywordCase {
        QString Call;
        QString Message;
    };
    // The x stands in the place of the page number. Each call goes one argument further than the
    // one before and has its bad keyword last, so the keywords ahead of it are good and only one
    // message appears.
    const QString head = QStringLiteral("PDFMODULE(out.pdf, form.pdf, x, 1, 1, 1, 1, text, ");
    for (const TKeywordCase& example : {
             TKeywordCase{head + "MIDDLE)", "7: Invalid alignment <MIDDLE>, only LEFT/CENTER/RIGHT are accepted"},
             TKeywordCase{head + "left, yes)", "7: Invalid MODULEPDF switch value <YES>, only ON/OFF are accepted"},
             TKeywordCase{head + "left, off, 1)", "7: Invalid MODULEPDF switch value <1>, only ON/OFF are accepted"},
             TKeywordCase{head + "left, off, off, radio)", "7: Invalid type <RADIO>, only TEXT/CHECKBOX are accepted"},
         }) {
        // Neither ExpectResults nor ExpectError fits here: a line is logged, yet the flag stays
        // set and the call still gives its result file.
        EXPECT_EQ(EvaluateAlone(example.Call), "out.pdf") << example.Call.toStdString();
        EXPECT_TRUE(Engine.Valid()) << example.Call.toStdString();
        EXPECT_EQ(NewLogLines().join(u'\n'), example.Message);
    }
    const TKeyedList<TModulePDF>& fields = Deck.Jobs().PdfModules();
    // The four calls name the same result and source, and still four fields stand in the list: an
    // equal key does not replace an earlier field.
    ASSERT_EQ(fields.Count(), 4);
    for (int index = 0; index < fields.Count(); ++index) {
        // A rejected keyword leaves the default in place: MIDDLE gives LEFT, a bad switch value
        // false, and RADIO type 0.
        EXPECT_EQ(fields.Object(index)->Alignment, "LEFT");
        EXPECT_EQ(fields.Object(index)->Page, 1);  // "x" is no page number
        EXPECT_FALSE(fields.Object(index)->Multiline);
        EXPECT_FALSE(fields.Object(index)->Transparent);
        EXPECT_EQ(fields.Object(index)->Type, 0);
    }
    ExpectError("PDFMODULE(a, b, 1, 1, 1, 1)", "ab1111",
                "Incorrect function  syntax <PDFMODULE(pdf_result, pdf_source, page, pos x, pos y, width, height{, "
                "text, alignment, multiline, transparent, type})> : a, b, 1, 1, 1, 1");
}

TEST_F(PdfAndFileLabelFunctionsTest, SaveLabelWritesOneColumnPerLabel) {
    Deck.SetLabel(QStringLiteral("[A]"), QStringLiteral("1|2|3"));
    Deck.SetLabel(QStringLiteral("[B]"), QStringLiteral("x|y|z"));
    Deck.SetLabel(QStringLiteral("[two]"), QStringLiteral("p|q"));
    Deck.SetLabel(QStringLiteral("[one]"), QStringLiteral("solo"));
    Deck.SetLabel(QStringLiteral("[comma]"), QStringLiteral("\"a,b\"|c"));
    // Result and File differ where the name holds a sign: * asks for a header row and ? for tabs
    // between the columns. Both are dropped from the name on disk but stay in the text the call
    // returns.
    struct TSaveCase {
        QString Call;
        QString Result;
        QString File;
        QString Lines;
    };
    for (const TSaveCase& example : {
             TSaveCase{"SAVELABEL(data.csv, A, B)", "data.csv", "data.csv", "1,x\n2,y\n3,z\n"},
             TSaveCase{"SAVELABEL(head*.csv, A, [B])", "head*.csv", "head.csv", "A,[B]\n1,x\n2,y\n3,z\n"},
             TSaveCase{"SAVELABEL(tabs?.csv, A, B)", "tabs?.csv", "tabs.csv", "1\tx\n2\ty\n3\tz\n"},
             // A shorter column starts again from its first value (past the header).
             TSaveCase{"SAVELABEL(short.csv, A, two)", "short.csv", "short.csv", "1,p\n2,q\n3,p\n"},
             TSaveCase{"SAVELABEL(short*.csv, A, two)", "short*.csv", "short.csv", "A,two\n1,p\n2,q\n3,p\n"},
             TSaveCase{"SAVELABEL(one.csv, A, one)", "one.csv", "one.csv", "1,solo\n2,solo\n3,solo\n"},
             // A longer column adds rows built from the rows before, from the first one on.
             TSaveCase{"SAVELABEL(long.csv, two, A)", "long.csv", "long.csv", "p,1\nq,2\np,3\n"},
             TSaveCase{"SAVELABEL(long*.csv, two, A)", "long*.csv", "long.csv", "two,A\np,1\nq,2\np,3\n"},
             // An argument that names no label adds nothing; a value with the delimiter is quoted.
             TSaveCase{"SAVELABEL(sub/dir/c.csv, nolabel, comma, B)", "sub/dir/c.csv", "sub/dir/c.csv",
                       "\"a,b\",x\nc,y\n\"a,b\",z\n"},
         }) {
        EXPECT_EQ(EvaluateAlone(example.Call), example.Result) << example.Call.toStdString();
        EXPECT_TRUE(Engine.Valid()) << example.Call.toStdString();
        // The names short.csv and long.csv are written twice, and the second check finds only the
        // second call's lines, so a call replaces the file rather than adding to it. Headers
        // repeat the arguments as written, with [B] keeping its brackets.
        EXPECT_EQ(Saved(example.File), example.Lines) << example.Call.toStdString();
    }
    // Unlike most rejected calls here, this one gives an empty text and not its arguments.
    ExpectError("SAVELABEL(data.csv)", "", "Incorrect function  syntax <SAVELABEL(\"filename\", label1{, label2, …labelN})> : data.csv");
}

TEST_F(PdfAndFileLabelFunctionsTest, SaveLabelKeepsTheOldFileWhenItCannotWrite) {
    Deck.SetLabel(QStringLiteral("[A]"), QStringLiteral("1|2"));
    // The folder cannot be made where a file stands: nothing is written and the value is empty.
    WriteFile(PathOf(QStringLiteral("blocker")), "file");
    EXPECT_EQ(EvaluateAlone(QStringLiteral("SAVELABEL(blocker/data.csv, A)")), "");
    // A workbook needs the engine's writer: without it the failure is reported, not hidden.
    WriteFile(PathOf(QStringLiteral("kept.xlsx")), "old");
    EXPECT_EQ(EvaluateAlone(QStringLiteral("SAVELABEL(kept.xlsx, A)")), "");
    EXPECT_FALSE(Engine.Valid());
    // Stops the test before the first line is read from an empty list.
    ASSERT_EQ(NewLogLines().size(), 1);
    // Only the start is compared, as the reason that follows is not fixed by this test. The path
    // in the message is the full one, though the call gave a relative name.
    EXPECT_TRUE(NewLogLines()[0].startsWith(QStringLiteral("7: SAVELABEL <") + PathOf("kept.xlsx") + "> not saved: "))
        << NewLogLines()[0].toStdString();
    EXPECT_EQ(ReadAll(PathOf(QStringLiteral("kept.xlsx"))), "old");
}

}  // namespace
