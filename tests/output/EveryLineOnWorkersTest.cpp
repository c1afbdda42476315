// Every directive of the vocabulary and every label function, each in a small deck whose line
// differs from card to card, leaves the same files drawn by four workers as drawn by one: every
// file in the script's folder and in the output folder, byte for byte (PDF stamps and zip dates
// aside), the log (timings aside) and the stored cards. The lines are made from the vocabulary's
// tables, so a directive or function added later is tested without a new case; the few whose
// made line cannot validate have a line of their own below, and a name with neither fails.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "BuiltDeckOutcome.h"
#include "support/TestFiles.h"
#include "support/TestSettingsModule.h"
#include "vocabulary/Vocabulary.h"
#include "support/PngTestPictures.h"

// The program without its windows, which the child copies run (see tests/CMakeLists.txt).
#ifndef TAVOMIR_BATCH_EXECUTABLE
#define TAVOMIR_BATCH_EXECUTABLE ""
#endif

namespace tavomir {
namespace {

// Every deck: four cards of 3 x 4 cm at 100 DPI, a seed (random draws come out the same on every
// run), three sequences that give each card a text, a colour and a number of its own, and a ground that
// differs from card to card; the case's lines follow.
const char* const DeckStart =
    "CARDSIZE=3,4\n"
    "DPI=100\n"
    "CARDS=4\n"
    "SEED=4242\n"
    "[NAME]=Ash|Brook|Cinder|Dew\n"
    "[COLOR]=#8B5A2B|#4F81BD|#E46C0A|#5F497A\n"
    "[NUM]=1|2|3|4\n"
    "RECTANGLE=1-4,0,0,3,4,#000000,[COLOR]\n";

// --- Lines made from the tables -------------------------------------------------------------

// Values for the parameter descriptors whose default is empty, or names a file or thing the
// fixture folder does not hold; every other descriptor gives its defaults.
struct TDescriptorValue {
    int Template;
    const char* Values;  // one value per value of the descriptor, separated by ","
};

const TDescriptorValue DescriptorValues[] = {
    {306, "1-4"},        // "range"
    {300, "1-4"},        // destination range
    {301, "1-4"},        // source range
    {302, "1-4"},        // back range
    {305, "1-4"},        // page range
    {72, "written.txt"},  // "filename"
    {71, "NAME"},        // "field"
    {74, "pictures"},    // "folder"
    {75, "child.tvm"},   // "source" script
    {137, "page.html"},  // "html file"
    {143, "red.png"},    // "image file"
    {147, "A"},          // keys
    {291, "2"},          // repetition
    {307, "text.rtf"},   // "rtf file"
    {40, "#404040"},     // shadow colour
    {41, "#404040"},     // outline colour
    {42, "#FFFF00"},     // highlight colour
    {43, "#FFFFFF"},     // transparent colour
    {44, "#000000"},     // font colour
    {45, "#FFFFFF"},     // back colour
    {373, "Ash"},        // "from"
    {374, "Ash tree"},   // "to"
};

std::optional<QStringList> DescriptorTestValues(int templateNumber) {
    for (const TDescriptorValue& value : DescriptorValues)
        if (value.Template == templateNumber) return QString::fromUtf8(value.Values).split(u',');
    return std::nullopt;
}

QStringList SlotValues(int templateNumber) {
    if (const std::optional<QStringList> values = DescriptorTestValues(templateNumber)) return *values;
    const TParaDefault& descriptor = ParaDefault(templateNumber);
    QStringList values;
    for (int value = 0; value < descriptor.ValueCount; ++value)
        values.append(QString::fromUtf16(descriptor.Defaults[std::size_t(value)]));
    return values;
}

bool IsRangeTemplate(int templateNumber) { return templateNumber == 306; }

// What a slot takes to differ from card to card: colours take the colours, texts the names, and
// single numbers the card's number in an expression; empty for a slot that keeps its value.
QString CardValueOf(int templateNumber) {
    const TParaDefault& descriptor = ParaDefault(templateNumber);
    if (descriptor.ValueCount != 1) return {};
    const QString first = QString::fromUtf16(descriptor.Defaults[0]);
    if (first.startsWith(u'#')) return QStringLiteral("[COLOR]");
    if (templateNumber == 400 || templateNumber == 328 || templateNumber == 344) return QStringLiteral("[NAME]");
    if (descriptor.Kind == 1 && first == u"0") return QStringLiteral("{\u00A7}");
    return {};
}

// A directive's line: its mandatory slots (and the optional ones up to a count it accepts), the
// first slot that can take a card's own value taking it, when the line has a card range. Slots
// are added past the mandatory ones to reach such a slot while the count stays accepted.
QString MadeDirectiveLine(int number) {
    const TKeyword& keyword = Keyword(number);
    const QString name = QString::fromUtf16(keyword.Name);
    int slotCount = 0;
    while (slotCount < KeywordSlotCount && keyword.Templates[std::size_t(slotCount)] != 0) ++slotCount;
    const bool acceptsAny = QStringView(keyword.AcceptedCounts).isEmpty();
    const auto lineOf = [&](int usedSlots, int variedSlot) {
        QStringList values;
        for (int slot = 0; slot < usedSlots; ++slot) {
            const int templateNumber = keyword.Templates[std::size_t(slot)];
            QStringList slotValues = SlotValues(templateNumber);
            if (slot == variedSlot) slotValues = {CardValueOf(templateNumber)};
            values.append(slotValues);
        }
        return std::make_pair(values, values.isEmpty() ? name : QString(name + u'=' + values.join(u',')));
    };
    const auto accepted = [&](const QStringList& values) { return acceptsAny || AcceptsParameterCount(number, values.size()); };
    const bool ranged = slotCount > 0 && IsRangeTemplate(keyword.Templates[0]);
    int usedSlots = std::min(keyword.MandatoryCount, slotCount);
    while (usedSlots < slotCount && !accepted(lineOf(usedSlots, -1).first)) ++usedSlots;
    if (ranged) {
        for (int varied = 1; varied < slotCount; ++varied) {
            if (CardValueOf(keyword.Templates[std::size_t(varied)]).isEmpty()) continue;
            const int withVaried = std::max(usedSlots, varied + 1);
            for (int tried = withVaried; tried <= slotCount; ++tried)
                if (accepted(lineOf(tried, varied).first)) return lineOf(tried, varied).second;
        }
    }
    return lineOf(usedSlots, -1).second;
}

// Test values of the label functions' mandatory arguments, by their names in the syntax table.
struct TArgumentValue {
    const char* Caption;
    const char* Value;
};

const TArgumentValue ArgumentValues[] = {
    {"start", "1"},           {"end", "4"},
    {"string", "[NAME]"},     {"sequence", "[NAME]"},
    {"sequence1", "[NAME]"},  {"sequence2", "x|y|z|w"},
    {"param1", "[NAME]"},     {"param2", "!"},
    {"repeat1", "1"},         {"repeat2", "2"},
    {"red", "[NUM]0"},        {"green", "40"},
    {"blue", "200"},          {"number", "2"},
    {"numseq", "2"},          {"filename", "words.txt"},
    {"filter1", "A*"},        {"filter2", "*r*"},
    {"gradient", "#FF0000#0000FF"},
    {"substring", "r"},       {"value", "[NUM]"},
    {"list", "1|2|3|4"},      {"range", "1-4"},
    {"range1", "1-4"},        {"range2", "2-3"},
    {"num1", "2"},            {"num2", "1"},
    {"position", "2"},        {"offset", "1"},
    {"from", "A"},            {"to", "a"},
    {"label1", "[NAME]"},     {"header", "<"},
    {"footer", ">"},          {"body", "+"},
    {"separator", "r"},       {"variable", "HOME"},
    {"path", "pictures"},     {"extension", "png"},
    {"key", "A"},             {"frame", "BOX"},
    {"pdf_result", "merged.pdf"},
    {"pdf_source", "source.pdf"},
    {"pdf_file", "source.pdf"},
    {"page", "1"},            {"pos x", "0"},
    {"pos y", "0"},           {"width", "1"},
    {"height", "1"},          {"direction", "RIGHT"},
    {"flag", "S"},            {"filename1", "cards.csv"},
    {"value1", "[NUM]"},      {"condition", ">"},
    {"value2", "2"},          {"sequence true", "big"},
    {"sequence key", "Ash|Dew"},
    {"sequence value", "tree|drop"},
    {"code", "acorn"},        {"script", "child.tvm"},
    {"param3", "3"},          {"param4", "4"},
    {"param5", "5"},
};

// The arguments before the first "{" of the syntax, up to the "…" that stands for more.
QStringList MandatoryArguments(const QString& syntax) {
    const qsizetype open = syntax.indexOf(u'(');
    const qsizetype close = syntax.lastIndexOf(u')');
    QString inside = syntax.mid(open + 1, close - open - 1);
    inside = inside.left(inside.indexOf(u'{') < 0 ? inside.size() : inside.indexOf(u'{'));
    QStringList arguments;
    for (QString argument : inside.split(u',', Qt::SkipEmptyParts)) {
        argument = argument.trimmed();
        if (argument.startsWith(u'\u2026')) break;
        if (!argument.isEmpty()) arguments.append(argument.remove(u'"'));
    }
    return arguments;
}

std::optional<QString> ArgumentValue(const QString& caption) {
    // "flags ABC" asks for flags of those letters: the first one.
    if (caption.startsWith(QStringLiteral("flags "))) return caption.mid(6, 1);
    for (const TArgumentValue& value : ArgumentValues)
        if (caption == QLatin1StringView(value.Caption)) return QString::fromUtf8(value.Value);
    return std::nullopt;
}

// A TEXT line that draws what the call gives on every card, after the frame BOX that frame
// arguments name; the reason when an argument has no test value.
std::pair<QString, QString> MadeFunctionLine(const QString& name) {
    QStringList values;
    for (const QString& caption : MandatoryArguments(FunctionSyntaxText(name))) {
        const std::optional<QString> value = ArgumentValue(caption);
        if (!value) return {{}, QStringLiteral("no test value for the argument <%1>").arg(caption)};
        values.append(*value);
    }
    return {QStringLiteral("<BOX>=0.5,0.5,2,1\nTEXT=1-4,%1(%2),0,0,3,4\n").arg(name, values.join(QStringLiteral(", "))), {}};
}

// --- Lines of their own ---------------------------------------------------------------------

// Directives and functions whose made line cannot validate: a block that needs its partner
// lines, a file or a frame the line must name, a value no default gives.
struct TOwnLines {
    const char* Name;
    const char* Lines;
};

const TOwnLines OwnDirectiveLines[] = {
    {"IF", "IF=[NUM]>2\nCIRCLE=1-4,0.5,0.5,2,2,#000000,#FFFFFF\nELSEIF=[NUM]>1\nELLIPSE=1-4,0.5,0.5,2,1,#000000,#FFFFFF\n"
           "ELSE\nRHOMBUS=1-4,0.5,0.5,2,2,#000000,#FFFFFF\nENDIF\n"},
    {"SELECT", "SELECT=[NAME]\nCASE=Ash\nCIRCLE=1-4,0.5,0.5,2,2,#000000,#FFFFFF\nCASE=Brook\n"
               "ELLIPSE=1-4,0.5,0.5,2,1,#000000,#FFFFFF\nCASEELSE\nRHOMBUS=1-4,0.5,0.5,2,2,#000000,#FFFFFF\nENDSELECT\n"},
    {"FOR", "FOR=C,1,[NUM]\nCIRCLE=1-4,{0.1+(C-1)*0.6},0.3,0.5,0.5,#000000,#FFFFFF\nNEXT\n"},
    {"FRAME", "FRAME\nTTT\nPPP\nPPP\nENDFRAME\nRECTANGLE=1-4,<P>,#000000,#FFFFFF\nTEXT=1-4,[NAME],<T>\n"},
    {"SEQUENCE", "SEQUENCE=WORD\nOak\nElm\nYew\nFir\nENDSEQUENCE\nTEXT=1-4,[WORD],0,0,3,4\n"},
    {"SECTION", "SECTION=front,ON\nCIRCLE=1-4,0.5,0.5,2,2,#000000,[COLOR]\nENDSECTION\n"},
    {"VISUAL", "VISUAL=\n<B>=0.5,0.5,2,2\nRECTANGLE=1-4,<B>,#000000,[COLOR]\nENDVISUAL\n"},
    {"IMAGEENC", "IMAGEENC=dot.png\n%DOTPNG%ENDIMAGEENC\nIMAGE=1-4,dot.png,0,0,1,1\n"},
    {"LINK", "LINK\nName,Power\nOak,1\nElm,2\nYew,3\nFir,4\nENDLINK\nTEXT=1-4,[Name] [Power],0,0,3,4\n"},
    {"LAYER", "LAYER=60,0.2,0.2\nCIRCLE=1-4,0.5,0.5,2,2,#000000,[COLOR]\nENDLAYER\n"},
    {"LAYERDRAW", "LAYER=100,0,0,0,DISC\nCIRCLE=1-4,0.5,0.5,2,2,#000000,[COLOR]\nENDLAYER\n"
                  "LAYERDRAW=1-4,DISC,80,{\u00A7},0\n"},
    {"INCLUDE", "INCLUDE=part.tvm\n"},
    {"BATCH", "BATCH=card.sh,SCE\n"},
    {"DPI", "DPI=100\n"},
    {"THREADS", "THREADS=2\n"},
    {"BACKGROUND", "<F1>=0.2,0.2,1,1\n<F2>=1.5,2,1,1\nBACKGROUND=1-4,0,0,100%,100%,F*,,[NUM]\n"},
    {"VORONOI", "<F1>=0.2,0.2,1,1\n<F2>=1.5,2,1,1\nVORONOI=1-4,0,0,100%,100%,F*,,[NUM]\n"},
    {"COPYCARD", "COPYCARD=3-4,1-2\n"},
    {"DUPLEX", "DUPLEX=1-2,3-4\n"},
    {"FOLD", "FOLD=1-2,3-4\n"},
    {"RENDER", "RENDER=2,3\n"},
    {"FLAGS", "FLAGS=1-4,ROUNDRECT,R\nROUNDRECT=1-4,0.5,0.5,2,2,#000000,[COLOR]\n"},
    // Colour variables take single colours; the rules step them from card to card.
    {"COLORS", "COLORS=1-4,#4060C0,#C04020,,,,-R12,+G8\nELLIPSE=1-4,0.5,0.5,2,2,#ZZZZZZ,#YYYYYY\n"},
    {"CONTOUR", "CIRCLE=1-4,0.5,0.5,2,2,#000000,#FFFFFF\nCONTOUR=1-4,0,0,100%,100%,#FFFFFF,0.1\n"},
    {"MARGINS", "MARGINS=1,1,1,1\n"},
    // A mandala of few strokes, turns and steps: the defaults take seconds a card.
    {"MANDALA", "MANDALA=1-4,0,0,100%,100%,{\u00A7},4,4\n"},
    {"COMPARE", "COMPARE=child.tvm\n"},
    {"OVERSAMPLE", "OVERSAMPLE=2\n"},
    {"EXPRESSION", "EXPRESSION=<<,>>\n"},
    {"LINKBOOL", "LINKBOOL=yes,no\n"},
    {"LINKFILTER", "LINKFILTER=CLEAR\n"},
    {"LINKTAB", "LINKTAB=~\n"},
    {"INPUTNUMBER", "INPUTNUMBER=LEVEL,Level,2,1,9\nTEXT=1-4,[LEVEL] [NAME],0,0,3,4\n"},
    {"HTMLBORDER", "HTMLFONT=BODY,Arial,9,,#000000\nHTMLBORDER=BODY,RECTANGLE,#000000,1%\n"
                   "HTMLTEXT=1-4,<BODY>[NAME]</BODY>,0,0,3,2\n"},
    {"HTMLMARGINS", "HTMLFONT=BODY,Arial,9,,#000000\nHTMLMARGINS=BODY,0.2\nHTMLTEXT=1-4,<BODY>[NAME]</BODY>,0,0,3,2\n"},
    {"CARDSIZE", "CARDSIZE=3,4\n"},
    {"CARDS", "CARDS=4\n"},
};

// The block's other keywords are tested with the block.
const std::pair<const char*, const char*> BlockPartners[] = {
    {"ELSEIF", "IF"},      {"ELSE", "IF"},         {"ENDIF", "IF"},         {"CASE", "SELECT"},
    {"CASEELSE", "SELECT"}, {"ENDSELECT", "SELECT"}, {"NEXT", "FOR"},         {"ENDFRAME", "FRAME"},
    {"ENDSEQUENCE", "SEQUENCE"}, {"ENDSECTION", "SECTION"}, {"ENDVISUAL", "VISUAL"}, {"ENDIMAGEENC", "IMAGEENC"},
    {"ENDLINK", "LINK"},   {"ENDLAYER", "LAYER"},
};

const TOwnLines OwnFunctionLines[] = {
    // The syntax table lists the flags as optional; the function asks for them.
    {"TRIMSTRING", "TEXT=1-4,TRIMSTRING([NAME], RL),0,0,3,4\n"},
    // The call gives the name of the picture it made: the line draws the picture.
    {"IMAGECREATE", "IMAGE=1-4,IMAGECREATE(child.tvm, [NAME]),0,0,1,1\n"},
    {"COOICON", "ICON=1-4,A,red.png\nICONS=1-4,A,0,0,2,2,1,1\nTEXT=1-4,COOICON(A) [NAME],0,0,3,4\n"},
};

// --- Lines that cannot run in a test ---------------------------------------------------------

struct TExclusion {
    const char* Name;
    const char* Why;
};

const TExclusion Exclusions[] = {
    {"PRINT", "sends the cards to a printer"},
    {"DOWNLOAD", "fetches its address from the network while the deck validates"},
};

// --- The cases ------------------------------------------------------------------------------

struct TLineCase {
    std::string Name;     // the directive or function, as the test's name shows it
    bool Function = false;
    QString Lines;        // the case's lines after the deck's start
    QString Missing;      // why no line could be made
    QString Excluded;     // why the line cannot run here
};

void PrintTo(const TLineCase& lineCase, std::ostream* out) { *out << lineCase.Name; }

template <std::size_t Count>
const char* FindOwn(const TOwnLines (&table)[Count], const QString& name) {
    for (const TOwnLines& own : table)
        if (name == QLatin1StringView(own.Name)) return own.Lines;
    return nullptr;
}

const char* ExclusionOf(const QString& name) {
    for (const TExclusion& exclusion : Exclusions)
        if (name == QLatin1StringView(exclusion.Name)) return exclusion.Why;
    return nullptr;
}

TLineCase DirectiveCase(int number) {
    TLineCase lineCase;
    QString name = KeywordName(number);
    lineCase.Name = name.toStdString();
    if (const char* why = ExclusionOf(name)) lineCase.Excluded = QString::fromUtf8(why);
    for (const auto& [partner, block] : BlockPartners)
        if (name == QLatin1StringView(partner)) name = QString::fromUtf8(block);
    if (const char* own = FindOwn(OwnDirectiveLines, name)) lineCase.Lines = QString::fromUtf8(own);
    else lineCase.Lines = MadeDirectiveLine(number) + u'\n';
    return lineCase;
}

TLineCase FunctionCase(const QString& name) {
    TLineCase lineCase;
    lineCase.Name = name.toStdString();
    lineCase.Function = true;
    if (const char* why = ExclusionOf(name)) lineCase.Excluded = QString::fromUtf8(why);
    if (const char* own = FindOwn(OwnFunctionLines, name)) {
        lineCase.Lines = QString::fromUtf8(own);
    } else {
        const auto [line, missing] = MadeFunctionLine(name);
        lineCase.Lines = line;
        lineCase.Missing = missing;
    }
    return lineCase;
}

std::vector<TLineCase> EveryLineCase() {
    std::vector<TLineCase> cases;
    for (int number = 1; number <= KeywordCount; ++number) cases.push_back(DirectiveCase(number));
    for (const QString& call : FunctionNameTable()) cases.push_back(FunctionCase(call.chopped(1)));
    return cases;
}

// --- Fixture files --------------------------------------------------------------------------

// A small PNG in base64 lines, as IMAGEENC holds a picture.
QString DotPngLines() {
    const QByteArray base64 = testing::OneColourPng(4, QColor(220, 180, 40)).toBase64();
    QString lines;
    for (qsizetype start = 0; start < base64.size(); start += 60) lines += QString::fromLatin1(base64.mid(start, 60)) + u'\n';
    return lines;
}

void WritePdf(const QString& fileName, int pages) {
    QPdfWriter writer(fileName);
    writer.setPageSize(QPageSize(QSizeF(30, 40), QPageSize::Millimeter));
    writer.setResolution(72);
    writer.setCreator(QStringLiteral("test"));
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) writer.newPage();
        painter.fillRect(QRect(5, 5, 40, 60), page == 1 ? Qt::red : Qt::blue);
    }
}

