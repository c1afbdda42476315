// Frame references of a label step: "<name, type, sizes>" replaced by the coordinates the deck
// gives for the frames the name selects, with the checks of the position code and its sizes.
#include "labels/TLabelStep.h"

#include <QHash>
#include <QStringList>

#include "deck/CardFrames.h"
#include "deck/ScriptLimits.h"
#include "deck/TCardState.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"
#include "vocabulary/DelimitedLists.h"
#include "vocabulary/Delimiters.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// Stand-ins for "<" and ">" that the search must pass over: the not-equal operator and the
// references that stay as written. Private-use characters, never typed in a script.
constexpr QChar HiddenOpen = QChar(0xE000);
constexpr QChar HiddenClose = QChar(0xE001);
const QString OffCardFrame = QStringLiteral("-999,-999,0.0000001,0.0000001");

QString FrameCodeList() {
    QStringList codes;
    for (int number = 1; number <= FrameInfoCount; ++number) codes.append(QString::fromUtf16(FrameInfo(number).Code));
    return codes.join(u',');
}

// The message for a reference of this position-code group with the wrong number of items;
// empty when the count fits.
QString FrameItemCountMessage(int group, qsizetype count) {
    switch (group) {
    case 1:
        return count == 4 ? QString() : QStringLiteral("Invalid frame reference, syntax: <name, type, width, height>");
    case 2:
        return count == 3 ? QString() : QStringLiteral("Invalid frame reference, syntax: <name, type, width>");
    case 3:
        return count == 3 ? QString() : QStringLiteral("Invalid frame reference, syntax: <name, type, height>");
    case 4:
        return count == 2 || count == 3 ? QString()
                                        : QStringLiteral("Invalid frame reference, syntax: <name, type (, type)>");
    default:
        return count == 2 ? QString() : QStringLiteral("Invalid frame reference, syntax: <name, type>");
    }
}

// Every brace block of the content replaced by "*", so that the reference selects every frame
// the expression could name.
QString BracesAsWildcards(const QString& content) {
    QString result;
    int depth = 0;
    for (const QChar character : content) {
        if (character == u'{') {
            if (depth++ == 0) result += u'*';
        } else if (character == u'}' && depth > 0) {
            --depth;
        } else if (depth == 0) {
            result += character;
        }
    }
    return result;
}

}  // namespace

QString TLabelStep::ResolveFrameReferences(const QString& text) {
    QString result = text;
    result.replace(QStringLiteral("<>"), QString(HiddenOpen) + HiddenClose);
    // A frame whose coordinates hold a reference to itself would be replaced for ever: the same
    // guards as for labels that name themselves stop it.
    QHash<QString, int> replacements;
    // Text before a reference never changes, so each search goes on from the last reference:
    // the text put in its place is searched again, for the references it holds.
    qsizetype from = 0;
    for (int steps = 0;; ++steps) {
        // The scanner counts from 1: the reference runs from open to close, counted from 0.
        const int openPosition = PosOutsideQuotes(u"<", result, static_cast<int>(from) + 1);
        const int closePosition = openPosition == 0 ? 0 : PosOutsideQuotes(u">", result, openPosition + 1);
        if (closePosition == 0) break;
        const qsizetype open = openPosition - 1;
        const qsizetype close = closePosition - 1;
        const QStringView inside = QStringView(result).sliced(open + 1, close - open - 1);
        if (inside.count(u'<') >= ScriptLimits::MaxFrameReferenceNesting) {
            ReportFrameProblem(QStringLiteral("Frame references nested deeper than %1 levels: ")
                                   .arg(ScriptLimits::MaxFrameReferenceNesting) +
                               result.mid(open + 1 + inside.lastIndexOf(u'<'), close - open - inside.lastIndexOf(u'<')));
            FEvaluator.CountLineRefused();
            break;
        }
        const QString written = result.mid(open, close - open + 1);
        if (++replacements[written] > MaxReplacementsOfOneLabel || steps >= MaxReferenceSteps ||
            result.size() > MaxExpandedSize) {
            ReportFrameProblem(QStringLiteral("Frame reference refers to itself: ") + written);
            break;
        }
        if (!ResolveFrameReference(result, static_cast<int>(open), static_cast<int>(close))) break;
        from = open;
    }
    result.replace(HiddenOpen, u'<');
    result.replace(HiddenClose, u'>');
    return result;
}

// reference -> "<" name ["%"] ["," type ["," size ["," size]]] ">"
// False when the resolution ends here.
bool TLabelStep::ResolveFrameReference(QString& text, int open, int close) {
    const QString content = text.mid(open + 1, close - open - 1);
    const QStringList items = SplitCommaText(content);
    QString name = items.isEmpty() ? QString() : items.front();
    if (name.endsWith(u'%')) name.chop(1);
    if (!name.isEmpty() && CountFrames(FState, name) > 0) {
        if (items.size() >= 2 && !CheckFrameReferenceType(items)) return false;
        QString reference = content;
        if (content.contains(u'{') && content.contains(u'}')) {
            FDeck.Flow().FrameReferenceText = content;
            reference = BracesAsWildcards(content);
        } else {
            FDeck.Flow().FrameReferenceText = QString();
        }
        const QString frameText = FDeck.ResolveFrameReference(FState, reference);
        if (frameText.isEmpty()) {
            ReportFrameProblem(QStringLiteral("Invalid frame evaluation: ") + content);
            text.remove(open, close - open + 1);
            return false;
        }
        text.replace(open, close - open + 1, frameText);
        return true;
    }
    if (content.startsWith(u"0~") || content.startsWith(u"0!")) {
        text.replace(open, close - open + 1, OffCardFrame);
    } else {
        text[open] = HiddenOpen;
        text[close] = HiddenClose;
    }
    return true;
}

bool TLabelStep::CheckFrameReferenceType(const QStringList& items) {
    const QString type = items[1].trimmed();
    const int group = FrameInfoGroup(type.toUpper());
    const QString message = group == 0
                                ? QStringLiteral("Invalid frame type: ") + type + QStringLiteral(", valid frame are: ") +
                                      FrameCodeList()
                                : FrameItemCountMessage(group, items.size());
    if (message.isEmpty()) return true;
    ReportFrameProblem(message);
    return false;
}

void TLabelStep::ReportFrameProblem(const QString& message) {
    FEvaluator.Log().AddLineMessage(message, FEvaluator.LineReference());
    FEvaluator.SetValid(false);
}

}  // namespace tavomir
