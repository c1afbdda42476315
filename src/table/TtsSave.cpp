// Tabletop Simulator save files: decks added to them, and objects copied within them.
#include "table/TtsSave.h"

#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <random>
#include <string>

#include "platform/FileReads.h"
#include "platform/FileResult.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TProgramRandom.h"

namespace tavomir {

namespace {

using TJson = nlohmann::ordered_json;

// Saves of large games with many pictures run to a few megabytes; a file past this is no save.
constexpr qint64 MaxSaveFileSize = qint64(256) << 20;
// Saves nest bags in bags a few levels deep; far deeper nesting is a crafted file.
constexpr int MaxSaveDepth = 256;

constexpr double DiffuseGrey = 0.713235259;

std::string Utf8(const QString& text) { return text.toStdString(); }

// The save parsed whole; nothing when it is no JSON or nests past MaxSaveDepth.
std::optional<TJson> ParseSave(const QByteArray& bytes) {
    bool tooDeep = false;
    const TJson::parser_callback_t depthCheck = [&tooDeep](int depth, TJson::parse_event_t, TJson&) {
        if (depth > MaxSaveDepth) tooDeep = true;
        return !tooDeep;
    };
    TJson document = TJson::parse(bytes.begin(), bytes.end(), depthCheck, false);
    if (tooDeep || document.is_discarded()) return std::nullopt;
    return document;
}

// The save as written back, with the NUL bytes that padded the read one.
QByteArray SaveText(const TJson& document, qsizetype trailingNuls) {
    const std::string text = document.dump(2, ' ', false, TJson::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size())) + QByteArray(trailingNuls, '\0');
}

// The NUL bytes that end the file: some saves are padded with them. JSON stops at a NUL, so one
// before other bytes would hide those: such a file is no save.
qsizetype TrailingNulCount(const QByteArray& bytes) {
    qsizetype count = 0;
    while (count < bytes.size() && bytes[bytes.size() - 1 - count] == '\0') ++count;
    return count;
}

// Every "GUID" text of the object and of the objects it holds.
void TakeGuids(const TJson& value, TTtsGuids& guids) {
    if (value.is_array()) {
        for (const TJson& item : value) TakeGuids(item, guids);
        return;
    }
    if (!value.is_object()) return;
    for (const auto& [key, member] : value.items()) {
        if (key == "GUID" && member.is_string()) guids.Take(QString::fromStdString(member.get<std::string>()));
        else TakeGuids(member, guids);
    }
}

// The identifiers 100, 200, ... of the cards in the order the deck holds them.
std::vector<int> CardOrder(const TTtsDeck& deck, TProgramRandom& random) {
    std::vector<int> identifiers;
    for (std::size_t card = 1; card <= deck.Fronts.size(); ++card) identifiers.push_back(int(card) * 100);
    if (deck.Shuffled) {
        std::vector<int> shuffled;
        while (!identifiers.empty()) {
            const auto picked = identifiers.begin() + random.Below(int(identifiers.size()));
            shuffled.push_back(*picked);
            identifiers.erase(picked);
        }
        return shuffled;
    }
    if (deck.FaceUp) std::reverse(identifiers.begin(), identifiers.end());
    return identifiers;
}

// The item of the list for a card number, counted round the list; empty for an empty list.
QString ItemForCard(const QStringList& items, int card) {
    if (items.isEmpty()) return {};
    const qsizetype count = items.size();
    return items.at(((card - 1) % count + count) % count);
}

// The line-break marks a script's texts use, as line breaks.
QString WithLineBreaks(QString text) {
    for (const char16_t* mark : {u"#LINE#BREAK#", u"\\13\\", u"<br>"})
        text.replace(QString::fromUtf16(mark), QStringLiteral("\n"), Qt::CaseInsensitive);
    return text;
}

TJson Transform(const TTtsDeck& deck) {
    return TJson{{"posX", deck.PosX},   {"posY", 1},           {"posZ", deck.PosZ},
                 {"rotX", 0},           {"rotY", 180},         {"rotZ", deck.FaceUp ? 0 : 180},
                 {"scaleX", deck.Scale}, {"scaleY", deck.Scale}, {"scaleZ", deck.Scale}};
}

// The members a deck and its cards share, up to the card-specific ones.
TJson ObjectHead(const TTtsDeck& deck, const QString& guid, const char* name, const QString& nickname,
                 const QString& description, bool inHands) {
    TJson object;
    object["GUID"] = Utf8(guid);
    object["Name"] = name;
    object["Transform"] = Transform(deck);
    object["Nickname"] = Utf8(nickname);
    object["Description"] = Utf8(description);
    object["GMNotes"] = "";
    object["AltLookAngle"] = TJson{{"x", 0}, {"y", 0}, {"z", 0}};
    object["ColorDiffuse"] = TJson{{"r", DiffuseGrey}, {"g", DiffuseGrey}, {"b", DiffuseGrey}};
    object["LayoutGroupSortIndex"] = 0;
    object["Value"] = 0;
    object["Locked"] = false;
    object["Grid"] = true;
    object["Snap"] = true;
    object["IgnoreFoW"] = false;
    object["MeasureMovement"] = false;
    object["DragSelectable"] = true;
    object["Autoraise"] = true;
    object["Sticky"] = true;
    object["Tooltip"] = true;
    object["GridProjection"] = false;
    object["HideWhenFaceDown"] = true;
    object["Hands"] = inHands;
    object["SidewaysCard"] = false;
    return object;
}

void AddScriptMembers(TJson& object) {
    object["LuaScript"] = "";
    object["LuaScriptState"] = "";
    object["XmlUI"] = "";
}

// The custom-deck entry of card n (from 1).
TJson CustomDeckEntry(const TTtsDeck& deck, int card) {
    const qsizetype backCount = deck.Backs.size();
    return TJson{{"FaceURL", Utf8(deck.Fronts[std::size_t(card - 1)].Address)},
                 {"BackURL", Utf8(deck.Backs.at((card - 1) % backCount))},
                 {"NumWidth", 1},
                 {"NumHeight", 1},
                 {"BackIsHidden", true},
                 {"UniqueBack", false},
                 {"Type", 0}};
}

TJson CardObject(const TTtsDeck& deck, int identifier, const QString& guid) {
    const int card = identifier / 100;
    const int frontCard = deck.Fronts[std::size_t(card - 1)].FrontCard;
    TJson object = ObjectHead(deck, guid, "CardCustom", WithLineBreaks(ItemForCard(deck.CardNames, frontCard)),
                              WithLineBreaks(ItemForCard(deck.Descriptions, frontCard)), true);
    object["CardID"] = identifier;
    object["CustomDeck"] = TJson{{std::to_string(card), CustomDeckEntry(deck, card)}};
    AddScriptMembers(object);
    return object;
}

TJson DeckObject(const TTtsDeck& deck, TTtsGuids& guids, TProgramRandom& random) {
    const std::vector<int> order = CardOrder(deck, random);
    TJson object = ObjectHead(deck, guids.Next(), "Deck", deck.Name, {}, false);
    object["DeckIDs"] = order;
    TJson customDeck = TJson::object();
    for (int card = 1; card <= int(deck.Fronts.size()); ++card) customDeck[std::to_string(card)] = CustomDeckEntry(deck, card);
    object["CustomDeck"] = customDeck;
    AddScriptMembers(object);
    TJson cards = TJson::array();
    for (const int identifier : order) cards.push_back(CardObject(deck, identifier, guids.Next()));
    object["ContainedObjects"] = cards;
    return object;
}

// The last object of the deck's name, or the end when there is none.
TJson::iterator ObjectNamed(TJson& objects, const QString& name) {
    const std::string nickname = Utf8(name);
    auto found = objects.end();
    for (auto object = objects.begin(); object != objects.end(); ++object) {
        if (!object->is_object()) continue;
        const auto member = object->find("Nickname");
        if (member != object->end() && member->is_string() && member->get<std::string>() == nickname) found = object;
    }
    return found;
}

// The save read and parsed, or the result text that says why not.
struct TReadSave {
    std::optional<TJson> Document;
    QString Failure;
    qsizetype TrailingNuls = 0;
};

TReadSave ReadSave(const QString& fileName) {
    const QFileInfo file(fileName);
    if (!file.exists() && !file.isSymLink()) return {std::nullopt, QStringLiteral("TTS file not found: ") + fileName};
    const TFileBytes read = ReadFileBounded(fileName, MaxSaveFileSize);
    if (read.Check != TFileCheck::Readable)
        return {std::nullopt, UnableToRead(fileName, RefusedFileReason(read.Check, MaxSaveFileSize))};
    const qsizetype trailingNuls = TrailingNulCount(read.Bytes);
    const QByteArray text = read.Bytes.left(read.Bytes.size() - trailingNuls);
    std::optional<TJson> document = text.contains('\0') ? std::nullopt : ParseSave(text);
    if (!document) return {std::nullopt, QStringLiteral("Error in parsing TTS file.")};
    if (!document->is_object() || !document->contains("ObjectStates") || !(*document)["ObjectStates"].is_array())
        return {std::nullopt, QStringLiteral("Array \"ObjectStates\" not found in TTS file.")};
    return {std::move(document), {}, trailingNuls};
}

// The position of the character where the braces met from the pattern on reach the level:
// walking backwards "{" opens a level, walking forwards "}" does; the text's end when never.
qsizetype BlockEdge(const QString& text, qsizetype from, int level, bool forwards) {
    const QChar opening = forwards ? u'}' : u'{';
    const QChar closing = forwards ? u'{' : u'}';
    int count = 0;
    const qsizetype step = forwards ? 1 : -1;
    for (qsizetype position = from; position >= 0 && position < text.size(); position += step) {
        if (text[position] == opening) ++count;
        else if (text[position] == closing) --count;
        if (count == level) return position;
    }
    return forwards ? text.size() - 1 : 0;
}

// The value after "name": replaced by a blank and a random real in [-15, 15). It ends at the next
// "," or, for the last member of its object, at the "}" that closes the object.
void ScatterCoordinate(QString& object, const QString& name, TProgramRandom& random) {
    const QString key = u'"' + name + QStringLiteral("\":");
    const qsizetype found = object.indexOf(key);
    if (found < 0) return;
    const qsizetype start = found + key.size();
    qsizetype end = start;
    while (end < object.size() && object[end] != u',' && object[end] != u'}') ++end;
    if (end == object.size()) return;
    const double value = std::uniform_real_distribution<double>(-15.0, 15.0)(random.Engine());
    object.replace(start, end - start, u' ' + QString::number(value, 'g', 15));
}

// The copy numbered number: the patterns renamed from current's number to its own.
QString NumberedCopy(QString copy, const QStringList& patterns, const TTtsDuplicate& request, int number) {
    const QString currentText = QString::number(request.Current);
    for (const QString& pattern : patterns) {
        QString renamed = pattern;
        const qsizetype at = renamed.indexOf(currentText);
        if (at >= 0) renamed.replace(at, currentText.size(), QString::number(number));
        copy.replace(pattern, renamed);
    }
    return copy;
}

}  // namespace