// The files the lines name, written once for every case into the folder that each run copies.
void WriteFixtureFiles(const QString& folder, TDMBase& settings) {
    QDir().mkpath(folder);
    const QDir dir(folder);
    testing::WriteDiscPicture(dir.filePath(QStringLiteral("red.png")), QColor(200, 30, 30));
    testing::WriteDiscPicture(dir.filePath(QStringLiteral("blue.png")), QColor(30, 30, 200));
    QDir().mkpath(dir.filePath(QStringLiteral("pictures")));
    testing::WriteDiscPicture(dir.filePath(QStringLiteral("pictures/one.png")), QColor(30, 160, 30));
    testing::WriteDiscPicture(dir.filePath(QStringLiteral("pictures/two.png")), QColor(160, 160, 30));
    testing::WriteFile(dir.filePath(QStringLiteral("picture.svg")),
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\">"
                       "<circle cx=\"10\" cy=\"10\" r=\"8\" fill=\"#2040C0\"/></svg>\n");
    testing::WriteFile(dir.filePath(QStringLiteral("text.rtf")), "{\\rtf1\\ansi Hello {\\b bold} words.\\par}\n");
    testing::WriteFile(dir.filePath(QStringLiteral("page.html")), "<html><body><p>Hello <b>bold</b> words.</p></body></html>\n");
    testing::WriteFile(dir.filePath(QStringLiteral("words.txt")), "Oak\nElm\n");
    testing::WriteFile(dir.filePath(QStringLiteral("cards.csv")), "Name,Power\nOak,1\nElm,2\nYew,3\nFir,4\n");
    testing::WriteFile(dir.filePath(QStringLiteral("part.tvm")), "CIRCLE=1-4,0.5,0.5,2,2,#000000,[COLOR]\n");
    // A batch file that notes each time it runs, with the card it was given.
    testing::WriteFile(dir.filePath(QStringLiteral("card.sh")), "#!/bin/sh\necho \"card $1 of $2\" >> batch.txt\n");
    testing::WriteFile(dir.filePath(QStringLiteral("child.tvm")),
                       "CARDSIZE=1,1\nDPI=50\nRECTANGLE=1,0,0,1,1,#000000,#00C000\n");
    WritePdf(dir.filePath(QStringLiteral("source.pdf")), 2);
    WritePdf(dir.filePath(QStringLiteral("deck.pdf")), 2);
    // A card store to load, saved by a deck of four cards of the same size.
    const QString storeScript = QStringLiteral(
        "CARDSIZE=3,4\nDPI=100\nCARDS=4\nRECTANGLE=1-4,0,0,3,4,#000000,#C0C0C0\nSTORESAVE=deck.tvs\n");
    static_cast<void>(testing::ValidateAndBuildAlone(dir.filePath(QStringLiteral("store.tvm")), storeScript, 0, 1,
                                                     [](TDeck&, TRecordingMainWindow&) {}, QString(), &settings));
    ASSERT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("deck.tvs"))));
}

