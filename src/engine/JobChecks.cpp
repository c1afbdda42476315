// The directive checks of PDF files, the card store, threads, child runs, batch files and
// downloads.
#include "engine/JobChecks.h"

#include <QFileInfo>

#include <optional>

#include "deck/ChildBuildChain.h"
#include "deck/DeckBatches.h"
#include "deck/DeckFileLookup.h"
#include "deck/host/WindowRoles.h"
#include "deck/store/StoreFiles.h"
#include "deck/IRunModule.h"
#include "deck/TDeck.h"
#include "engine/DirectiveChecks.h"
#include "engine/ParameterTests.h"
#include "engine/TDirectiveChecker.h"
#include "engine/TEngine.h"
#include "linking/TValidationRun.h"
#include "platform/Processes.h"
#include "platform/ScreenResolution.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/DelimitedLists.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

using enum TValueKind;

constexpr double CmPerInch = 2.54;
constexpr int UnitMm = 1;
constexpr int UnitInch = 2;
// "enable_batch": never run a batch file, ask each time, run it always.
constexpr int BatchNever = 0;
constexpr int BatchAsk = 1;
const QStringList OnOffWords = {QStringLiteral("ON"), QStringLiteral("OFF")};

QString ScriptNotFound(const QString& file) { return QStringLiteral("Tavomir script not found: ") + file; }

// flags -> {"A" | "J" | "S" | "C" | "O" | "N" | "L" | "D" | "M"}; of the compression letters
// the strongest wins.
TPDFData PdfSettings(const QString& flags) {
    TPDFData settings;
    settings.PdfA = flags.contains(u'A');
    settings.Jpeg = flags.contains(u'J');
    settings.ScaleDown = flags.contains(u'S');
    settings.Cmyk = flags.contains(u'C');
    settings.OpenAfter = flags.contains(u'O');
    const QStringView levels = u"NLDM";
    for (int level = 0; level < levels.size(); ++level)
        if (flags.contains(levels[level])) settings.Compression = static_cast<std::uint8_t>(level);
    return settings;
}

// A length in the deck's unit as pixels of the screen, which PDF form fields are measured in.
double ScreenPixels(int unit, const QString& text) {
    double value = 0;
    if (!TextToReal(text.trimmed(), value)) return 0;
    const double inches = unit == UnitInch ? value : unit == UnitMm ? value / CmPerInch / 10 : value / CmPerInch;
    return inches * ScreenPixelsPerInch;
}

// ON gives true; the keyword test has warned about anything but ON and OFF.
bool SwitchOn(TParameterTests& tests, int position) {
    return tests.Has(position) && tests.Keyword(position, QStringLiteral("MODULEPDF switch value"), OnOffWords) &&
           tests.At(position) == u"ON";
}

// Whether the user lets the batch file run: never without a window to ask in.
bool BatchPermitted(TDirectiveChecker& checker, const QString& file) {
    const int permission = checker.Deck().Run().Settings.EnableBatch;
    if (permission == BatchNever) return false;
    if (permission != BatchAsk) return true;
    IUserQuestions* user = checker.Run().Roles().User;
    return user != nullptr &&
           user->AskYesNo(QStringLiteral("Do you want to execute this batch? ") + u'\n' + file, false);
}

// The file part of an address: the text after its last "/".
QString AfterLastSlash(const QString& address) { return address.mid(address.lastIndexOf(u'/') + 1); }

QString Unquoted(const QString& text) { return IsQuoted(text) ? StripOuterQuotes(text) : text; }

// SAVEPDF and STORESAVE write one file for the whole deck: a name into which the labels put a
// sequence (a linked column, say) is the name the first card gets from it.
void NameAsTheFirstCard(TParameterTests& tests, int position) {
    const QString written = tests.At(position);
    if (written.contains(GroupOpenMarker)) tests.Replace(position, ExpandSequence(QString(), written, 1, true));
}

}  // namespace

// SAVEPDF=file [, flags [, ICC profile]]
void CheckSavePdf(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    NameAsTheFirstCard(tests, 1);
    if (!tests.OutputFileName(1)) return;
    TPDFData settings;
    if (tests.Has(2)) {
        tests.Replace(2, tests.At(2).trimmed().toUpper());
        if (tests.Flags(2, u"AJSNLDMCO", TFlagSequence::Refused)) settings = PdfSettings(tests.At(2));
    }
    if (tests.ProfileFile(3)) settings.IccProfile = ResolveDeckPath(checker.Deck(), tests.At(3));
    checker.Deck().OutputTables().AddPdfOutput(tests.At(1), settings);
}

