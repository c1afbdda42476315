// TRtfReader: reads rich text in RTF into a QTextDocument: groups, the font and colour tables,
// character sizes, styles and colours, paragraphs with their alignment and indents, and
// characters given by code.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <map>
#include <vector>

namespace tavomir {

class TRtfReader {
public:
    // The text is appended to the document, which the reader empties first.
    explicit TRtfReader(QTextDocument& document);

    // Reads the whole text; what it does not know (a control word, an unbalanced brace) is
    // skipped rather than refused, so every file draws what it can.
    void Read(const QByteArray& rtf);

private:
    // What a group inherits from the one around it and gives back when it closes.
    struct TGroupState {
        QTextCharFormat Format;
        Qt::Alignment Alignment = Qt::AlignLeft;
        double LeftIndent = 0;   // points
        double RightIndent = 0;
        double FirstIndent = 0;
        double SpaceBefore = 0;
        double SpaceAfter = 0;
        int FontNumber = -1;
        int SkipAfterUnicode = 1;  // characters after \uN that stand for it (\ucN)
        enum class TDestination { Text, Skip, FontTable, ColorTable } Destination = TDestination::Text;
    };

    void OpenGroup();
    void CloseGroup();
    void ControlWord(const QByteArray& word, bool hasNumber, int number);
    bool CharacterWord(const QByteArray& word, bool hasNumber, int number);
    bool ParagraphWord(const QByteArray& word, bool hasNumber, int number);
    bool DestinationWord(const QByteArray& word);
    void ControlSymbol(char symbol);
    void PlainText(char character);
    void FlushPending();
    void EndParagraph();
    void ApplyBlockFormat();
    void UseFont(int number);
    QColor TableColor(int number) const;
    void ReadHexCharacter();
    void SkipForUnicode();
    QString DecodeByte(unsigned char byte) const;
    QString DecodeBytes(const QByteArray& bytes) const;
    void AddCharacters(const QString& characters);

    QTextDocument& FDocument;
    QTextCursor FCursor;
    QByteArray FInput;
    int FPosition = 0;
    std::vector<TGroupState> FGroups;
    int FDepthBeyondLimit = 0;  // groups opened past the nesting limit, read as their parent
    // The tables the file declares: fonts by number, colours by their place (0 is "automatic").
    std::map<int, QString> FFonts;
    QByteArray FPendingFontName;
    int FPendingFontNumber = -1;
    std::vector<QColor> FColors;
    int FRed = 0, FGreen = 0, FBlue = 0;
    bool FColorGiven = false;
    QString FPendingText;
    QByteArray FPendingBytes;  // plain text bytes not yet decoded
    bool FAfterStar = false;
};

}  // namespace tavomir