// --- Running and comparing ------------------------------------------------------------------

// IMAGECREATE names the picture it made with random letters, different on every run.
QString WithoutMadeNames(QString text) {
    static const QRegularExpression madeName(QStringLiteral("\\b[a-z]{16}(_\\d+\\.png)"));
    return text.replace(madeName, QStringLiteral("*\\1"));
}

testing::TBuiltDeckOutcome WithoutMadeNames(testing::TBuiltDeckOutcome outcome) {
    outcome.UsedFiles = WithoutMadeNames(outcome.UsedFiles);
    for (QString& line : outcome.Log) line = WithoutMadeNames(line);
    return outcome;
}

// Every file below the folder, by its path relative to it.
std::map<QString, QByteArray> FilesBelow(const QString& folder) {
    std::map<QString, QByteArray> files;
    const QDir root(folder);
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        files[WithoutMadeNames(root.relativeFilePath(path))] = testing::ReadAll(path);
    }
    return files;
}

// What two runs may write differently: the PDF writer's stamps, the dates a zip keeps of its
// entries. A zip is known by its first bytes, whatever its name: a zipped card store (".tvs")
// written in another two seconds has another date in its head.
QByteArray Comparable(const QString& name, const QByteArray& bytes) {
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == u"pdf") return testing::WithoutStamps(bytes);
    if (bytes.startsWith(QByteArrayLiteral("PK\x03\x04"))) {
        QByteArray entries;
        for (const auto& [entry, content] : testing::ZipEntries(bytes, true))
            entries += entry.toUtf8() + '\n' + content + '\n';
        return entries;
    }
    return bytes;
}