// MERGEPDF=result, sources [, page ranges [, rotations]]
void CheckMergePdf(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    const auto expanded = [&tests](int position) { return tests.Has(position) ? tests.Expanded(position) : QString(); };
    checker.Deck().OutputTables().AddPdfMerge(expanded(1), expanded(2), expanded(3), expanded(4));
}

// MODULEPDF=result, source, page, x, y, width, height [, default text [, alignment [, multiline
//           [, transparent [, type]]]]]
void CheckModulePdf(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    TDeck& deck = checker.Deck();
    TModulePDF field;
    field.ResultFile = tests.Expanded(1);
    field.SourceFile = tests.Expanded(2);
    field.Page = ParseWholeNumber(tests.Expanded(3)).value_or(1);
    const int unit = deck.Geometry().Unit;
    field.X = ScreenPixels(unit, tests.At(4));
    field.Y = ScreenPixels(unit, tests.At(5));
    field.Width = ScreenPixels(unit, tests.At(6));
    field.Height = ScreenPixels(unit, tests.At(7));
    field.DefaultText = tests.Has(8) ? tests.Expanded(8) : QString();
    field.Alignment = QStringLiteral("LEFT");
    if (tests.Has(9) && tests.Keyword(9, QStringLiteral("alignment"),
                                      {QStringLiteral("LEFT"), QStringLiteral("CENTER"), QStringLiteral("RIGHT")}))
        field.Alignment = tests.At(9);
    field.Multiline = SwitchOn(tests, 10);
    field.Transparent = SwitchOn(tests, 11);
    if (tests.Has(12) && tests.Keyword(12, QStringLiteral("type"), {QStringLiteral("TEXT"), QStringLiteral("CHECKBOX")}))
        field.Type = tests.At(12) == u"CHECKBOX" ? 1 : 0;
    deck.Output().ApplyPdfFont(field);
    deck.Jobs().AddPdfModule(field);
}

// STORESAVE=file: written at the end of the build.
void CheckStoreSave(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    NameAsTheFirstCard(tests, 1);
    if (tests.OutputFileName(1)) checker.Deck().OutputTables().AddStoreFile(tests.At(1).trimmed());
}

// STORELOAD=file: the cards of the store file replace the deck's card store now, and their
// number is the deck's card count.
void CheckStoreLoad(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    TDeck& deck = checker.Deck();
    const QString written = tests.At(1).trimmed();
    const QString file = FindDeckFile(deck, written);
    if (file.isEmpty()) {
        if (const QString name = QFileInfo(written).fileName(); !name.isEmpty())
            tests.Warn(QStringLiteral("Missing store file <") + name + u'>');
        return;
    }
    IRunModule* base = deck.Run().Module;
    if (base == nullptr) return;
    const TResult<int> loaded = LoadStore(deck.CardStore(), *base, file);
    if (!loaded) {
        tests.Warn(QStringLiteral("Store file not loaded <") + file + QStringLiteral(">: ") + loaded.Reason());
        return;
    }
    deck.Cards().CardCount = loaded.Value();
    deck.Cards().CardCountFixed = true;
    deck.Cards().StoreLoaded = true;
}

// THREADS=count; anything but a whole number is passed over.
void CheckThreads(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    if (const std::optional<int> threads = ParseWholeNumber(tests.At(1))) checker.Deck().Flow().Threads = *threads;
}

namespace {

// A line that would run its own script is turned off and says so; one that would close a cycle of
// child builds, or nest them too deep, fails the validation: in a child, that ends the chain.
bool CheckChildChain(TDirectiveChecker& checker, const TCheckedLine& line, const QString& script, const QString& found) {
    TDeck& deck = checker.Deck();
    const QString& ownScript = deck.Document().FileName;
    if (IsSameScript(found, ownScript)) {
        checker.Warn(ChildBuildRefusal({}, script, script), line);
        return false;
    }
    const QString refused = ChildBuildRefusal(deck.Run().Settings.ParentScripts, ownScript, found);
    if (refused.isEmpty()) return true;
    checker.Run().ReportValidationError(refused, line.Index);
    checker.Run().CountRefusedLine();
    return false;
}

}  // namespace

