// MERGEPDF and MODULEPDF on real PDF files, read back with qpdf and pdfinfo: the pages a merge
// takes and how it turns them, the fields a module adds with their names, values and places, a
// source that is no PDF, a target that cannot be replaced, and both jobs run by a script's build.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <vector>

#include "deck/TDeck.h"
#include "output/BuildServices.h"
#include "output/PdfJobs.h"
#include "platform/PdfFormFields.h"
#include "render/BuildTestDeck.h"
#include "support/ImageFileTools.h"
#include "support/RequiredTool.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::ImageTool;
using testing::RunImageTool;

constexpr int PageHeight = 300;

// A PDF whose pages have the given widths in points, so that each page is known by its width.
void WriteSourcePdf(const QString& fileName, const std::vector<int>& widths) {
    QPdfWriter writer(fileName);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    const auto sizeOf = [](int width) {
        return QPageSize(QSizeF(width, PageHeight), QPageSize::Point, QString(), QPageSize::ExactMatch);
    };
    writer.setPageSize(sizeOf(widths.front()));
    QPainter painter(&writer);
    for (std::size_t index = 0; index < widths.size(); ++index) {
        if (index > 0) {
            writer.setPageSize(sizeOf(widths[index]));
            writer.newPage();
        }
        painter.fillRect(QRect(0, 0, 100, 100), Qt::blue);
    }
}

// A PDF of the objects given (object n is objects[n - 1], catalog first), with a correct table of
// offsets, so that nothing but the nesting is wrong with it.
void WriteRawPdf(const QString& fileName, const std::vector<QByteArray>& objects) {
    QByteArray text = "%PDF-1.4\n";
    std::vector<qsizetype> offsets;
    for (std::size_t index = 0; index < objects.size(); ++index) {
        offsets.push_back(text.size());
        text += QByteArray::number(qulonglong(index + 1)) + " 0 obj\n" + objects[index] + "\nendobj\n";
    }
    const qsizetype table = text.size();
    text += "xref\n0 " + QByteArray::number(qulonglong(objects.size() + 1)) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets) text += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    text += "trailer\n<< /Size " + QByteArray::number(qulonglong(objects.size() + 1)) + " /Root 1 0 R >>\nstartxref\n" +
            QByteArray::number(table) + "\n%%EOF\n";
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray Ref(std::size_t number) { return QByteArray::number(qulonglong(number)) + " 0 R"; }

// One page under a page tree the given number of levels deep.
void WriteDeepPageTree(const QString& fileName, std::size_t levels) {
    std::vector<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>"};
    for (std::size_t level = 0; level < levels; ++level) {
        const std::size_t number = level + 2;
        const QByteArray parent = level == 0 ? QByteArray() : " /Parent " + Ref(number - 1);
        objects.push_back("<< /Type /Pages /Kids [" + Ref(number + 1) + "] /Count 1" + parent + " >>");
    }
    objects.push_back("<< /Type /Page /Parent " + Ref(levels + 1) + " /MediaBox [0 0 300 300] >>");
    WriteRawPdf(fileName, objects);
}

// One page whose resources lead through the given number of objects, each naming the next.
void WriteDeepResources(const QString& fileName, std::size_t levels) {
    std::vector<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Resources 4 0 R >>"};
    for (std::size_t level = 0; level < levels; ++level) objects.push_back("<< /Next " + Ref(level + 5) + " >>");
    objects.push_back("<< >>");
    WriteRawPdf(fileName, objects);
}

// One page as pdfinfo tells it: its width in points and its rotation in degrees.
struct TShownPage {
    int Width = 0;
    int Rotation = 0;
    bool operator==(const TShownPage&) const = default;
};

void PrintTo(const TShownPage& page, std::ostream* out) { *out << page.Width << '@' << page.Rotation; }

std::vector<TShownPage> PagesOf(const QString& fileName) {
    const testing::TToolReport report =
        RunImageTool(ImageTool(QStringLiteral("pdfinfo")), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                            QStringLiteral("1000"), fileName});
    std::vector<TShownPage> pages;
    static const QRegularExpression sizeLine(QStringLiteral("^Page\\s+(\\d+) size:\\s+([\\d.]+) x"));
    static const QRegularExpression rotationLine(QStringLiteral("^Page\\s+(\\d+) rot:\\s+(\\d+)"));
    for (const QString& line : report.Text.split(u'\n')) {
        if (const QRegularExpressionMatch size = sizeLine.match(line); size.hasMatch())
            pages.push_back({qRound(size.captured(2).toDouble()), 0});
        else if (const QRegularExpressionMatch turn = rotationLine.match(line); turn.hasMatch() && !pages.empty())
            pages.back().Rotation = turn.captured(2).toInt();
    }
    return pages;
}

