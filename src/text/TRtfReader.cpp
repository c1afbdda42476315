// TRtfReader: RTF groups, tables, control words and text into a QTextDocument.
#include "text/TRtfReader.h"

#include <QStringDecoder>
#include <QTextBlockFormat>

#include <algorithm>
#include <array>

namespace tavomir {

namespace {

// RTF measures indents and spacing in twentieths of a point.
constexpr double TwipsPerPoint = 20;
// Nesting deeper than this is malformed input; deeper groups are read as their parent.
constexpr std::size_t MaxGroupDepth = 512;

// The characters 0x80 to 0x9F of the Windows code page RTF files are written in by default;
// the other bytes are the Latin-1 characters of the same number.
constexpr std::array<char16_t, 32> WindowsHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The ranges are spelled out because isalpha depends on the locale and is undefined for negative
// char values, which bytes above 127 may be. Control words consist of ASCII letters only.
bool IsLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// Returns -1 for anything but a hex digit, which no digit can give, so ReadHexCharacter can tell a
// malformed code.
int HexValue(char character) {
    if (IsDigit(character)) return character - '0';
    if (character >= 'a' && character <= 'f') return character - 'a' + 10;
    if (character >= 'A' && character <= 'F') return character - 'A' + 10;
    return -1;
}

// Characters that control words stand for.
struct TNamedCharacter {
    // Compared with the whole control word, without its backslash, so "line" does not match a
    // longer word.
    const char* Word;
    char16_t Character;
};
// ControlWord consults this table only in the text destination, so these words add nothing to font
// names or colours. The line separator breaks the line without ending the paragraph.
constexpr TNamedCharacter NamedCharacters[] = {
    {"tab", u'\t'},        {"line", QChar::LineSeparator}, {"emdash", 0x2014},    {"endash", 0x2013},
    {"bullet", 0x2022},    {"lquote", 0x2018},             {"rquote", 0x2019},    {"ldblquote", 0x201C},
    {"rdblquote", 0x201D}, {"emspace", 0x2003},            {"enspace", 0x2002},   {"qmspace", 0x2005},
};

// Destinations whose text is never shown.
constexpr const char* SkippedDestinations[] = {
    "stylesheet", "info",     "pict",     "header",  "footer",   "headerl", "headerr", "headerf", "footerl",
    "footerr",    "footerf",  "footnote", "object",  "fldinst",  "themedata", "colorschememapping",
    "latentstyles", "datastore", "xmlnstbl", "listtable", "listoverridetable", "rsidtbl", "generator",
    "filetbl",    "revtbl",   "pntext",   "pntxta",  "pntxtb",   "mmathPr", "nonshppict", "bkmkstart", "bkmkend",
};

}  // namespace

// The document is held by reference and not owned, so it must outlive the reader.
TRtfReader::TRtfReader(QTextDocument& document) : FDocument(document), FCursor(&document) {}

// Reads the input once from front to back. Text gathers in FPendingBytes and FPendingText and
// enters the document only in FlushPending, so anything that changes the format or the block has
// to flush first.
void TRtfReader::Read(const QByteArray& rtf) {
    FDocument.clear();
    FCursor = QTextCursor(&FDocument);
    FInput = rtf;
    FPosition = 0;
    // The bottom entry stands for the text outside any group. CloseGroup never removes it, so
    // FGroups.back() is valid throughout the reading.
    FGroups.assign(1, TGroupState{});
    FDepthBeyondLimit = 0;
    FColors.clear();
    FFonts.clear();
    while (FPosition < FInput.size()) {
        const char character = FInput[FPosition++];
        if (character == '{') {
            // The waiting text belongs to the group it was written in, so it is inserted before
            // the brace changes the current format.
            FlushPending();
            OpenGroup();
        } else if (character == '}') {
            FlushPending();
            CloseGroup();
        } else if (character == '\\') {
            // A backslash as the very last byte has nothing to escape, and the reading ends.
            if (FPosition >= FInput.size()) break;
            const char next = FInput[FPosition];
            if (IsLetter(next)) {
                const int start = FPosition;
                while (FPosition < FInput.size() && IsLetter(FInput[FPosition])) ++FPosition;
                const QByteArray word = FInput.mid(start, FPosition - start);
                const int numberStart = FPosition;
                if (FPosition < FInput.size() && FInput[FPosition] == '-') ++FPosition;
                // The limit of ten characters includes the minus sign; further digits are left in
                // the input.
                while (FPosition < FInput.size() && IsDigit(FInput[FPosition]) && FPosition - numberStart < 10)
                    ++FPosition;
                const QByteArray digits = FInput.mid(numberStart, FPosition - numberStart);
                bool hasNumber = false;
                // A missing number, a lone minus or a value too large for int leaves hasNumber
                // false and number at 0.
                const int number = digits.toInt(&hasNumber);
                // One space after a control word only ends it and is not text; a second one is
                // text.
                if (FPosition < FInput.size() && FInput[FPosition] == ' ') ++FPosition;
                ControlWord(word, hasNumber, number);
            } else {
                // The symbol is stepped over first because ReadHexCharacter expects FPosition at
                // its first digit.
                ++FPosition;
                ControlSymbol(next);
            }
        } else if (character != '\r' && character != '\n') {
            PlainText(character);
        }
    }
    FlushPending();
    // The last paragraph need not end in \par, so its properties are applied here.
    ApplyBlockFormat();
}

void TRtfReader::OpenGroup() {
    // Groups past the limit are only counted, so their closing braces can be matched. Three groups
    // too deep take three closing braces before CloseGroup removes real entries again.
    if (FGroups.size() >= MaxGroupDepth) {
        ++FDepthBeyondLimit;
        return;
    }
    // The child starts as a copy of its parent and works on that copy, so closing it undoes its
    // formats. The destination is copied too, which keeps groups nested in a skipped one hidden.
    FGroups.push_back(FGroups.back());
    FAfterStar = false;
}

void TRtfReader::CloseGroup() {
    if (FDepthBeyondLimit > 0) {
        --FDepthBeyondLimit;
        return;
    }
    // Taken before the entry is removed, since afterwards back() is the parent.
    const TGroupState::TDestination closing = FGroups.back().Destination;
    // A surplus closing brace leaves the bottom entry in place.
    if (FGroups.size() > 1) FGroups.pop_back();
    // Entries often have groups of their own inside the table. Closing one of those leaves the
    // parent in the font table as well, so the test passes only when the table itself ends.
    if (closing == TGroupState::TDestination::FontTable && FGroups.back().Destination != closing &&
        FPendingFontNumber >= 0 && !FPendingFontName.trimmed().isEmpty()) {
        // A font table whose last entry lacks its ";".
        FFonts[FPendingFontNumber] = QString::fromLatin1(FPendingFontName.trimmed());
        FPendingFontName.clear();
    }
    // Brings the cursor back to the format of the group that is current again.
    FCursor.setCharFormat(FGroups.back().Format);
}

// The order of the tests matters: destinations first, then the star, then the tables, and only
// then words that shape text. A word none of them knows is dropped.
void TRtfReader::ControlWord(const QByteArray& word, bool hasNumber, int number) {
    TGroupState& group = FGroups.back();
    const bool starred = FAfterStar;
    // The star counts only for the word right after it, so it is cleared even when that word turns
    // out to be known.
    FAfterStar = false;
    // Comes before the star is looked at, so a starred destination this reader knows is still
    // treated as its own kind.
    if (DestinationWord(word)) return;
    if (starred) {
        // An ignorable destination this reader does not know: its whole group is left out.
        group.Destination = TGroupState::TDestination::Skip;
        return;
    }
    switch (group.Destination) {
        case TGroupState::TDestination::Skip:
            return;
        case TGroupState::TDestination::FontTable:
            // The number is kept until the ";" that ends the entry; the other words of a font
            // entry are ignored.
            if (word == "f") FPendingFontNumber = number;
            return;
        case TGroupState::TDestination::ColorTable:
            if (word == "red") FRed = number;
            else if (word == "green") FGreen = number;
            else if (word == "blue") FBlue = number;
            // Tells a black written as three zeros from an entry with no colour at all.
            FColorGiven = FColorGiven || word == "red" || word == "green" || word == "blue";
            return;
        case TGroupState::TDestination::Text:
            break;
    }
    if (word == "u" && hasNumber) {
        AddCharacters(QString(QChar(static_cast<char16_t>(number < 0 ? number + 65536 : number))));
        SkipForUnicode();
        return;
    }
    if (word == "uc") {
        // The count belongs to the group, so closing the group restores the parent's count. A
        // negative one is taken as 0.
        group.SkipAfterUnicode = std::max(0, number);
        return;
    }
    for (const TNamedCharacter& named : NamedCharacters)
        if (word == named.Word) {
            AddCharacters(QString(QChar(named.Character)));
            return;
        }
    if (CharacterWord(word, hasNumber, number)) return;
    ParagraphWord(word, hasNumber, number);
}

// Words that open a destination: the tables are read, the others skipped.
bool TRtfReader::DestinationWord(const QByteArray& word) {
    // Only the current group changes its destination, so the earlier one returns when the group
    // closes.
    TGroupState& group = FGroups.back();
    if (word == "fonttbl") {
        group.Destination = TGroupState::TDestination::FontTable;
        FPendingFontName.clear();
        // -1 means that no \f has been seen yet; a name that ends before one is not stored.
        FPendingFontNumber = -1;
        return true;
    }
    if (word == "colortbl") {
        group.Destination = TGroupState::TDestination::ColorTable;
        FRed = FGreen = FBlue = 0;
        FColorGiven = false;
        return true;
    }
    for (const char* skipped : SkippedDestinations)
        if (word == skipped) {
            group.Destination = TGroupState::TDestination::Skip;
            return true;
        }
    return false;
}

bool TRtfReader::CharacterWord(const QByteArray& word, bool hasNumber, int number) {
    QTextCharFormat& format = FGroups.back().Format;
    // \b and \b1 turn bold on, \b0 turns it off.
    const bool on = !hasNumber || number != 0;
    // Flushing comes first because FlushPending inserts with this very format: otherwise text
    // written before the word would take the new look. It returns true so that each line below can
    // report the word as handled.
    const auto change = [&](auto&& apply) {
        FlushPending();
        apply();
        FCursor.setCharFormat(format);
        return true;
    };
    if (word == "plain") return change([&] { format = QTextCharFormat(); });
    if (word == "b") return change([&] { format.setFontWeight(on ? QFont::Bold : QFont::Normal); });
    if (word == "i") return change([&] { format.setFontItalic(on); });
    if (word == "ul") return change([&] { format.setFontUnderline(on); });
    if (word == "ulnone") return change([&] { format.setFontUnderline(false); });
    if (word == "strike") return change([&] { format.setFontStrikeOut(on); });
    // The size is in half points: \fs24 is 12 points and \fs21 is 10.5. A missing or zero size
    // leaves the old one.
    if (word == "fs") return change([&] {
        if (number > 0) format.setFontPointSize(number / 2.0);
    });
    if (word == "f") return change([&] { UseFont(number); });
    // An invalid colour clears the property instead of setting black, so the text goes back to the
    // default colour of wherever it is shown.
    if (word == "cf") return change([&] {
        const QColor color = TableColor(number);
        if (color.isValid()) format.setForeground(color);
        else format.clearForeground();
    });
    if (word == "cb" || word == "highlight") return change([&] {
        const QColor color = TableColor(number);
        if (color.isValid()) format.setBackground(color);
        else format.clearBackground();
    });
    if (word == "super") return change([&] { format.setVerticalAlignment(QTextCharFormat::AlignSuperScript); });
    if (word == "sub") return change([&] { format.setVerticalAlignment(QTextCharFormat::AlignSubScript); });
    if (word == "nosupersub") return change([&] { format.setVerticalAlignment(QTextCharFormat::AlignNormal); });
    return false;
}

// Apart from \par, these words only record values in the group; the block receives them in
// ApplyBlockFormat.
bool TRtfReader::ParagraphWord(const QByteArray& word, bool hasNumber, int number) {
    TGroupState& group = FGroups.back();
    // \li720 gives 36 points, and a word without a number gives 0.
    const double points = hasNumber ? number / TwipsPerPoint : 0;
    if (word == "par") {
        // The waiting text has to be in the paragraph before it ends, or it would land in the next
        // one.
        FlushPending();
        EndParagraph();
    } else if (word == "pard") {
        // Only the paragraph values go back to their defaults; the character format is left to
        // \plain.
        group.Alignment = Qt::AlignLeft;
        group.LeftIndent = group.RightIndent = group.FirstIndent = 0;
        group.SpaceBefore = group.SpaceAfter = 0;
    } else if (word == "ql") {
        group.Alignment = Qt::AlignLeft;
    } else if (word == "qc") {
        group.Alignment = Qt::AlignHCenter;
    } else if (word == "qr") {
        group.Alignment = Qt::AlignRight;
    } else if (word == "qj") {
        group.Alignment = Qt::AlignJustify;
    } else if (word == "li") {
        group.LeftIndent = points;
    } else if (word == "ri") {
        group.RightIndent = points;
    } else if (word == "fi") {
        // May be negative for a hanging first line: \fi-360 gives -18 points, measured from the
        // left indent.
        group.FirstIndent = points;
    } else if (word == "sb") {
        group.SpaceBefore = points;
    } else if (word == "sa") {
        group.SpaceAfter = points;
    } else {
        return false;
    }
    return true;
}

void TRtfReader::ControlSymbol(char symbol) {
    TGroupState& group = FGroups.back();
    switch (symbol) {
        case '*':
            FAfterStar = true;
            return;
        case '\'':
            ReadHexCharacter();
            return;
        case '\\':
        case '{':
        case '}':
            // An escaped brace or backslash goes the way of ordinary characters, so it can also be
            // part of a font name.
            PlainText(symbol);
            return;
        case '~':
            // AddCharacters does not look at the destination, so the test is made here. The
            // character is the no-break space; the next two cases give the non-breaking hyphen and
            // the soft hyphen.
            if (group.Destination == TGroupState::TDestination::Text) AddCharacters(QString(QChar(0x00A0)));
            return;
        case '_':
            if (group.Destination == TGroupState::TDestination::Text) AddCharacters(QString(QChar(0x2011)));
            return;
        case '-':
            if (group.Destination == TGroupState::TDestination::Text) AddCharacters(QString(QChar(0x00AD)));
            return;
        // Going through ControlWord keeps the mark without effect in tables and skipped groups.
        // When the line ends in a carriage return and a line feed, the line feed is passed over by
        // Read, so only one paragraph ends.
        case '\r':
        case '\n':
            // A backslash ending a line is a paragraph mark.
            ControlWord("par", false, 0);
            return;
        default:
            return;
    }
}

void TRtfReader::PlainText(char character) {
    TGroupState& group = FGroups.back();
    switch (group.Destination) {
        case TGroupState::TDestination::Skip:
            return;
        case TGroupState::TDestination::FontTable:
            if (character == ';') {
                // The bytes of the name, also those given as hex codes, are gathered first and
                // converted here, when the entry is complete.
                if (FPendingFontNumber >= 0) FFonts[FPendingFontNumber] = QString::fromLatin1(FPendingFontName.trimmed());
                FPendingFontName.clear();
            } else {
                FPendingFontName += character;
            }
            return;
        case TGroupState::TDestination::ColorTable:
            if (character == ';') {
                // An entry without components is stored as an invalid colour, so that it keeps its
                // index: a table that starts with ";" has its first real colour at 1. The mask
                // keeps values within 0 to 255, so 300 becomes 44.
                FColors.push_back(FColorGiven ? QColor(FRed & 0xFF, FGreen & 0xFF, FBlue & 0xFF) : QColor());
                FRed = FGreen = FBlue = 0;
                FColorGiven = false;
            }
            return;
        case TGroupState::TDestination::Text:
            break;
    }
    // Bytes are kept raw because a UTF-8 character can span several of them, each arriving in a
    // call of its own.
    FPendingBytes += character;
}

QString TRtfReader::DecodeByte(unsigned char byte) const {
    // Byte 0xE9 is é directly, while 0x92 looks up entry 18, the right single quotation mark.
    if (byte < 0x80 || byte >= 0xA0) return QString(QChar(byte));
    return QString(QChar(WindowsHighControls[byte - 0x80]));
}

// Bytes above 127 written straight into the text: a run that reads as UTF-8 is taken so (a
// script's own text), any other byte is a character of the Windows code page.
QString TRtfReader::DecodeBytes(const QByteArray& bytes) const {
    // Pure ASCII reads the same either way, so the decoder is not needed.
    if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return QString::fromLatin1(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString utf8 = decoder.decode(bytes);
    // One error rejects the whole run. C3 A9 reads as é in UTF-8; E9 followed by a space is not
    // valid UTF-8, and the code page then gives é and the space.
    if (!decoder.hasError()) return utf8;
    QString text;
    for (char byte : bytes) text += DecodeByte(static_cast<unsigned char>(byte));
    return text;
}

void TRtfReader::AddCharacters(const QString& characters) {
    // The raw bytes were written before these characters, so they are decoded and appended first
    // to keep the order.
    FPendingText += DecodeBytes(FPendingBytes);
    FPendingBytes.clear();
    FPendingText += characters;
}

void TRtfReader::ReadHexCharacter() {
    // Too few bytes left, or a digit that is not hex, leaves FPosition as it was, and Read takes
    // what follows as ordinary input.
    if (FPosition + 2 > FInput.size()) return;
    const int high = HexValue(FInput[FPosition]);
    const int low = HexValue(FInput[FPosition + 1]);
    if (high < 0 || low < 0) return;
    FPosition += 2;
    const TGroupState& group = FGroups.back();
    if (group.Destination == TGroupState::TDestination::FontTable) {
        FPendingFontName += static_cast<char>(high * 16 + low);
        return;
    }
    if (group.Destination != TGroupState::TDestination::Text) return;
    // A hex code is decoded by the code page alone and never joined with its neighbours as UTF-8:
    // \'e9 is 14 × 16 + 9 = 233, an é.
    AddCharacters(DecodeByte(static_cast<unsigned char>(high * 16 + low)));
}

// The characters after \uN that readers without Unicode show instead: a hex code, an escaped
// symbol or a plain character each count as one; a group or a control word ends the skip.
void TRtfReader::SkipForUnicode() {
    for (int left = FGroups.back().SkipAfterUnicode; left > 0 && FPosition < FInput.size(); --left) {
        const char character = FInput[FPosition];
        // The brace is left unread so that Read can open or close the group.
        if (character == '{' || character == '}') return;
        if (character == '\\') {
            if (FPosition + 1 >= FInput.size()) return;
            const char next = FInput[FPosition + 1];
            // Four characters are the backslash, the quote and two digits. In a cut-off file this
            // can pass the end, which the last line of the method puts right.
            if (next == '\'') FPosition += 4;
            else if (next == '\\' || next == '{' || next == '}') FPosition += 2;
            else return;
        } else {
            ++FPosition;
        }
    }
    FPosition = std::min(FPosition, static_cast<int>(FInput.size()));
}

void TRtfReader::FlushPending() {
    // An empty string adds nothing itself but makes AddCharacters decode the bytes still waiting.
    AddCharacters(QString());
    if (FPendingText.isEmpty()) return;
    // The format is that of the current group at this moment, which is why callers flush before
    // they change it or leave the group.
    FCursor.insertText(FPendingText, FGroups.back().Format);
    FPendingText.clear();
}

// Paragraph properties may stand anywhere in the paragraph they shape, so they are given to it
// when it ends.
void TRtfReader::EndParagraph() {
    // Must come before the new block, since the cursor then moves on to it. The group keeps its
    // values, so the next paragraph has the same shape unless \pard or other words change it.
    ApplyBlockFormat();
    FCursor.insertBlock(QTextBlockFormat(), FGroups.back().Format);
}

void TRtfReader::ApplyBlockFormat() {
    // Starts from an empty format and replaces the block's own, so nothing set earlier on the
    // block remains.
    const TGroupState& group = FGroups.back();
    QTextBlockFormat format;
    format.setAlignment(group.Alignment);
    format.setLeftMargin(group.LeftIndent);
    format.setRightMargin(group.RightIndent);
    format.setTextIndent(group.FirstIndent);
    format.setTopMargin(group.SpaceBefore);
    format.setBottomMargin(group.SpaceAfter);
    FCursor.setBlockFormat(format);
}

void TRtfReader::UseFont(int number) {
    TGroupState& group = FGroups.back();
    group.FontNumber = number;
    // Only fonts already read from the table are found. For an unknown number the text keeps the
    // family it had.
    const auto found = FFonts.find(number);
    if (found != FFonts.end() && !found->second.isEmpty())
        group.Format.setFontFamilies({found->second});
}

// Entry 0 (or one the table lacks) is the automatic colour.
QColor TRtfReader::TableColor(int number) const {
    // The caller treats an invalid colour as a request to clear the property, so a bad index gives
    // the default look instead of failing.
    if (number < 0 || number >= static_cast<int>(FColors.size())) return QColor();
    return FColors[static_cast<std::size_t>(number)];
}

}  // namespace tavomir