QString TTtsGuids::Next() {
    QString guid;
    do guid = QString::number(++FLast);
    while (FTaken.count(guid) != 0);
    FTaken.insert(guid);
    return guid;
}

TTtsAddResult AddDecksToTTSFile(const QString& readFile, const QString& writeFile, const TTtsDeck& deck,
                                TTtsGuids& guids, TProgramRandom& random) {
    TReadSave save = ReadSave(readFile);
    if (!save.Document) return {save.Failure, true};
    if (deck.Fronts.empty()) return {QStringLiteral("List of fronts is empty"), true};
    if (deck.Backs.isEmpty()) return {QStringLiteral("List of backs is empty"), true};
    TJson& document = *save.Document;
    TakeGuids(document, guids);
    TJson& objects = document["ObjectStates"];
    TJson deckObject = DeckObject(deck, guids, random);
    const auto replaced = ObjectNamed(objects, deck.Name);
    if (replaced != objects.end()) *replaced = std::move(deckObject);
    else objects.push_back(std::move(deckObject));
    if (const TFileResult written = WriteFileReplacing(writeFile, SaveText(document, save.TrailingNuls)); !written)
        return {QStringLiteral("TTS file not saved: ") + written.Reason(), true};
    return {QStringLiteral("Added deck ") + deck.Name + QStringLiteral(" in TTS file.")};
}