QString QpdfCheck(const QString& fileName) {
    const testing::TToolReport report = RunImageTool(ImageTool(QStringLiteral("qpdf")), {QStringLiteral("--check"), fileName});
    return report.Ran && report.ExitCode == 0 ? QString() : report.Text;
}

// qpdf writes a text value as "u:" and the text, a name as it is.
QJsonArray FormFieldsOf(const QString& fileName) {
    const testing::TToolReport report = RunImageTool(
        ImageTool(QStringLiteral("qpdf")), {QStringLiteral("--json"), QStringLiteral("--json-key=acroform"), fileName});
    return QJsonDocument::fromJson(report.Text.toUtf8()).object()[QStringLiteral("acroform")][QStringLiteral("fields")].toArray();
}

class PdfJobsTest : public TBuildTestDeck {
protected:
    PdfJobsTest() {
        Deck.Document().WorkFolder = Folder.path() + u'/';
        WriteSourcePdf(Folder.filePath(QStringLiteral("a.pdf")), {101, 102, 103, 104, 105});
        WriteSourcePdf(Folder.filePath(QStringLiteral("b.pdf")), {201, 202, 203});
    }
    void SetUp() override {
        TAVOMIR_REQUIRE_PACKAGE(!ImageTool(QStringLiteral("qpdf")).isEmpty(), "qpdf", "qpdf");
        TAVOMIR_REQUIRE_PACKAGE(!ImageTool(QStringLiteral("pdfinfo")).isEmpty(), "pdfinfo", "poppler-utils");
    }
    QString InFolder(const char* name) const { return Folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir Folder;
};

TEST_F(PdfJobsTest, AMergeTakesTheRangesOfEachSourceInTurnAndTurnsThemByQuarters) {
    const struct {
        const char* Sources;
        const char* Ranges;
        const char* Rotations;
        std::vector<TShownPage> Expected;
    } cases[] = {
        // A single range repeats for every source.
        {"a.pdf|b.pdf", "1-2", "", {{101, 0}, {102, 0}, {201, 0}, {202, 0}}},
        {"a.pdf", "1-3|5", "0|90", {{101, 0}, {102, 0}, {103, 0}, {105, 90}}},
        {"a.pdf", "1|2|3|4|5", "44|46|180|270|315", {{101, 0}, {102, 90}, {103, 180}, {104, 270}, {105, 0}}},
        {"a.pdf", "2#3", "-90", {{102, 0}, {103, 0}, {104, 0}}},
        // No range takes every page; an open end runs to the last page; a page may come twice.
        {"a.pdf|b.pdf", "", "135", {{101, 180}, {102, 180}, {103, 180}, {104, 180}, {105, 180}, {201, 180}, {202, 180}, {203, 180}}},
        {"b.pdf", "2-|2|9", "", {{202, 0}, {203, 0}, {202, 0}}},
        {"a.pdf", "3-1", "", {{103, 0}, {102, 0}, {101, 0}}},
    };
    int number = 0;
    for (const auto& each : cases) {
        const QString result = InFolder("merged") + QString::number(++number) + QStringLiteral(".pdf");
        Deck.OutputTables().ClearPdfMerges();
        Deck.OutputTables().AddPdfMerge(result, QString::fromLatin1(each.Sources), QString::fromLatin1(each.Ranges),
                                        QString::fromLatin1(each.Rotations));
        EXPECT_EQ(MergePdfFiles(Deck, Log), 0) << LogText().toStdString();
        EXPECT_EQ(QpdfCheck(result), QString()) << each.Ranges;
        EXPECT_EQ(PagesOf(result), each.Expected) << each.Sources << " " << each.Ranges << " " << each.Rotations;
    }
    EXPECT_TRUE(Window.Messages.isEmpty());
}

TEST_F(PdfJobsTest, ASourceThatIsNoPdfIsReportedAndTheOtherPagesAreStillMerged) {
    QFile junk(InFolder("junk.pdf"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is no PDF\n");
    junk.close();
    Deck.OutputTables().AddPdfMerge(InFolder("merged.pdf"), QStringLiteral("junk.pdf|b.pdf|missing.pdf"),
                                    QStringLiteral("1"), QString());
    EXPECT_EQ(MergePdfFiles(Deck, Log), 1);
    EXPECT_EQ(PagesOf(InFolder("merged.pdf")), (std::vector<TShownPage>{{201, 0}}));
    EXPECT_TRUE(LogText().contains(QStringLiteral("Unable to read <") + InFolder("junk.pdf"))) << LogText().toStdString();
    EXPECT_TRUE(LogText().contains(QStringLiteral("Unable to read <") + InFolder("missing.pdf"))) << LogText().toStdString();
}

TEST_F(PdfJobsTest, AMergeWithoutPagesLeavesTheOldFile) {
    QFile old(InFolder("merged.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    Deck.OutputTables().AddPdfMerge(InFolder("merged.pdf"), QStringLiteral("b.pdf|missing.pdf"), QStringLiteral("7"), QString());
    EXPECT_EQ(MergePdfFiles(Deck, Log), 1);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
    EXPECT_TRUE(LogText().contains(QStringLiteral("...<") + InFolder("merged.pdf") + QStringLiteral("> not saved: no pages to merge")))
        << LogText().toStdString();
}

TEST_F(PdfJobsTest, ATargetThatCannotBeReplacedIsToldAndTheNextJobStillRuns) {
    ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("taken.pdf")));
    Deck.OutputTables().AddPdfMerge(InFolder("taken.pdf"), QStringLiteral("a.pdf"), QStringLiteral("1"), QString());
    Deck.OutputTables().AddPdfMerge(InFolder("next.pdf"), QStringLiteral("a.pdf"), QStringLiteral("2"), QString());
    EXPECT_EQ(MergePdfFiles(Deck, Log, Roles), 1);
    EXPECT_EQ(Window.Messages,
              QStringList{QStringLiteral("Unable to create <") + InFolder("taken.pdf") +
                          QStringLiteral(">\nPlease check if the file is already open in your PDF Viewer")});
    EXPECT_TRUE(QFileInfo(InFolder("taken.pdf")).isDir());
    EXPECT_EQ(PagesOf(InFolder("next.pdf")), (std::vector<TShownPage>{{102, 0}}));
}

TModulePDF Field(const char* result, const char* source, int page, double x, double y) {
    TModulePDF field;
    field.ResultFile = QString::fromLatin1(result);
    field.SourceFile = QString::fromLatin1(source);
    field.Page = page;
    field.X = x;
    field.Y = y;
    field.Width = 96;  // one inch
    field.Height = 24;
    field.FontName = QStringLiteral("Arial");
    field.FontSize = 10;
    field.BackgroundColor = 0xFFFFFF;
    field.Alignment = QStringLiteral("LEFT");
    return field;
}

TEST_F(PdfJobsTest, ModuleFieldsAreNumberedPerResultAndSourceAndSitWhereTheLinesPutThem) {
    TModulePDF name = Field("form.pdf", "a.pdf", 2, 96, 48);
    name.DefaultText = QStringLiteral("Élise (ready)");
    name.BackgroundColor = 0x0000FF;  // red
    TModulePDF tick = Field("form.pdf", "a.pdf", 9, 0, 0);  // past the last page: on the last one
    tick.Type = 1;
    tick.DefaultText = QStringLiteral("X");
    TModulePDF other = Field("other.pdf", "b.pdf", 1, 0, 0);
    other.Transparent = true;
    other.Multiline = true;
    other.Alignment = QStringLiteral("RIGHT");
    Deck.Jobs().AddPdfModule(name);
    Deck.Jobs().AddPdfModule(other);
    Deck.Jobs().AddPdfModule(tick);
    Deck.Jobs().AddPdfModule(Field("lost.pdf", "missing.pdf", 1, 0, 0));
    EXPECT_EQ(AddPdfModuleFields(Deck, Log), 0) << LogText().toStdString();
    EXPECT_FALSE(QFile::exists(InFolder("lost.pdf")));
    for (const char* written : {"form.pdf", "other.pdf"}) EXPECT_EQ(QpdfCheck(InFolder(written)), QString()) << written;
    EXPECT_EQ(PagesOf(InFolder("form.pdf")).size(), 5u);

    const QJsonArray fields = FormFieldsOf(InFolder("form.pdf"));
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0][QStringLiteral("fullname")].toString(), QStringLiteral("field1"));
    EXPECT_EQ(fields[0][QStringLiteral("fieldtype")].toString(), QStringLiteral("/Tx"));
    EXPECT_EQ(fields[0][QStringLiteral("pageposfrom1")].toInt(), 2);
    EXPECT_EQ(fields[0][QStringLiteral("value")].toString(), QStringLiteral("u:Élise (ready)"));
    EXPECT_EQ(fields[1][QStringLiteral("fullname")].toString(), QStringLiteral("field2"));
    EXPECT_TRUE(fields[1][QStringLiteral("ischeckbox")].toBool());
    EXPECT_EQ(fields[1][QStringLiteral("pageposfrom1")].toInt(), 5);
    EXPECT_EQ(fields[1][QStringLiteral("value")].toString(), QStringLiteral("/Yes"));
    const QJsonArray others = FormFieldsOf(InFolder("other.pdf"));
    ASSERT_EQ(others.size(), 1);
    EXPECT_EQ(others[0][QStringLiteral("fullname")].toString(), QStringLiteral("field1"));
    EXPECT_EQ(others[0][QStringLiteral("quadding")].toInt(), 2);
    EXPECT_EQ(others[0][QStringLiteral("fieldflags")].toInt(), 4096);

    // Read back as the "PDF module as script" reads fields: one inch in and half an inch down.
    const std::vector<TPdfFormField> read = ReadPdfFormFields(InFolder("form.pdf"));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_NEAR(std::min(read[0].Corner1.x(), read[0].Corner2.x()), 96, 0.01);
    EXPECT_NEAR(std::min(read[0].Corner1.y(), read[0].Corner2.y()), 48, 0.01);
    EXPECT_NEAR(std::max(read[0].Corner1.y(), read[0].Corner2.y()), 72, 0.01);
    EXPECT_EQ(read[0].FontSize, 10);
}

// A source nested as deep as the bound allows is merged and one level deeper is refused, whether
// the depth lies in its page tree or in a page's resources.
TEST_F(PdfJobsTest, ASourceNestedToTheBoundIsMergedAndOneLevelMoreIsRefused) {
    const struct {
        const char* Name;
        void (*Write)(const QString&, std::size_t);
        std::size_t Levels;
        bool Merged;
    } cases[] = {
        {"tree998.pdf", WriteDeepPageTree, 998, true},
        {"tree999.pdf", WriteDeepPageTree, 999, false},
        {"resources998.pdf", WriteDeepResources, 998, true},
        {"resources999.pdf", WriteDeepResources, 999, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        const QString source = InFolder(test.Name);
        test.Write(source, test.Levels);
        View.Lines.clear();
        QFile::remove(InFolder("merged.pdf"));
        Deck.OutputTables().ClearPdfMerges();
        Deck.OutputTables().AddPdfMerge(InFolder("merged.pdf"), QString::fromLatin1(test.Name) + QStringLiteral("|b.pdf"),
                                        QString(), QString());
        EXPECT_EQ(MergePdfFiles(Deck, Log), test.Merged ? 0 : 1) << LogText().toStdString();
        EXPECT_EQ(LogText().contains(QStringLiteral("nest more than 1000 levels deep")), !test.Merged)
            << LogText().toStdString();
        EXPECT_EQ(PagesOf(InFolder("merged.pdf")).size(), test.Merged ? 4u : 3u);
    }
}

// A source nested far deeper than any real document (a crafted file) is refused with its name
// before a walk over its objects could overflow the stack; the other sources are still merged, and
// neither the fields of a module nor a reading of its fields comes from it.
TEST_F(PdfJobsTest, ASourceNestedThousandsOfLevelsDeepIsRefusedByName) {
    WriteDeepPageTree(InFolder("tree.pdf"), 20000);
    WriteDeepResources(InFolder("resources.pdf"), 20000);
    WriteDeepPageTree(InFolder("shallow.pdf"), 20);
    for (const char* deep : {"tree.pdf", "resources.pdf"}) {
        SCOPED_TRACE(deep);
        View.Lines.clear();
        Deck.OutputTables().ClearPdfMerges();
        Deck.OutputTables().AddPdfMerge(InFolder("merged.pdf"), QString::fromLatin1(deep) + QStringLiteral("|b.pdf|shallow.pdf"),
                                        QString(), QString());
        EXPECT_EQ(MergePdfFiles(Deck, Log), 1);
        EXPECT_TRUE(LogText().contains(QStringLiteral("Unable to read <%1>: its objects nest more than 1000 levels deep")
                                           .arg(InFolder(deep))))
            << LogText().toStdString();
        EXPECT_EQ(PagesOf(InFolder("merged.pdf")).size(), 4u);
        EXPECT_TRUE(ReadPdfFormFields(InFolder(deep)).empty());
        Deck.Jobs().ClearPdfModules();
        Deck.Jobs().AddPdfModule(Field("form.pdf", deep, 1, 0, 0));
        EXPECT_EQ(AddPdfModuleFields(Deck, Log), 1);
        EXPECT_FALSE(QFile::exists(InFolder("form.pdf")));
        EXPECT_TRUE(LogText().contains(QStringLiteral("nest more than 1000 levels deep"))) << LogText().toStdString();
    }
}

// The result of a merge or a module is never written over the script, over a file the run read or
// over one of its own sources: the file stays and the log names both.
TEST_F(PdfJobsTest, AResultNeverReplacesTheScriptOrItsOwnSource) {
    const QString script = InFolder("s.tvm");
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("CARDS=1\n");
    }
    Deck.SetFileName(script);
    const auto bytesOf = [](const QString& fileName) {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray scriptBefore = bytesOf(script);
    const QByteArray sourceBefore = bytesOf(InFolder("a.pdf"));
    Deck.OutputTables().AddPdfMerge(script, QStringLiteral("a.pdf"), QString(), QString());
    Deck.OutputTables().AddPdfMerge(InFolder("a.pdf"), QStringLiteral("b.pdf|a.pdf"), QString(), QString());
    EXPECT_EQ(MergePdfFiles(Deck, Log), 2);
    Deck.Jobs().AddPdfModule(Field("a.pdf", "a.pdf", 1, 0, 0));
    EXPECT_EQ(AddPdfModuleFields(Deck, Log), 1);
    EXPECT_EQ(bytesOf(script), scriptBefore);
    EXPECT_EQ(bytesOf(InFolder("a.pdf")), sourceBefore);
    for (const QString& message :
         {QStringLiteral("...<%1> not saved: Unable to write to %1: it is <%1>, which the run reads").arg(script),
          QStringLiteral("...<%1> not saved: Unable to write to %1: it is <%1>, which the run reads").arg(InFolder("a.pdf"))})
        EXPECT_TRUE(LogText().contains(message)) << message.toStdString() << "\n" << LogText().toStdString();
    EXPECT_EQ(LogText().count(QStringLiteral("which the run reads")), 3) << LogText().toStdString();
}

// Whichever of its sources or of the run's files the result names, however the name is written,
// the file keeps its bytes, the job counts as not written and the log says which file the run
// reads; the run's other jobs still write their results.
TEST_F(PdfJobsTest, NoSourceAndNoFileTheRunReadIsReplacedByAResult) {
    WriteSourcePdf(InFolder("c.pdf"), {301});
    WriteSourcePdf(InFolder("picture.pdf"), {401});
    const QString script = testing::WriteFile(InFolder("s.tvm"), "CARDS=1\n");
    Deck.SetFileName(script);
    Deck.AddUsedFile(InFolder("picture.pdf"), QStringLiteral("LOADPDF"), 3);
    ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("sub")));
    const auto bytesOf = [](const QString& fileName) {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const struct {
        const char* Result;
        const char* Sources;  // of a merge; empty: a module on the source the result names
        const char* Kept;     // the file that must keep its bytes
    } cases[] = {
        {"a.pdf", "a.pdf|b.pdf|c.pdf", "a.pdf"},
        {"b.pdf", "a.pdf|b.pdf|c.pdf", "b.pdf"},
        {"c.pdf", "a.pdf|b.pdf|c.pdf", "c.pdf"},
        {"a.pdf", "a.pdf", "a.pdf"},
        {"./a.pdf", "b.pdf|a.pdf", "a.pdf"},
        {"sub/../b.pdf", "b.pdf", "b.pdf"},
        {"s.tvm", "a.pdf|b.pdf", "s.tvm"},
        {"picture.pdf", "a.pdf", "picture.pdf"},
        {"./b.pdf", "", "b.pdf"},
        {"s.tvm", "", "s.tvm"},
        {"picture.pdf", "", "picture.pdf"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.Result) + " from " + (*test.Sources ? test.Sources : "a module"));
        const QString kept = InFolder(test.Kept);
        const QByteArray before = bytesOf(kept);
        ASSERT_FALSE(before.isEmpty());
        View.Lines.clear();
        Deck.OutputTables().ClearPdfMerges();
        Deck.Jobs().ClearPdfModules();
        const QString result = QString::fromLatin1(test.Result);
        if (*test.Sources) {
            Deck.OutputTables().AddPdfMerge(result, QString::fromLatin1(test.Sources), QString(), QString());
            Deck.OutputTables().AddPdfMerge(InFolder("other.pdf"), QStringLiteral("b.pdf"), QString(), QString());
            EXPECT_EQ(MergePdfFiles(Deck, Log), 1);
        } else {
            Deck.Jobs().AddPdfModule(Field(test.Result, test.Result, 1, 0, 0));
            Deck.Jobs().AddPdfModule(Field("other.pdf", "b.pdf", 1, 0, 0));
            EXPECT_EQ(AddPdfModuleFields(Deck, Log), 1);
        }
        EXPECT_EQ(bytesOf(kept), before);
        EXPECT_TRUE(LogText().contains(QStringLiteral("which the run reads"))) << LogText().toStdString();
        EXPECT_TRUE(QFile::exists(InFolder("other.pdf")));
        ASSERT_TRUE(QFile::remove(InFolder("other.pdf")));
    }
}

