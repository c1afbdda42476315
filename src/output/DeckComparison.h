// COMPARE: the cards whose images differ between an older script and the current text, each
// drawn into PNG files by a hidden child copy of the program, and the build step that makes those
// cards the print range of PRINT=COMPARE.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

class IBuildProgress;
class TDeck;
class TLog;
struct TBuildSteps;

// The number between the last "_" of the name and the first ".png" after it; 0 when either is
// missing or the text between is no integer.
int CardNumberFromImageName(const QString& name);

// The cards of the current files that no older file matches by card number and CRC-32, written
// as compact runs ("3-5,9"); empty when every card matches.
QString DifferingCards(const QStringList& olderFiles, const QStringList& currentFiles);

// What a comparison found: the differing cards, or why it could not tell.
struct TComparison {
    QString Range;    // empty: no card differs
    QString Failure;  // empty when both copies drew their cards
    bool Failed() const { return !Failure.isEmpty(); }
};

// The current text is written to a copy file that stands for the script in its own folder, so
// that its relative names mean the same files as the script's. Every folder and file lives in the
// run's private temporary folder and goes when the comparison ends. The build's Cancel, seen
// through its progress role, stops the copies.
TComparison CompareScriptVersions(TDeck& deck, const QString& olderScript, const QString& currentText,
                                  IBuildProgress* progress = nullptr);

// With PRINT=COMPARE and a COMPARE script, outside child copies: the log line and print range.
void AddDeckComparison(TBuildSteps& steps, TLog& log);

}  // namespace tavomir
