// VECTOR.
#include "render/VectorExecutor.h"

#include <QFileInfo>
#include <QStringList>

#include <cmath>

#include "render/DrawGraphicTransformed.h"
#include "render/ImageExecutors.h"
#include "render/InkscapeConversion.h"
#include "render/TExecutorParameters.h"
#include "deck/DeckFileLookup.h"
#include "deck/CardDrawnAreas.h"
#include "deck/CardCoordinates.h"
#include "deck/TDeck.h"
#include "deck/TDeckJobs.h"
#include "deck/host/TLog.h"
#include "geometry/Geometry.h"
#include "platform/FileReads.h"
#include "platform/PixelBudget.h"
#include "platform/FileResult.h"
#include "platform/TSvgDocument.h"
#include "platform/TempFiles.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

constexpr int FileIndex = 1;
constexpr int AngleIndex = 6;
constexpr int OpacityIndex = 7;
constexpr int FlagsIndex = 8;
constexpr int FindIndex = 9;
constexpr int ReplacementIndex = 10;

const QString SvgExtension = QStringLiteral(".svg");
const QString InkscapeSwitchedMessage =
    QStringLiteral("Inkscape executable path not set in Config, switching to internal engine");

// What one VECTOR line draws on one card.
struct TVectorLine {
    QString SvgFile;  // the file drawn: the script's, or its changed copy
    QString ScriptFile;
    TRectLTRB Rect;
    double Angle = 0;
    int Opacity = 100;
    bool WithInkscape = false;
};

// Left and top as positions, right and bottom where the position plus the size falls, in pixels.
TRectLTRB ReadRect(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const TDeck& deck = call.Deck;
    const bool canvas = call.Card == 0;
    const double x = ParseCoordX(deck.Geometry(), call.State, parameters.ForCard(2)),
                 y = ParseCoordY(deck.Geometry(), call.State, parameters.ForCard(3));
    const double width = ParseCoordX(deck.Geometry(), call.State, parameters.ForCard(4)),
                 height = ParseCoordY(deck.Geometry(), call.State, parameters.ForCard(5));
    return {UnitToPixelX(deck.Geometry(), call.State, canvas, x), UnitToPixelY(deck.Geometry(), call.State, canvas, y),
            UnitToPixelX(deck.Geometry(), call.State, canvas, x + width),
            UnitToPixelY(deck.Geometry(), call.State, canvas, y + height)};
}

// The script's file, or empty after logging why it cannot be drawn.
QString FindSvgFile(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const TDeck& deck = call.Deck;
    const QString reference = deck.GetLineRef(call.LineIndex);
    const QString cleaned = CleanFilePath(parameters.ForCard(FileIndex));
    const QString suffix = QFileInfo(cleaned).suffix();
    const QString extension = suffix.isEmpty() ? QString() : u'.' + suffix;
    if (extension.compare(SvgExtension, Qt::CaseInsensitive) != 0) {
        call.Log.AddLineMessage(QStringLiteral("Wrong extension <") + extension + QStringLiteral("> instead of <") +
                                    SvgExtension + u'>',
                                reference);
        return QString();
    }
    const QString path = FindScriptFile(deck, call.State, cleaned);
    if (path.isEmpty()) {
        const QString bare = QFileInfo(cleaned).fileName();
        if (!bare.isEmpty()) call.Log.AddLineMessage(QStringLiteral("Missing image file <") + bare + u'>', reference);
    }
    return path;
}

// E asks for Inkscape; without one the internal engine draws, and the user learns why.
bool ReadEngine(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const TDeck& deck = call.Deck;
    const QString flags =
        call.State.Carried.OutputTables.MergeFlags(parameters.ForCard(FlagsIndex).toUpper(), QStringLiteral("VECTOR"));
    if (!flags.contains(u'E')) return false;
    if (InkscapeConfigured(call.State.Carried.Run.Settings)) return true;
    call.Log.AddLineMessage(InkscapeSwitchedMessage, deck.GetLineRef(call.LineIndex));
    return false;
}

// The SVG's text with every occurrence of the find text replaced, letter case ignored, written
// to the run's private folder and deleted after the card; the script's file itself is never
// changed. Empty, after logging why, when it could not be made.
QString ReplacedCopy(const TExecutorCall& call, const QString& svgFile, const QString& find, const QString& replacement) {
    const TDeck& deck = call.Deck;
    const QString reference = deck.GetLineRef(call.LineIndex);
    const TFileBytes read = ReadFileBounded(svgFile);
    if (read.Check != TFileCheck::Readable) {
        call.Log.AddLineMessage(QStringLiteral("Cannot read <") + svgFile + QStringLiteral(">: ") +
                                    RefusedFileReason(read.Check),
                                reference);
        return QString();
    }
    QString text = QString::fromUtf8(read.Bytes);
    // A short find text that occurs everywhere and a long replacement would grow the copy without
    // end; the copy keeps the bound of the files read.
    const qint64 grown = text.size() + qint64(text.count(find, Qt::CaseInsensitive)) * (replacement.size() - find.size());
    if (grown > MaxTextFileSize) {
        call.Result.RefuseLine(call.Log,
                               QStringLiteral("SVG <%1> refused: the replacement makes %2 characters, more than %3")
                                   .arg(svgFile)
                                   .arg(grown)
                                   .arg(MaxTextFileSize),
                               reference);
        return QString();
    }
    text.replace(find, replacement, Qt::CaseInsensitive);
    const QString copy = MakeTempFileName(QStringLiteral("VECTOR_temp"), SvgExtension);
    if (const TFileResult written = WriteFileReplacing(copy, text.toUtf8()); !written) {
        call.Log.AddLineMessage(written.Reason(), reference);
        return QString();
    }
    call.Result.AddTempFile(copy);
    return copy;
}