// A short view of what differs: a text file's lines side by side, else the first byte that does.
std::string Difference(const QByteArray& four, const QByteArray& one) {
    const auto printable = [](const QByteArray& bytes) {
        return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t' || (c >= 32 && c < 127); });
    };
    if (printable(four) && printable(one) && four.size() < 400 && one.size() < 400)
        return "four workers: \"" + QString::fromLatin1(four).replace(u'\n', u' ').toStdString() + "\", one: \"" +
               QString::fromLatin1(one).replace(u'\n', u' ').toStdString() + "\"";
    return "first difference at byte " + std::to_string(testing::FirstDifference(four, one)) + " of " +
           std::to_string(four.size()) + " / " + std::to_string(one.size());
}

// Lines of the log that say a line failed.
QStringList FaultLines(const QStringList& log) {
    static const QRegularExpression faults(
        QStringLiteral("not built|error|invalid|not found|unknown|unable|cannot|failed|refused|incorrect|not available"),
        QRegularExpression::CaseInsensitiveOption);
    return log.filter(faults);
}

class EveryLineOnWorkers : public ::testing::TestWithParam<TLineCase> {
protected:
    static void SetUpTestSuite() {
        Root = new QTemporaryDir;
        TTestSettings settings;
        SetRunSettings(settings.Settings);
        WriteFixtureFiles(Root->filePath(QStringLiteral("fixture")), settings.Settings);
    }
    static void TearDownTestSuite() {
        delete Root;
        Root = nullptr;
    }

