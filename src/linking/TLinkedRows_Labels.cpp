// TLinkedRows: the label lines of a linked file, with the LINKCOLOR and LINKEXEC lines and the
// versions of the linked data.
#include "linking/TLinkedRows.h"

#include <memory>

#include "deck/host/PendingHints.h"
#include "deck/host/WindowRoles.h"
#include "deck/TDeck.h"
#include "labels/TFunctionEvaluator.h"
#include "linking/ILinkWindow.h"
#include "linking/LinkedValues.h"
#include "linking/TLinkCallOptions.h"
#include "linking/TValidationRun.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/LinkTexts.h"
#include "vocabulary/ListHelpers.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Shown once, when a field name holds a character reference.
constexpr int FieldNameEntityHint = 16;

}  // namespace

// LINKSPLIT: a field of the every-row list doubles each value, a field of the odd-rows list
// keeps it on the first of the two cards, of the even-rows list on the second.
void TLinkedRows::SplitFieldValues() {
    for (qsizetype field = 0; field < FFields.size(); ++field) {
        const QString name = FFields[field].toUpper();
        const bool every = FOptions.SplitEvery.contains(name);
        const bool odd = every || FOptions.SplitOdd.contains(name);
        const bool even = every || FOptions.SplitEven.contains(name);
        if (!(odd || even) || FValues[field].isEmpty()) continue;
        FValues[field] = u'|' + SplitSequenceRows(FieldElements(static_cast<int>(field)), odd, even).join(u'|');
    }
}

// "Name" twice becomes "Name1" and "Name2".
void TLinkedRows::NumberDuplicateNames() {
    const QStringList names = FFields;
    QHash<QString, int> numbered;
    for (QString& name : FFields)
        if (names.count(name) > 1) name += QString::number(++numbered[name]);
}

QStringList TLinkedRows::LabelLines(int& fileCards) {
    if (FRun.LinkWindow && FRun.LinkWindow->CheckedVersionIndex() >= 0) return CheckedVersionLines(fileCards);
    const QStringList lines = fileCards > 0 ? FieldLabelLines() : QStringList();
    AddVersion(lines.join(u'\n'));
    return lines;
}

// One line per field: its values joined by "|", trailing blanks kept as codes and quoted when
// the script would read the value otherwise; then its LINKCOLOR lines.
QStringList TLinkedRows::FieldLabelLines() {
    QStringList lines;
    bool entityInName = false;
    for (int field = 0; field < FFields.size(); ++field) {
        const QString& name = FFields[field];
        entityInName = entityInName || name.contains(QStringLiteral("&#"));
        const QString value = FLinkDisabledTest ? name : FValues[field].mid(1);
        lines.append(u'[' + name + QStringLiteral("]=") + QuoteIfSpecial(EscapeTrailingSpaces(value)));
        if (FLinkDisabledTest) continue;
        FRun.Engine().AddLinkedLabel(u'[' + name + u']', std::make_shared<const QStringList>(FieldElements(field)));
        lines.append(CellListLines(field));
    }
    if (entityInName) ShowHintWhenPending(FRun.Roles().Hints, FieldNameEntityHint);
    return lines;
}

// The LINKCOLOR labels of a field: its font colours, back colours, font names and font sizes,
// the cells at the field's position in the workbook's cell lists.
QStringList TLinkedRows::CellListLines(int fieldIndex) const {
    QStringList lines;
    for (int kind = 0; kind < CELL_LIST_COUNT; ++kind) {
        const int entry = FDeck.LinkFields().FindColor(FFields[fieldIndex].toUpper(), kind);
        if (entry < 0) continue;
        const QString sequence = DelimitedColumnAsSequence(FSource.CellLists[static_cast<std::size_t>(kind)], fieldIndex,
                                                           FColorRowLimit, FSource.Separator);
        lines.append(AddMissingBrackets(FDeck.LinkFields().GetColorLabel(entry, kind)) + u'=' + sequence);
    }
    return lines;
}

// A checked version of the linked data stands in for the file's rows.
QStringList TLinkedRows::CheckedVersionLines(int& fileCards) const {
    const int index = FRun.LinkWindow->CheckedVersionIndex();
    const auto& versions = FDeck.Jobs().ScriptVersions();
    const QString text = index < static_cast<int>(versions.size()) ? versions[static_cast<std::size_t>(index)].Name() : QString();
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    fileCards = MaxSequenceLength(lines);
    return lines;
}

// Each distinct text of the linked data is kept once, with the time it was first read.
void TLinkedRows::AddVersion(const QString& text) {
    if (FDeck.Jobs().AddScriptVersion(text).Added && FRun.LinkWindow) FRun.LinkWindow->LoadVersionList(FDeck);
}

QStringList TLinkedRows::ExecLines() const {
    QStringList lines;
    for (const QString& entry : FDeck.LinkFields().ExecFields()) {
        const int field = static_cast<int>(IndexIgnoringCase(FFields, entry));
        lines.append(field >= 0 ? ExecFieldLines(field) : ExecPartLines(entry));
    }
    return lines;
}

// A field of script lines: each card's line, its card range set to the card.
QStringList TLinkedRows::ExecFieldLines(int fieldIndex) const {
    QStringList lines;
    const QStringList elements = FieldElements(fieldIndex);
    for (int card = 1; card <= elements.size(); ++card) {
        const QString& element = elements[card - 1];
        if (element.isEmpty()) continue;
        // The cells were stored with their commas as codes; as a script line they are its
        // parameter separators again.
        const QString line = DecodeSeparatorCodes(element, QString(), true, false);
        lines.append(SetRangeParameter(ExpandBraces(line, FDeck.Run().Counters, &FDeck.Labels(), false, FDeck.Run()), card));
    }
    return lines;
}

// entry -> directive {"," part}: one line per card, "directive=part,part,..."; a part that is a
// field gives the card's value, any other its text with the card number for "§".
QStringList TLinkedRows::ExecPartLines(const QString& entry) const {
    TStringListD parts;
    parts.SetCommaText(entry);
    std::vector<QStringList> partElements;
    qsizetype cards = 0;
    for (const QString& part : parts) {
        const int field = static_cast<int>(IndexIgnoringCase(FFields, part));
        partElements.push_back(field >= 0 ? FieldElements(field) : QStringList());
        if (field >= 0) cards = std::max(cards, partElements.back().size());
    }
    QStringList lines;
    const QChar cardMarker = FDeck.Run().Markers.CardNumberChar;
    for (qsizetype card = 1; card <= cards; ++card) {
        QString line;
        for (int part = 0; part < parts.Count(); ++part) {
            const QStringList& elements = partElements[static_cast<std::size_t>(part)];
            QString text = parts[part];
            if (part > 0 && !elements.isEmpty()) text = elements[(card - 1) % elements.size()];
            else if (part > 0) text.replace(cardMarker, QString::number(card));
            line += (part == 0 ? QString() : part == 1 ? QStringLiteral("=") : QStringLiteral(",")) + text;
        }
        lines.append(line);
    }
    return lines;
}

QStringList TLinkedRows::FieldElements(int fieldIndex) const {
    const QString& value = FValues[fieldIndex];
    return value.isEmpty() ? QStringList() : value.mid(1).split(u'|');
}

}  // namespace tavomir
