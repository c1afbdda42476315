// Card files of child copies: written by the child's batch run, read by the parent's build.
#include "output/ChildCardFiles.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "deck/host/WindowRoles.h"
#include "deck/store/TDMData.h"
#include "platform/FileReads.h"
#include "platform/FileResult.h"

namespace tavomir {

namespace {

constexpr quint32 Magic = 0x54564344;  // "TVCD"
constexpr quint8 Version = 3;
constexpr quint32 MostVariants = 16;
// Far more LOG lines than a card gives; a damaged count is refused before it takes memory.
constexpr quint32 MostFileLines = 100000;

void WriteVariant(QDataStream& out, const TCardRowsVariant& variant) {
    out << qint32(variant.Options.Level) << qint32(variant.Options.Filter) << qint32(variant.Rows.Width)
        << qint32(variant.Rows.Height) << variant.Rows.Rows;
}

bool ReadVariant(QDataStream& in, TCardRowsVariant& variant) {
    qint32 level = 0, filter = 0, width = 0, height = 0;
    in >> level >> filter >> width >> height >> variant.Rows.Rows;
    if (filter < qint32(TPngFilter::None) || filter > qint32(TPngFilter::Paeth)) return false;
    variant.Options.Level = level;
    variant.Options.Filter = TPngFilter(filter);
    variant.Rows.Width = width;
    variant.Rows.Height = height;
    return in.status() == QDataStream::Ok;
}

// The parent hands each child a folder of its own that it made for this build, reads each card's
// file once and deletes it: a new name is written straight, without the temporary name and the
// flush to disk that files the user keeps get (a file cut short is refused when it is read). A
// name that is taken already goes the safe way.
TFileResult WriteCardFile(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return WriteFileReplacing(fileName, bytes);
    if (file.write(bytes) == bytes.size() && file.flush()) return {};
    const QString cause = file.errorString();
    file.remove();
    return TFileResult::Failed(UnableToWrite(fileName, cause));
}

void WriteImageOutput(QDataStream& out, const TCardImageOutput& output) {
    out << quint8(output.Depth) << qint32(output.PngCompression) << output.PngCompressionSet << quint8(output.PngFilter)
        << output.CmykOn << output.CmykProfile << quint8(output.CmykColorSpace) << qint32(output.JpegQuality);
}

bool ReadImageOutput(QDataStream& in, TCardImageOutput& output) {
    quint8 depth = 0, filter = 0, colorSpace = 0;
    qint32 compression = 0, quality = 0;
    in >> depth >> compression >> output.PngCompressionSet >> filter >> output.CmykOn >> output.CmykProfile >>
        colorSpace >> quality;
    output.Depth = depth;
    output.PngCompression = compression;
    output.PngFilter = filter;
    output.CmykColorSpace = colorSpace;
    output.JpegQuality = quality;
    return in.status() == QDataStream::Ok;
}

void WriteFileLines(QDataStream& out, const std::vector<TCardFileLine>& lines) {
    out << quint32(lines.size());
    for (const TCardFileLine& line : lines) out << line.Path << line.Text << line.Deletes << line.WholeRunLog;
}

bool ReadFileLines(QDataStream& in, std::vector<TCardFileLine>& lines) {
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > MostFileLines) return false;
    lines.resize(count);
    for (TCardFileLine& line : lines) in >> line.Path >> line.Text >> line.Deletes >> line.WholeRunLog;
    return in.status() == QDataStream::Ok;
}

}  // namespace

QByteArray EncodeChildCard(const TChildCard& card) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << Magic << Version << card.CardBytes << card.LeftOut << quint32(card.Rows.size());
    for (const TCardRowsVariant& variant : card.Rows) WriteVariant(out, variant);
    WriteImageOutput(out, card.Handover.ImageOutput);
    WriteFileLines(out, card.Handover.FileLines);
    return bytes;
}

std::optional<TChildCard> DecodeChildCard(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, count = 0;
    quint8 version = 0;
    TChildCard card;
    in >> magic >> version >> card.CardBytes >> card.LeftOut >> count;
    if (in.status() != QDataStream::Ok || magic != Magic || version != Version || count > MostVariants)
        return std::nullopt;
    // A card without an image has no rows, and only a card without one is left out.
    if (card.CardBytes.isEmpty() ? count != 0 : card.LeftOut) return std::nullopt;
    card.Rows.resize(count);
    for (TCardRowsVariant& variant : card.Rows)
        if (!ReadVariant(in, variant)) return std::nullopt;
    if (!ReadImageOutput(in, card.Handover.ImageOutput) || !ReadFileLines(in, card.Handover.FileLines))
        return std::nullopt;
    if (!in.atEnd()) return std::nullopt;
    return card;
}

qint64 MostChildCardFileBytes(QSize card) {
    // Four bytes a pixel hold every format the store keeps and the PNG rows with their filter
    // bytes; compressing what does not get smaller adds far less than an eighth, and headers,
    // palettes and the stream's own lengths fit in the 64 KB.
    const qint64 pixels = qint64(std::max(card.width(), 1)) * std::max(card.height(), 1);
    const qint64 image = pixels * 4 + pixels / 2 + (qint64(64) << 10);
    return image * (1 + MostVariants) + MaxTextFileSize;
}

QString ChildCardFileName(const QString& base, int card, int digits) {
    return base + u'_' + QStringLiteral("%1").arg(card, digits, 10, QChar(u'0')) + QStringLiteral(".card");
}

TDeckImagesResult SaveChildCards(TDeck& deck, TLog& log, const QString& folder, const TCardSpan& span) {
    log.AddSeparator();
    log.AddMessage(QStringLiteral("Saving images..."));
    TDeckImagesResult result;
    const QString base = QDir(folder).filePath(QFileInfo(deck.Document().FileName).completeBaseName());
    const int digits = int(QString::number(deck.Cards().CardCount).size());
    TDMData& store = deck.CardStore();
    store.WaitForEncodings();  // the rows made during the build are all there
    if (!QDir().mkpath(folder)) result.Failures.append(UnableToWrite(folder, QStringLiteral("cannot create the folder")));
    for (store.First(); result.IsOk() && !store.IsEof(); store.Next()) {
        const int card = store.GetCardNum();
        if (!span.Holds(card)) continue;
        TChildCard handed{store.GetCardBytes(), false, {}, {}};
        if (handed.CardBytes.isEmpty()) handed.LeftOut = store.IsCardLeftOut();
        else handed.Rows = store.KeptRows().AllOf(handed.CardBytes);
        if (const TCardHandover* handover = deck.Jobs().Handover(card)) handed.Handover = *handover;
        const QString fileName = ChildCardFileName(base, card, digits);
        if (const TFileResult written = WriteCardFile(fileName, EncodeChildCard(handed)); !written)
            result.Failures.append(written.Reason());
        else
            result.Written.append(fileName);
    }
    for (const QString& failure : result.Failures) log.AddMessage(QStringLiteral("Image not saved: %1").arg(failure));
    store.First();
    log.AddMessage(QStringLiteral("Saving done"));
    return result;
}

}  // namespace tavomir
