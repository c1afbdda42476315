// The command lines of child copies of the program.
#include "output/ChildCopyCommands.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

#include "render/TExecutorParameters.h"
#include "deck/CardStateRanges.h"
#include "deck/ChildBuildChain.h"
#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "deck/TRunContext.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// The output kinds of TAVOMIR and the batch switch each asks for; any other kind only builds.
struct TOutputKindSwitch {
    const char16_t* Kind;
    const char16_t* Switch;
};

// Matched exactly against the trimmed, upper-cased item, so an entry has to be in upper case to be
// found, and "gif" gives "/CREATEGIF" without being taken for "GIFA".
constexpr TOutputKindSwitch OutputKindSwitches[] = {
    {u"BMP", u"/CREATEBMP"}, {u"JPG", u"/CREATEJPG"},   {u"PNG", u"/CREATEPNG"}, {u"GIF", u"/CREATEGIF"},
    {u"GIFA", u"/CREATEGIFA"}, {u"TIF", u"/CREATETIF"}, {u"PDF", u"/CREATEPDF"},
};

QString OutputKindSwitch(const QString& kind) {
    const QString upper = kind.trimmed().toUpper();
    for (const TOutputKindSwitch& entry : OutputKindSwitches)
        if (upper == QStringView(entry.Kind)) return QString::fromUtf16(entry.Switch);
    // Reached also when the line has no output item, since the kind is then empty.
    return QStringLiteral("/EXEC");
}

// A relative name means the card's work folder; a trailing "/" (an output folder) stays.
QString InWorkFolder(const TDeck& deck, const TCardState& state, const QString& name) {
    const QString workFolder = CardWorkFolder(deck, state);
    // An empty name stays empty: joined to the folder it would come out as the work folder itself.
    if (name.isEmpty() || QDir::isAbsolutePath(name) || workFolder.isEmpty()) return name;
    return QDir(workFolder).filePath(name);
}

// Each item of the "|" sequence that holds "=" becomes "/" open name close "=" value.
QStringList PresetItemSwitches(TCardState& state, const QString& presets, QChar open, QChar close) {
    QStringList switches;
    const TStringListD items = SplitSequence(presets);
    for (int index = 0; index < items.Count(); ++index) {
        // Braces are expanded after the split, so a "|" in an expanded value stays part of its
        // item, and the "=" may itself come from a brace.
        const QString item = ExpandCardBraces(state, items[index]);
        // The first "=" divides name from value: with square brackets, "A=b=c" becomes "/[A]=b=c".
        const qsizetype equals = item.indexOf(u'=');
        if (equals < 0) continue;
        switches.append(QStringLiteral("/") + open + item.left(equals) + close + u'=' + item.mid(equals + 1));
    }
    return switches;
}

// Indexed by the save dialog's format number, so the order has to follow the dialog's list: 0
// gives "/CREATEBMP", 6 "/CREATEPDF".
constexpr const char16_t* ImageFormatSwitches[] = {
    u"/CREATEBMP", u"/CREATEJPG", u"/CREATEPNG", u"/CREATEGIF", u"/CREATETIF", u"/CREATETIFCMYK", u"/CREATEPDF", u"/CREATEPDFA",
};

// A quote inside ends the quoted part, adds an escaped quote and starts a new one.
QString ShellQuoted(const QString& value) {
    // it's becomes 'it'\''s', which sh joins back into one word.
    return u'\'' + QString(value).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

}  // namespace

QStringList SplitCardRange(int total, int count) {
    QStringList ranges;
    // With no more ranges than cards the share below is at least 1: 2 cards over 5 copies give
    // "1-1" and "2-2".
    count = std::min(count, total);
    if (count < 1) return ranges;
    const int share = total / count;
    for (int index = 0; index < count; ++index) {
        // The last range takes the remainder of the division: 10 cards over 3 copies have a share
        // of 3 and give "1-3", "4-6" and "7-10".
        const int last = index == count - 1 ? total : share * (index + 1);
        ranges.append(QStringLiteral("%1-%2").arg(share * index + 1).arg(last));
    }
    return ranges;
}

QStringList ChildBuildArguments(const TChildBuildCommand& command) {
    // The oversampling is written with 17 significant digits, enough for the child to read back
    // exactly the same double.
    QStringList arguments{QStringLiteral("/CREATECARDS"),
                          QStringLiteral("/ID=") + QString::number(command.Number),
                          QStringLiteral("/RANGE=") + command.Range,
                          QStringLiteral("/OUTPUT=") + command.ResultFolder,
                          QStringLiteral("/SCRIPTFOLDER=") + command.ScriptFolder,
                          QStringLiteral("/LINKEDCARDS=") + QString::number(command.LinkedCards),
                          QStringLiteral("/DPI=") + QString::number(command.Dpi),
                          QStringLiteral("/OVERSAMPLE=") + QString::number(command.Oversample, 'g', 17)};
    arguments += command.Presets;
    arguments += {QStringLiteral("/NOINISAVE"), command.Script};
    return arguments;
}

QStringList PresetSwitches(const TRunSettings& settings) {
    QStringList switches;
    for (const TLabel& preset : settings.LabelPresets)
        switches.append(QStringLiteral("/") + preset.Name + u'=' + preset.Value);
    // Names and values are parallel lists; value() gives an empty text for a name that has no
    // value at its index, where operator[] would read past the end.
    for (qsizetype index = 0; index < settings.SectionPresetNames.size(); ++index)
        switches.append(QStringLiteral("/(") + settings.SectionPresetNames[index] + QStringLiteral(")=") +
                        settings.SectionPresetValues.value(index));
    return switches;
}

