// TXmlPartEditor: the scan of an XML part's tags with their places, and the edits made at them.
#include "platform/TXmlPartEditor.h"

#include <QRegularExpression>

#include <algorithm>

namespace tavomir {

namespace {

// Decoding drops it; the edited part keeps it.
const QByteArray Utf8ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

}  // namespace

// The match is on the name without its prefix, so "x:row" and "row" both answer to u"row". The
// depth keeps an element of the same name nested elsewhere from matching.
bool TXmlTag::IsStartOf(const char16_t* localName, int depth) const {
    return IsStart && Depth == depth && LocalName == QStringView(localName);
}

bool TXmlTag::IsEndOf(const char16_t* localName, int depth) const {
    return !IsStart && Depth == depth && LocalName == QStringView(localName);
}

// A missing attribute and one written with an empty value give the same empty string.
QString TXmlTag::AttributeValue(const QString& qualifiedName) const {
    for (const QXmlStreamAttribute& attribute : Attributes)
        if (attribute.qualifiedName() == qualifiedName) return attribute.value().toString();
    return {};
}

QString TXmlTag::Prefixed(const QString& localName) const {
    return Prefix.isEmpty() ? localName : Prefix + u':' + localName;
}

QString XmlEscaped(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    // Each character is handled once and the output is not scanned again, so text that is already
    // escaped gets escaped twice: "&lt;" becomes "&amp;lt;".
    for (const QChar character : text) {
        switch (character.unicode()) {
        case u'&': escaped += QStringLiteral("&amp;"); break;
        case u'<': escaped += QStringLiteral("&lt;"); break;
        case u'>': escaped += QStringLiteral("&gt;"); break;
        case u'"': escaped += QStringLiteral("&quot;"); break;
        // As references, so that neither attribute values nor line ends are normalised away.
        case u'\t': escaped += QStringLiteral("&#9;"); break;
        case u'\n': escaped += QStringLiteral("&#10;"); break;
        case u'\r': escaped += QStringLiteral("&#13;"); break;
        default: escaped += character;
        }
    }
    return escaped;
}

// Prefixes stay unresolved: the parts name namespaces the scan need not know, and a prefix that
// was never declared must not stop an edit the readers would accept.
TXmlPartEditor::TXmlPartEditor(const QByteArray& bytes)
    : FText(QString::fromUtf8(bytes)), FReader(FText), FByteOrderMark(bytes.startsWith(Utf8ByteOrderMark)) {
    FReader.setNamespaceProcessing(false);
}

// FReader reads from FText, so its offsets index FText directly. Once a fault is kept in FError,
// every later call returns nullopt as well.
std::optional<TXmlTag> TXmlPartEditor::NextTag() {
    while (FError.isEmpty() && !FReader.atEnd()) {
        const QXmlStreamReader::TokenType token = FReader.readNext();
        if (token == QXmlStreamReader::DTD) FError = QStringLiteral("a document type in the part");
        if (token != QXmlStreamReader::StartElement && token != QXmlStreamReader::EndElement) continue;
        TXmlTag tag;
        tag.IsStart = token == QXmlStreamReader::StartElement;
        tag.QualifiedName = FReader.qualifiedName().toString();
        tag.LocalName = FReader.name().toString();
        tag.Prefix = FReader.prefix().toString();
        // A start tag takes the depth before counting itself and an end tag after counting itself
        // out, so both tags of an element carry the same number. In "<a><b/></a>" both tags of a
        // get 0 and both of b get 1.
        tag.Depth = tag.IsStart ? FDepth++ : --FDepth;
        // The reader's offset is exact after a tag's ">"; a tag holds a single "<", its first
        // character, since attribute values cannot hold one.
        tag.End = FReader.characterOffset();
        if (tag.IsStart) {
            tag.Attributes = FReader.attributes();
            tag.Start = FText.lastIndexOf(u'<', tag.End - 1);
            tag.SelfClosing = tag.End >= 2 && FText[tag.End - 2] == u'/';
            // The reader reports "<b/>" as a start and then an end at the same offset. In
            // "<a><b/></a>" the start of b runs from 3 to 7, and its end, also at 7, becomes the
            // empty range 7 to 7. A search back for "<" would find the start tag again.
            FLastStartEnd = tag.SelfClosing ? tag.End : -1;
        } else {
            tag.Start = tag.End == FLastStartEnd ? tag.End : FText.lastIndexOf(u'<', tag.End - 1);
            FLastStartEnd = -1;
        }
        return tag;
    }
    if (FReader.hasError() && FError.isEmpty()) FError = FReader.errorString();
    return std::nullopt;
}

// Offsets are places in the unedited text; queued edits never shift them.
void TXmlPartEditor::Insert(qsizetype offset, const QString& text) { FEdits.append({offset, offset, text}); }

void TXmlPartEditor::Replace(const TXmlTag& tag, const QString& text) { FEdits.append({tag.Start, tag.End, text}); }

void TXmlPartEditor::AppendToElement(const TXmlTag& start, const TXmlTag& end, const QString& content,
                                     const std::optional<QString>& startTag) {
    const QString opening = startTag.value_or(TagText(start));
    // The start tag's text must still end in "/>" here, as TagWithAttribute leaves it, because the
    // last "/" marks the cut. With the content "<c/>", "<row r="3"/>" becomes "<row
    // r="3"><c/></row>".
    if (start.SelfClosing) {
        Replace(start, opening.left(opening.lastIndexOf(u'/')) + u'>' + content + QStringLiteral("</") + start.QualifiedName + u'>');
        return;
    }
    if (startTag) Replace(start, opening);
    Insert(end.Start, content);
}

// This works on the tag's original text and queues nothing. Two calls for one tag each start
// afresh, so the second result lacks the first one's attribute.
QString TXmlPartEditor::TagWithAttribute(const TXmlTag& tag, const QString& qualifiedName, const QString& value) const {
    QString text = TagText(tag);
    const QString assignment = qualifiedName + QStringLiteral("=\"") + XmlEscaped(value) + u'"';
    // The white space required in front keeps "r" from matching the tail of "xr" or "x:r".
    const QRegularExpression existing(QStringLiteral("(?<=\\s)") + QRegularExpression::escape(qualifiedName) +
                                      QStringLiteral("\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
    if (const QRegularExpressionMatch match = existing.match(text); match.hasMatch())
        return text.replace(match.capturedStart(), match.capturedLength(), assignment);
    // The new attribute goes before "/>" or ">": "<c/>" has four characters, so it is inserted at
    // 2.
    const qsizetype closing = text.size() - (tag.SelfClosing ? 2 : 1);
    return text.insert(closing, u' ' + assignment);
}

QByteArray TXmlPartEditor::Edited() const {
    QList<TEdit> edits = FEdits;
    // The stable sort keeps edits at the same offset in the order they were queued. Ranges must
    // not overlap, and an insertion at a tag's start has to be queued before that tag's
    // replacement, since each copied gap runs from the last edit's end to the next one's start.
    std::stable_sort(edits.begin(), edits.end(), [](const TEdit& left, const TEdit& right) { return left.Start < right.Start; });
    QString edited;
    qsizetype copied = 0;
    for (const TEdit& edit : edits) {
        edited += QStringView(FText).mid(copied, edit.Start - copied);
        edited += edit.Text;
        copied = edit.End;
    }
    edited += QStringView(FText).mid(copied);
    return (FByteOrderMark ? Utf8ByteOrderMark : QByteArray()) + edited.toUtf8();
}

}  // namespace tavomir
