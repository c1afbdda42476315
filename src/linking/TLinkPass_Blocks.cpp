// TLinkPass: SEQUENCE blocks, which become label sequences, and IMAGEENC blocks, which become
// image files.
#include "linking/TLinkPass.h"

#include <QDir>
#include <QFileInfo>

#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"
#include "linking/TValidationRun.h"
#include "linking/TrimUnlessMarked.h"
#include "platform/Checksums.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

// SEQUENCE=name: each line up to ENDSEQUENCE is one more value of the label.
// SEQUENCE (no value): each line "name|value" adds the value to the label "name", as often as
// the last "MULTI=n" line says; "SEPARATOR=c" and "TRIMVALUE=ON|OFF" change how lines are read.
void TLinkPass::ReadSequenceBlock(const QString& value) {
    const TStringListD values = Values(value);
    const TBlock block = TakeBlock(u"ENDSEQUENCE");
    if (values.Count() > 1) ReportSyntaxError();
    else if (values.Count() == 1) {
        const QString label = AddMissingBrackets(values[0].trimmed().toUpper());
        for (const QString& line : block.Lines) FDeck.AppendLinkedValue(label, line);
    } else ReadSequenceTable(block.Lines);
    if (!block.Closed) ReportError(QStringLiteral("SEQUENCE closing keyword <ENDSEQUENCE> not found"));
    FIndex = block.EndIndex;
}

void TLinkPass::ReadSequenceTable(const QStringList& lines) {
    QString separator = QStringLiteral("|");
    int repeats = 1;
    bool trimValues = false;
    for (const QString& line : lines) {
        const QString upper = line.toUpper();
        if (upper.startsWith(u"MULTI=")) {
            repeats = ParseInteger(line.mid(6).trimmed()).value_or(1);
        } else if (upper.startsWith(u"TRIMVALUE=")) {
            const QString setting = line.mid(10).trimmed().toUpper();
            if (setting == u"ON" || setting == u"OFF") trimValues = setting == u"ON";
        } else if (upper.startsWith(u"SEPARATOR=")) {
            if (const QString given = line.mid(10).trimmed(); !given.isEmpty()) separator = given;
        } else if (const qsizetype at = line.indexOf(separator); at >= 0) {
            const QString label = u'[' + TrimUnlessMarked(QStringView(line).left(at)).toUpper() + u']';
            const QString item = line.mid(at + separator.size());
            for (int repeat = 0; repeat < repeats; ++repeat)
                FDeck.AppendLinkedValue(label, trimValues ? TrimUnlessMarked(item) : item);
        }
    }
}

// IMAGEENC=file: the base64 lines up to ENDIMAGEENC become the file. The file goes into the
// script's folder: a script from someone else must not write over files elsewhere.
void TLinkPass::ReadImageBlock(const QString& value) {
    const TStringListD values = Values(value);
    const TBlock block = TakeBlock(u"ENDIMAGEENC");
    if (values.Count() != 1) {
        ReportSyntaxError();
    } else {
        const QString fileName = values[0].trimmed();
        const QString target = ResolveDeckPath(FDeck, QDir::cleanPath(fileName));
        if (fileName.isEmpty() || !LiesInWorkFolder(FDeck, fileName)) {
            ReportError(QStringLiteral("IMAGEENC file <%1> must lie in the script's folder").arg(fileName));
        } else if (const TFileResult written = DecodeBase64LinesToFile(target, block.Lines); !written) {
            ReportError(written.Reason());
        } else {
            FDeck.Jobs().AddGeneratedFile(target);
        }
    }
    if (!block.Closed) ReportError(QStringLiteral("IMAGEENC closing keyword <ENDIMAGEENC> not found"));
    FIndex = block.EndIndex;
}

}  // namespace tavomir