QString TtsSaveProblem(const QString& fileName) { return ReadSave(fileName).Failure; }

TResult<int> DuplicateTtsObjects(const TTtsDuplicate& request, TProgramRandom& random) {
    QStringList patterns = SplitSequence(request.Patterns).Items();
    // An empty pattern is found everywhere and would rename nothing.
    patterns.removeAll(QString());
    if (patterns.isEmpty()) return 0;
    const TFileBytes read = ReadFileBounded(request.SaveFile, MaxSaveFileSize);
    if (read.Check != TFileCheck::Readable)
        return TResult<int>::Failed(UnableToRead(request.SaveFile, RefusedFileReason(read.Check, MaxSaveFileSize)));
    const QString text = QString::fromUtf8(read.Bytes);
    const qsizetype found = text.indexOf(patterns.first());
    if (found < 0) return 0;
    const int level = request.Cards ? 3 : 2;
    const qsizetype start = BlockEdge(text, found, level, false);
    const qsizetype end = BlockEdge(text, found, level, true);
    const QString block = text.mid(start, end - start + 1);
    QString written = text.left(start) + block;
    int copies = 0;
    for (int number = request.Current + 1; number <= request.Maximum; ++number, ++copies) {
        QString copy = block;
        if (request.RandomPosition) {
            ScatterCoordinate(copy, QStringLiteral("posX"), random);
            ScatterCoordinate(copy, QStringLiteral("posZ"), random);
        }
        written += QStringLiteral(",\n    ") + NumberedCopy(copy, patterns, request, number);
    }
    written += text.mid(end + 1);
    if (const TFileResult result = WriteFileReplacing(request.SaveFile, written.toUtf8()); !result)
        return TResult<int>::Failed(result.Reason());
    return copies;
}

}  // namespace tavomir
