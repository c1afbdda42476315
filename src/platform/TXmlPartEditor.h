// TXmlPartEditor: an XML part changed in its own text. A stream scan gives the places of its tags,
// and edits insert or replace text at those places, so every character no edit touches (other
// elements, attributes, namespace prefixes, comments, white space) stays as it was.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

#include <optional>

namespace tavomir {

// A start or end tag as the scan met it. Names are as written: prefixes are kept, not resolved.
struct TXmlTag {
    bool IsStart = true;
    QString QualifiedName;
    QString LocalName;
    QString Prefix;
    QXmlStreamAttributes Attributes;
    // The element's depth: 0 for the root.
    int Depth = 0;
    // Where the tag's text runs, from its "<" to after its ">". The end of an element written as
    // "<x/>" has no text of its own: it starts and ends after the start tag.
    qsizetype Start = 0;
    qsizetype End = 0;
    // A start tag that closes its element too ("<x/>").
    bool SelfClosing = false;

    bool IsStartOf(const char16_t* localName, int depth) const;
    bool IsEndOf(const char16_t* localName, int depth) const;
    // The attribute of that qualified name, or empty.
    QString AttributeValue(const QString& qualifiedName) const;
    // A name in the tag's namespace prefix ("x:row" under "x:sheetData").
    QString Prefixed(const QString& localName) const;
};

class TXmlPartEditor {
public:
    // The part's bytes, read as UTF-8.
    explicit TXmlPartEditor(const QByteArray& bytes);

    // The next tag, or nullopt at the end of the part or at a fault (then Error() says which).
    // Parts with a document type declaration are refused, so no entity the scan would expand can
    // differ from what the readers see.
    std::optional<TXmlTag> NextTag();
    // Empty unless the scan met a fault.
    const QString& Error() const { return FError; }

    void Insert(qsizetype offset, const QString& text);
    void Replace(const TXmlTag& tag, const QString& text);
    // Puts the content in as the element's last, opening an element written as "<x/>"; with a
    // start tag given, that replaces the element's own.
    void AppendToElement(const TXmlTag& start, const TXmlTag& end, const QString& content,
                         const std::optional<QString>& startTag = std::nullopt);

    QString TagText(const TXmlTag& tag) const { return FText.mid(tag.Start, tag.End - tag.Start); }
    // The tag's text with the attribute set to the value, added before the tag's end when missing.
    QString TagWithAttribute(const TXmlTag& tag, const QString& qualifiedName, const QString& value) const;
    // The part with every edit made, as UTF-8.
    QByteArray Edited() const;

private:
    struct TEdit {
        qsizetype Start;
        qsizetype End;
        QString Text;
    };

    QString FText;
    QXmlStreamReader FReader;
    QString FError;
    int FDepth = 0;
    qsizetype FLastStartEnd = -1;
    QList<TEdit> FEdits;
    bool FByteOrderMark = false;
};

// The text escaped for an attribute value in double quotes or for element content.
QString XmlEscaped(const QString& text);

}  // namespace tavomir