// Painted by librsvg at the SVG's own aspect, centred in the rectangle; the fitted rectangle is
// what the line drew.
void DrawInternally(const TExecutorCall& call, const TVectorLine& line) {
    const TDeck& deck = call.Deck;
    const QString reference = deck.GetLineRef(call.LineIndex);
    const TFileBytes read = ReadFileBounded(line.SvgFile);
    TResult<TSvgDocument> document = read.Check == TFileCheck::Readable
                                         ? TSvgDocument::Parse(read.Bytes, line.ScriptFile)
                                         : TResult<TSvgDocument>::Failed(QStringLiteral("Cannot read <") + line.SvgFile +
                                                                         QStringLiteral(">: ") + RefusedFileReason(read.Check));
    if (!document) {
        call.Result.LogFailure(call.Log, document, reference);
        RecordObjectRect(deck.Geometry(), call.State, line.Rect.Left, line.Rect.Top, line.Rect.Right, line.Rect.Bottom);
        return;
    }
    const QSizeF size = document.Value().Size();
    TRectLTRB fitted = line.Rect;
    if (size.width() > 0 && size.height() > 0)
        fitted = FitRotatedBounds(line.Rect, {0, 0, int(std::lround(size.width())), int(std::lround(size.height()))}, 0);
    const int width = RectWidth(fitted), height = RectHeight(fitted);
    if (!FitsPixelBudget(width, height, MaxBitmapPixels)) {
        call.Result.RefuseLine(call.Log, PictureTooLargeText(line.ScriptFile, width, height, MaxBitmapPixels), reference);
    } else if (width > 0 && height > 0 && call.Target) {
        const TResult<QImage> painted = document.Value().Paint(QSize(width, height), line.Angle, line.Opacity / 100.0);
        if (!painted) call.Result.LogFailure(call.Log, painted, reference);
        const QImage picture = painted.ValueOr(QImage());
        if (!picture.isNull()) {
            const TComposeResult drawn = DrawBitmap32Transformed(*call.Target, picture, picture.rect(), ToQRect(fitted),
                                                                 DeckPictureDrawing(deck, call.State));
            if (!drawn) call.Log.AddLineMessage(drawn.Reason(), reference);
        }
    }
    RecordObjectRect(deck.Geometry(), call.State, fitted.Left, fitted.Top, fitted.Right, fitted.Bottom);
}

QString Quoted(const QString& text) { return text.startsWith(u'"') ? text : u'"' + text + u'"'; }

// IMAGE = "range", "png", x, y, width, height, angle, PN, opacity: fitted proportionally, with the
// PNG's transparency, the opacity as the alpha.
QString ImageLine(const TExecutorParameters& parameters, const QString& pngFile, const TVectorLine& line) {
    QStringList items{Quoted(parameters.Raw(0)), Quoted(pngFile)};
    for (int index = 2; index <= 5; ++index) items.append(QuoteIfNeeded(parameters.Raw(index)));
    items.append(QString::number(line.Angle, 'g', 15));
    items.append(QStringLiteral("PN"));
    items.append(QString::number(line.Opacity));
    return items.join(u',');
}

// Inkscape's PNG drawn as an IMAGE line; a conversion that wrote nothing draws nothing.
void DrawWithInkscape(const TExecutorCall& call, const TExecutorParameters& parameters, const TVectorLine& line) {
    const TResult<QString> png = ConvertSvgWithInkscape(call.Deck, call.State, call.Result, line.SvgFile);
    if (!png) return;
    TExecutorCall image = call;
    image.Parameters = ImageLine(parameters, png.Value(), line);
    image.Switch = true;
    ExecImage(image);
}

}  // namespace

bool ExecVector(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    call.State.Carried.Layer.LayerDrawn = true;
    TVectorLine line;
    line.ScriptFile = FindSvgFile(call, parameters);
    if (line.ScriptFile.isEmpty()) return true;
    line.Angle = parameters.Number(AngleIndex);
    line.Opacity = int(std::lround(parameters.NumberIfGiven(OpacityIndex).value_or(100)));
    line.WithInkscape = ReadEngine(call, parameters);
    line.SvgFile = line.ScriptFile;
    // An empty find text would insert the replacement between every two characters.
    const QString find = parameters.ForCard(FindIndex);
    if (parameters.Count() >= 11 && !find.isEmpty()) {
        line.SvgFile = ReplacedCopy(call, line.ScriptFile, find, parameters.ForCard(ReplacementIndex));
        if (line.SvgFile.isEmpty()) return true;
    }
    line.Rect = ReadRect(call, parameters);
    if (line.WithInkscape)
        DrawWithInkscape(call, parameters, line);
    else
        DrawInternally(call, line);
    call.Result.AddUsedFile(line.ScriptFile, QStringLiteral("VECTOR"), call.LineIndex);
    return true;
}

void RegisterVectorExecutor(TDirectiveExecutors& executors) { executors.Register(u"VECTOR", ExecVector); }

}  // namespace tavomir