// A viewer that only shows the page draws the field from our appearance: its red background, and
// its text at the left.
TEST_F(PdfJobsTest, AModuleFieldShowsItsBackgroundAndTextInARenderedPage) {
    const QString pdftoppm = ImageTool(QStringLiteral("pdftoppm"));
    TAVOMIR_REQUIRE_PACKAGE(!pdftoppm.isEmpty(), "pdftoppm", "poppler-utils");
    TModulePDF name = Field("form.pdf", "a.pdf", 2, 24, 48);
    name.DefaultText = QStringLiteral("Ready");
    name.BackgroundColor = 0x0000FF;
    Deck.Jobs().AddPdfModule(name);
    ASSERT_EQ(AddPdfModuleFields(Deck, Log), 0) << LogText().toStdString();
    const QString picture = InFolder("page");
    RunImageTool(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                            QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"), QStringLiteral("-singlefile"),
                            InFolder("form.pdf"), picture});
    const QImage page(picture + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // The field runs from 18 to 90 points across the 102 of the page and from 36 to 54 down.
    ASSERT_EQ(page.width(), 102);
    EXPECT_EQ(QColor(page.pixel(85, 45)), QColor(Qt::red));
    EXPECT_EQ(QColor(page.pixel(96, 45)), QColor(Qt::white));
    int dark = 0;
    for (int x = 20; x < 56; ++x)
        for (int y = 38; y < 53; ++y) dark += qGray(page.pixel(x, y)) < 60 ? 1 : 0;
    EXPECT_GT(dark, 20);
}

