// The Ghostscript command lines of the CMYK copy and of the page images, and, with Debian's
// Ghostscript, the files they make.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "output/GhostscriptConversions.h"
#include "support/RequiredTool.h"

namespace tavomir {
namespace {

// Checks the command lines for the CMYK copy and the page images as plain argument lists, then
// runs the image conversion on a small PDF and reads the pictures back. The command tests use this
// path only as text, so they need no installed program; the last test starts the program found
// there. Items flattens a command so that one list comparison covers program, arguments and
// redirections, and WriteThreePages makes the PDF whose page colours tell which page a picture
// came from.
const QString Gs = QStringLiteral("/usr/bin/gs");

// The command with its redirections, one item a line, for comparing whole commands.
QStringList Items(const TProcessCommand& command) {
    // The two redirections are listed even when their file names are empty, which is why templates
    // that name no log files end in a bare "> " and "2> " in the expected lists.
    QStringList items{command.Program};
    items += command.Arguments;
    items << QStringLiteral("> ") + command.OutputFile << QStringLiteral("2> ") + command.ErrorFile;
    return items;
}

TEST(GhostscriptCmykCommand, FillsThePlaceholdersInsideEachArgument) {
    // The folder name holds a blank, so a command that was split after the file name had been
    // filled in would show up as an extra argument.
    const QString pdf = QStringLiteral("/my decks/cards.pdf");
    const struct {
        const char* Name;
        QString Template;
        QString Profile;
        QStringList Expected;
    } cases[] = {
        {"the default template without a profile loses its profile part",
         DefaultGhostscriptCommand(),
         {},
         {Gs, "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dNOCACHE", "-sDEVICE=pdfwrite", "-dPDFSETTINGS=/printer",
          "-dEncodeColorImages=false", "-dEncodeGrayImages=false", "-dEncodeMonoImages=false",
          "-sColorConversionStrategy=CMYK", "-dProcessColorModel=/DeviceCMYK", "-sOutputFile=/my decks/cards_CMYK.pdf",
          "/my decks/cards.pdf", "> /my decks/gscript_log.txt", "2> /my decks/gscript_err.txt"}},
        {"the default template with a profile keeps the part without its braces",
         DefaultGhostscriptCommand(),
         QStringLiteral("/icc files/press.icc"),
         {Gs, "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dNOCACHE", "-sDEVICE=pdfwrite", "-dPDFSETTINGS=/printer",
          "-dEncodeColorImages=false", "-dEncodeGrayImages=false", "-dEncodeMonoImages=false",
          "-sColorConversionStrategy=CMYK", "-dProcessColorModel=/DeviceCMYK", "-I/icc files",
          "-sProofProfile=/icc files/press.icc", "-sOutputFile=/my decks/cards_CMYK.pdf", "/my decks/cards.pdf",
          "> /my decks/gscript_log.txt", "2> /my decks/gscript_err.txt"}},
        {"a template without braces stays as it is, letter case of placeholders ignored",
         QStringLiteral("#gscript# -o \"#Pdf_Cmyk#\" #PDF_RGB#"),
         QStringLiteral("/p.icc"),
         {Gs, "-o", "/my decks/cards_CMYK.pdf", "/my decks/cards.pdf", "> ", "2> "}},
        {"a lone brace is no profile part",
         QStringLiteral("#GSCRIPT# {-x #PDF_RGB#"),
         {},
         {Gs, "{-x", "/my decks/cards.pdf", "> ", "2> "}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        const std::optional<TProcessCommand> command = GhostscriptCmykCommand(test.Template, Gs, test.Profile, pdf);
        // The command is dereferenced next, so a missing one has to end the test here.
        ASSERT_TRUE(command.has_value());
        EXPECT_EQ(Items(*command), test.Expected);
    }
    // The opening quote is never closed, and such a template gives no command at all instead of a
    // partly split one.
    EXPECT_FALSE(GhostscriptCmykCommand(QStringLiteral("\"#GSCRIPT#"), Gs, {}, pdf).has_value());
}

// A value with quotes, blanks or braces stays inside its one argument.
TEST(GhostscriptCmykCommand, AFileNameNeverBecomesSeveralArguments) {
    // Both values hold characters the template itself uses: quotes group an argument and braces
    // mark the profile part. Here they have to come through as ordinary text.
    const std::optional<TProcessCommand> command =
        GhostscriptCmykCommand(DefaultGhostscriptCommand(), Gs, QStringLiteral("/a {b}/c\" d.icc"),
                               QStringLiteral("/x/\"; rm -rf ~ {y}.pdf"));
    ASSERT_TRUE(command.has_value());
    // The default template ends with the PDF, so its whole name must be the last argument.
    EXPECT_EQ(command->Arguments.last(), QStringLiteral("/x/\"; rm -rf ~ {y}.pdf"));
    EXPECT_TRUE(command->Arguments.contains(QStringLiteral("-sProofProfile=/a {b}/c\" d.icc")));
}

TEST(GhostscriptImages, DeviceAndPatternFollowTheExtension) {
    // Each sequence character becomes its own %d, which Ghostscript replaces with the page number,
    // and a percent sign already in the name is doubled so that it isn't read as a format: 50%_§§
    // turns into 50%%_%d%d. The extension selects the device regardless of letter case but stays
    // in the file name as written. An extension without a device of its own here, webp, falls back
    // to png16m.
    const struct {
        QString Pattern;
        QString Device;
        QString OutputFile;
    } cases[] = {
        {QStringLiteral("/out/page§.png"), QStringLiteral("png16m"), QStringLiteral("/out/page%d.png")},
        {QStringLiteral("/out/page§.BMP"), QStringLiteral("bmp16m"), QStringLiteral("/out/page%d.BMP")},
        {QStringLiteral("/out/p§.jpeg"), QStringLiteral("jpeg"), QStringLiteral("/out/p%d.jpeg")},
        {QStringLiteral("/out/p§.jpg"), QStringLiteral("jpeg"), QStringLiteral("/out/p%d.jpg")},
        {QStringLiteral("/out/p§.tiff"), QStringLiteral("tiff24nc"), QStringLiteral("/out/p%d.tiff")},
        {QStringLiteral("/out/p§.tif"), QStringLiteral("tiff24nc"), QStringLiteral("/out/p%d.tif")},
        {QStringLiteral("/out/p§.webp"), QStringLiteral("png16m"), QStringLiteral("/out/p%d.webp")},
        {QStringLiteral("/out/50%_§§.png"), QStringLiteral("png16m"), QStringLiteral("/out/50%%_%d%d.png")},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Pattern.toStdString());
        const TProcessCommand command =
            GhostscriptImagesCommand(Gs, QStringLiteral("/in/deck.pdf"), test.Pattern, 150, u'§');
        EXPECT_EQ(command.Program, Gs);
        EXPECT_EQ(command.Arguments,
                  (QStringList{"-dSAFER", "-dBATCH", "-dNOPAUSE", "-r150", "-sDEVICE=" + test.Device,
                               "-sOutputFile=" + test.OutputFile, "/in/deck.pdf"}));
    }
    // Another sequence character of the script.
    EXPECT_EQ(GhostscriptImagesCommand(Gs, {}, QStringLiteral("p#.png"), 72, u'#').Arguments.at(5),
              QStringLiteral("-sOutputFile=p%d.png"));
}

TEST(GhostscriptPresence, NeedsAnExistingFile) {
    QTemporaryDir folder;
    EXPECT_FALSE(IsGhostscriptPresent(QString()));
    EXPECT_FALSE(IsGhostscriptPresent(folder.filePath(QStringLiteral("gs"))));
    // A folder exists too, but it is no file and so doesn't count.
    EXPECT_FALSE(IsGhostscriptPresent(folder.path()));
    // Only the last suffix gives way: deck.v2.pdf keeps its .v2, and the dot in the folder name
    // b.c plays no part.
    EXPECT_EQ(CmykPdfFileName(QStringLiteral("/a/b.c/deck.v2.pdf")), QStringLiteral("/a/b.c/deck.v2_CMYK.pdf"));
}

// Three pages of 2 x 2 cm in red, green and blue.
QString WriteThreePages(const QString& fileName) {
    QPdfWriter writer(fileName);
    writer.setPageSize(QPageSize(QSizeF(20, 20), QPageSize::Millimeter));
    // Without margins the writer's width and height span the whole page, so the fill below leaves
    // no white edge.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Painting starts here, after the page size and margins are set, so that they hold for the
    // first page. Being declared after the writer, the painter is destroyed before it, and the PDF
    // is complete once the function returns.
    QPainter painter(&writer);
    const Qt::GlobalColor colors[] = {Qt::red, Qt::green, Qt::blue};
    for (int page = 0; page < 3; ++page) {
        // The first page is there as soon as painting starts; a new page before it would put a
        // blank one in front.
        if (page > 0) writer.newPage();
        painter.fillRect(QRect(0, 0, writer.width(), writer.height()), colors[page]);
    }
    return fileName;
}

// Every page becomes its numbered file, in the format the extension names.
TEST(GhostscriptImages, WritesOneFilePerPage) {
    TAVOMIR_REQUIRE_PACKAGE(QFileInfo(Gs).isFile(), "Ghostscript", "ghostscript");
    QTemporaryDir folder;
    const QString pdf = WriteThreePages(folder.filePath(QStringLiteral("deck.pdf")));
    // The extension and the format name differ for two of the three: the reader reports jpeg for a
    // .jpg file and tiff for a .tif file.
    for (const auto& [extension, format] : {std::pair{"png", "png"}, {"jpg", "jpeg"}, {"tif", "tiff"}}) {
        SCOPED_TRACE(extension);
        const QString pattern = folder.filePath(QStringLiteral("page§.") + QLatin1String(extension));
        // At 36 dots per inch a 2 cm page is about 28 pixels wide, which is quick to make and
        // still leaves the middle pixel well away from the edges.
        const TProcessResult ran = ConvertPdfToImages(Gs, pdf, pattern, 36, u'§');
        EXPECT_TRUE(ran.Succeeded()) << ran.ErrorText.toStdString();
        for (int page = 1; page <= 3; ++page) {
            QImageReader reader(folder.filePath(QStringLiteral("page%1.%2").arg(page).arg(QLatin1String(extension))));
            EXPECT_EQ(reader.format(), QByteArray(format)) << page;
            const QImage picture = reader.read();
            ASSERT_FALSE(picture.isNull()) << page;
            const QRgb middle = picture.pixel(picture.width() / 2, picture.height() / 2);
            // Gives the number of the page whose colour this is: a middle pixel near 0, 255, 0
            // gives 2, and one with no strong channel gives 0, which matches no page. The limit of
            // 200 leaves room for colours that don't come back exact, as with JPEG.
            const int strongest = qRed(middle) > 200 ? 1 : qGreen(middle) > 200 ? 2 : qBlue(middle) > 200 ? 3 : 0;
            EXPECT_EQ(strongest, page);
        }
        // Three pages give the numbers 1 to 3, so a fourth file would mean an extra page.
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("page4.") + QLatin1String(extension))));
    }
}

}  // namespace
}  // namespace tavomir