    // The deck built with the number of workers in a fresh copy of the fixture folder, its cards
    // written as PNG files into the output folder beside it; the folder of the run is then kept
    // under the given name. The same path on every run: files that name their folder compare.
    testing::TBuiltDeckOutcome BuildInFreshFolder(const QString& script, int workers, const QString& keptAs) {
        const QString run = Root->filePath(QStringLiteral("run"));
        QDir(run).removeRecursively();
        CopyFolder(Root->filePath(QStringLiteral("fixture")), run + QStringLiteral("/deck"));
        QDir().mkpath(run + QStringLiteral("/out"));
        const QString scriptFile = testing::WriteFile(run + QStringLiteral("/deck/deck.tvm"), script.toUtf8());
        QStringList warnings;
        testing::TBuiltDeckOutcome outcome = testing::ValidateAndBuildAlone(
            scriptFile, script, 0, workers,
            [&warnings](TDeck& deck, TRecordingMainWindow&) {
                if (deck.Flow().HasWarnings)
                    for (const TScriptLine& line : deck.ScriptLines())
                        if (line.Text.startsWith(u'\'')) warnings.append(line.Text);
                if (deck.Flow().HasWarnings && warnings.isEmpty()) warnings.append(QStringLiteral("(a warning)"));
            },
            run + QStringLiteral("/out"), &Settings.Settings, false);
        EXPECT_TRUE(warnings.isEmpty()) << GetParam().Name << ": validation warned, lines turned off: "
                                        << warnings.join(QStringLiteral(" / ")).toStdString();
        const QString kept = Root->filePath(keptAs);
        QDir(kept).removeRecursively();
        EXPECT_TRUE(QDir().rename(run, kept));
        return outcome;
    }