TTavomirCommand ReadTavomirLine(const TDeck& deck, TCardState& state, const QString& parameters, int card) {
    TStringListD items;
    items.SetCommaText(parameters);
    // Positions count from 1, as in the line's syntax. has() is true for an item that is there but
    // empty, while at() gives the same empty text for an empty and an absent one.
    const auto has = [&items](int position) { return position <= items.Count(); };
    const auto at = [&items](int position) { return position <= items.Count() ? items[position - 1] : QString(); };
    const auto expanded = [&state, &at](int position) { return ExpandCardBraces(state, at(position)); };
    TTavomirCommand command;
    const QString runRange = ExpandCardRange(state, has(9) ? at(9) : QStringLiteral("0"));
    // A card outside the run range leaves before the other items are expanded, with Source and
    // Refusal both empty, which ExecTavomir answers with false.
    if (!CardInRange(runRange, card, deck.Cards().CardTotal)) return command;
    // Expanded and unquoted before the test for "*", so the mark also counts inside the quotes or
    // when a brace supplies it.
    QString source = StripOuterQuotes(expanded(1).trimmed());
    if (source.startsWith(u'*')) {
        source = source.mid(1).trimmed();
        command.Wait = false;
    }
    source = CleanFilePath(source);
    if (source.isEmpty()) return command;
    const QString& script = deck.Document().FileName;
    const QString child = InWorkFolder(deck, state, source);
    // RefusedByLimit stays false here, so ExecTavomir logs this refusal as a message on the line
    // instead of passing it to RefuseLine.
    if (IsSameScript(child, script)) {
        command.Refusal = ChildBuildRefusal({}, source, source);
        return command;
    }
    command.Refusal = ChildBuildRefusal(state.Carried.Run.Settings.ParentScripts, script, child);
    // The budget is asked only when the chain raises no objection, so a cycle or too deep a chain
    // is the reason shown when both apply.
    if (command.Refusal.isEmpty()) command.Refusal = ChildBuildBudgetRefusal(state.Carried.Run, QStringLiteral("TAVOMIR <%1>").arg(child));
    command.RefusedByLimit = !command.Refusal.isEmpty();
    if (!command.Refusal.isEmpty()) return command;
    // Set only once nothing refuses the line, because callers take a filled Source as leave to
    // start the child.
    command.Source = child;
    command.Arguments = {command.Source, OutputKindSwitch(at(2))};
    if (has(3)) command.Arguments.append(QStringLiteral("/OUTPUT=") + InWorkFolder(deck, state, CleanFilePath(expanded(3))));
    if (const QString dpi = expanded(4).trimmed(); !dpi.isEmpty()) command.Arguments.append(QStringLiteral("/DPI=") + dpi);
    if (const QString oversample = expanded(5).trimmed(); !oversample.isEmpty())
        command.Arguments.append(QStringLiteral("/OVERSAMPLE=") + oversample);
    if (has(6)) command.Arguments.append(QStringLiteral("/RANGE=") + expanded(6).trimmed());
    // The preset items go in unexpanded, since PresetItemSwitches expands each one after its
    // split.
    command.Arguments += PresetItemSwitches(state, at(7), u'[', u']');
    command.Arguments += PresetItemSwitches(state, at(8), u'(', u')');
    command.Arguments.append(QStringLiteral("/NOINISAVE"));
    return command;
}

QString ImageFormatSwitch(int imageFormat) {
    const bool known = imageFormat >= 0 && imageFormat < int(std::size(ImageFormatSwitches));
    return QString::fromUtf16(ImageFormatSwitches[known ? imageFormat : 0]);
}

std::vector<TProcessCommand> ImageSaveCopyCommands(const QString& program, const TImageSaveCopies& copies,
                                                   int cardCount) {
    std::vector<TProcessCommand> commands;
    const QStringList ranges = SplitCardRange(cardCount, copies.ProcessCount);
    // Runs over the ranges, not ProcessCount: fewer cards than copies give fewer commands, and no
    // cards give none.
    for (qsizetype index = 0; index < ranges.size(); ++index) {
        TProcessCommand command;
        command.Program = program;
        command.WorkingFolder = copies.OutputFolder;
        command.Arguments.append(ImageFormatSwitch(copies.ImageFormat));
        if (!copies.DpiText.isEmpty()) command.Arguments.append(QStringLiteral("/DPI=") + copies.DpiText);
        if (copies.Oversample != 1) command.Arguments.append(QStringLiteral("/OVERSAMPLE=") + QString::number(copies.Oversample));
        command.Arguments += {QStringLiteral("/ID=") + QString::number(index + 1), QStringLiteral("/RANGE=") + ranges[index],
                              QStringLiteral("/OUTPUT=") + copies.OutputFolder, QStringLiteral("/NOINISAVE"), copies.Script};
        commands.push_back(std::move(command));
    }
    return commands;
}

QString BatchScriptFileName(const QString& script) {
    // completeBaseName() drops only the last suffix, so "deck.v2.txt" gives "deck.v2.sh".
    const QFileInfo file(script);
    return file.dir().filePath(file.completeBaseName() + QStringLiteral(".sh"));
}

QByteArray BatchScriptText(const QString& program, const QString& script) {
    return ("#!/bin/sh\n" + ShellQuoted(program) + u' ' + ShellQuoted(script) + QStringLiteral(" /CREATEPDF /NOPDFDIAG\n"))
        .toUtf8();
}

}  // namespace tavomir