// TAVOMIR=script [, output [, file [, dpi [, oversample [, range [, ... [, ... [, range]]]]]]]]:
// the build runs the other script as a child.
void CheckChildRun(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    if (!IsInBraces(tests.At(1))) {
        const QString script = CleanFilePath(tests.At(1).trimmed().remove(u'*'));
        tests.Replace(1, script);
        const QString found = ResolveDeckPath(checker.Deck(), script);
        if (!QFileInfo::exists(found)) tests.Warn(ScriptNotFound(script));
        else if (!CheckChildChain(checker, line, script, found)) return;
    }
    if (const QString output = tests.At(2).trimmed().toUpper(); !output.isEmpty() && !IsOutputFormatName(output))
        tests.Warn(QStringLiteral("Invalid output <") + tests.At(2) + QStringLiteral(">, only BMP/JPG/PNG/GIF/GIFA/TIF/PDF are accepted"));
    if (tests.Has(4)) tests.Replace(4, tests.At(4).trimmed());
    tests.WholeNumber(4, Trailing(QStringLiteral("Invalid DPI value: ")), TEmpty::Ok);
    double oversample = 0;
    if (!tests.At(5).isEmpty() && !TextToReal(tests.At(5), oversample))
        tests.Warn(QStringLiteral("Invalid oversample value: ") + tests.At(5));
    for (const int position : {6, 9}) {
        if (!tests.Has(position)) continue;
        const QString range = tests.At(position).trimmed();
        if (!IsValidRangeSyntax(range)) tests.Warn(QStringLiteral("Wrong range: ") + range);
    }
}

// BATCH=file [, flags V S C E]: V runs it now, S at the start of the build, C after each card,
// E at the end. Only shell scripts run, and only as the setting "enable_batch" lets them.
void CheckBatch(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    const QString file = CleanFilePath(tests.At(1));
    tests.Replace(1, file);
    TDeck& deck = checker.Deck();
    const QString found = ResolveDeckPath(deck, file);
    if (!QFileInfo::exists(found)) {
        tests.Warn(QStringLiteral("Batch file not found <") + file + u'>');
        return;
    }
    if (QFileInfo(file).suffix().toLower() != BatchFileSuffix) {
        tests.Warn(QStringLiteral("Only batch files (.sh) are allowed <") + file + u'>');
        return;
    }
    const bool permitted = BatchPermitted(checker, file);
    QString flags = QStringLiteral("V");
    if (tests.Has(2)) {
        if (!tests.Flags(2, u"VSCE", TFlagSequence::Refused)) return;
        flags = tests.At(2).toUpper();
    }
    if (!permitted) return;
    deck.Jobs().AddBatch(found, flags);
    if (flags.contains(u'V')) RunBatch(deck, checker.Engine().Log(), found, 0);
}

// DOWNLOAD=addresses [, files]: each missing file is fetched now; without a file name the
// address's last part names it.
void CheckDownload(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    const QString addresses = tests.At(1);
    if (!addresses.contains(u'|')) {
        const QString target = tests.Has(2) ? tests.At(2) : AfterLastSlash(addresses);
        checker.DownloadScriptFile(Unquoted(addresses), Unquoted(target), line.Text, line.Index);
        return;
    }
    const TStringListD each = SplitSequence(addresses);
    const TStringListD targets = tests.Has(2) ? SplitSequence(tests.At(2)) : TStringListD();
    const QString cardMarker = QStringLiteral("{") + checker.Deck().Run().Markers.CardNumberChar + u'}';
    for (int number = 1; number <= each.Count(); ++number) {
        const QString address = each[number - 1];
        QString target = targets.Count() > 0 ? targets[(number - 1) % targets.Count()] : AfterLastSlash(address);
        target = ExpandWithLabels(checker.Deck(), target.replace(cardMarker, QString::number(number)));
        checker.DownloadScriptFile(Unquoted(address), Unquoted(target), line.Text, line.Index);
    }
}

// COMPARE=script: the script the built deck is compared with.
void CheckCompare(TDirectiveChecker& checker, const TCheckedLine& line) {
    const QString script = ResolveDeckPath(checker.Deck(), CleanFilePath(line.ParameterText));
    if (QFileInfo::exists(script)) checker.Deck().Cards().CompareScript = script;
    else checker.Warn(ScriptNotFound(line.ParameterText), line);
}

}  // namespace tavomir