    static void CopyFolder(const QString& from, const QString& to) {
        QDirIterator walk(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString path = walk.next();
            const QString target = to + u'/' + QDir(from).relativeFilePath(path);
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(path, target);
        }
    }

    // The settings of a run of the program: child copies run the program without its windows,
    // and batch files run without a question.
    static void SetRunSettings(TDMBase& settings) {
        settings.SetChildProgram(QStringLiteral(TAVOMIR_BATCH_EXECUTABLE));
        settings.SetEnableBatch(2);
    }

    EveryLineOnWorkers() { SetRunSettings(Settings.Settings); }

    static QTemporaryDir* Root;
    TTestSettings Settings;
};

QTemporaryDir* EveryLineOnWorkers::Root = nullptr;

TEST_P(EveryLineOnWorkers, FourWorkersLeaveTheFilesOneWorkerLeaves) {
    const TLineCase& lineCase = GetParam();
    if (!lineCase.Excluded.isEmpty()) GTEST_SKIP() << lineCase.Name << " " << lineCase.Excluded.toStdString();
    ASSERT_TRUE(lineCase.Missing.isEmpty())
        << lineCase.Name << " has neither a line made from the tables nor one of its own: "
        << lineCase.Missing.toStdString();
    QString lines = lineCase.Lines;
    lines.replace(QStringLiteral("%DOTPNG%"), DotPngLines());
    const QString script = QString::fromLatin1(DeckStart) + lines;

    const testing::TBuiltDeckOutcome one = BuildInFreshFolder(script, 1, QStringLiteral("one"));
    EXPECT_TRUE(FaultLines(one.Log).isEmpty()) << lineCase.Name << ", its lines:\n" << lines.toStdString()
                                               << "the log:\n" << one.Log.join(u'\n').toStdString();
    const testing::TBuiltDeckOutcome four = BuildInFreshFolder(script, 4, QStringLiteral("four"));
    const QString drawn = four.Workers.join(u'/');
    RecordProperty("drawn", drawn.toStdString());
    std::cout << "[ drawn    ] " << lineCase.Name << ": " << drawn.toStdString() << std::endl;
    const QString named = QString::fromStdString(lineCase.Name) + QStringLiteral(" [") + drawn + u']';
    testing::ExpectSameOutcome(WithoutMadeNames(four), WithoutMadeNames(one), named);

    const std::map<QString, QByteArray> oneFiles = FilesBelow(Root->filePath(QStringLiteral("one")));
    const std::map<QString, QByteArray> fourFiles = FilesBelow(Root->filePath(QStringLiteral("four")));
    QStringList oneNames, fourNames;
    for (const auto& [name, bytes] : oneFiles) oneNames.append(name);
    for (const auto& [name, bytes] : fourFiles) fourNames.append(name);
    EXPECT_EQ(fourNames.join(u' ').toStdString(), oneNames.join(u' ').toStdString()) << named.toStdString() << ": the files left";
    for (const auto& [name, bytes] : oneFiles) {
        const auto other = fourFiles.find(name);
        if (other == fourFiles.end()) continue;
        const QByteArray oneBytes = Comparable(name, bytes);
        const QByteArray fourBytes = Comparable(name, other->second);
        EXPECT_TRUE(fourBytes == oneBytes) << named.toStdString() << ": " << name.toStdString() << " differs, "
                                           << Difference(fourBytes, oneBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Vocabulary, EveryLineOnWorkers, ::testing::ValuesIn(EveryLineCase()),
                         [](const ::testing::TestParamInfo<TLineCase>& info) {
                             return std::string(info.param.Function ? "Function_" : "Directive_") + info.param.Name;
                         });

}  // namespace
}  // namespace tavomir