TEST_F(PdfJobsTest, AScriptsBuildRunsBothJobsAfterItsCards) {
    RegisterBuildServices(Executors, Steps, Log);
    Engine.ValidateDeck(Deck, QStringLiteral("CARDS=1\nCARDSIZE=2,3\nDPI=30\n"
                                             "MERGEPDF=merged.pdf,\"a.pdf|b.pdf\",\"5|1-2\",\"90|0\"\n"
                                             "MODULEPDF=form.pdf,b.pdf,1,1,1,2,1,hello\n"
                                             "MODULEPDF=form.pdf,b.pdf,1,1,2,2,1,world\n"), Roles);
    ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
    TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
    EXPECT_EQ(PagesOf(InFolder("merged.pdf")), (std::vector<TShownPage>{{105, 90}, {201, 0}, {202, 0}}))
        << LogText().toStdString();
    const QJsonArray fields = FormFieldsOf(InFolder("form.pdf"));
    ASSERT_EQ(fields.size(), 2) << LogText().toStdString();
    EXPECT_EQ(fields[0][QStringLiteral("fullname")].toString(), QStringLiteral("field1"));
    EXPECT_EQ(fields[0][QStringLiteral("value")].toString(), QStringLiteral("u:hello"));
    EXPECT_EQ(fields[1][QStringLiteral("fullname")].toString(), QStringLiteral("field2"));
    EXPECT_EQ(QpdfCheck(InFolder("form.pdf")), QString());
}

}  // namespace
}  // namespace tavomir
