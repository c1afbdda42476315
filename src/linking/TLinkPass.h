// TLinkPass: one call of the link pass. It walks the deck's script lines, applies the option
// directives of data linking, reads the files of LINK lines (CSV and text files, workbooks,
// database sources, sheets given by their key) and inline data, turns SEQUENCE blocks into labels, and puts the label lines
// of the linked data in place of each LINK line it read.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "deck/TScriptLine.h"
#include "linking/TLinkCallOptions.h"
#include "linking/TLinkedRows.h"
#include "platform/TResult.h"
#include "vocabulary/TReplacementMap.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

class TDeck;
class TValidationRun;

class TLinkPass {
public:
    TLinkPass(TValidationRun& run, int step, bool firstCall);

    // The deck's lines replaced by the call's output; cardCount gets the cards of the linked
    // data. False when a linked file was missing in step 2.
    bool Run(int& cardCount);

private:
    // The lines of a block up to its closing keyword; Closed false when the script ended first.
    // The walk goes on after EndIndex, the closing line (or the last line).
    struct TBlock {
        QStringList Lines;
        bool Closed = false;
        int EndIndex = 0;
    };
    // A file entry of a LINK line, resolved.
    struct TLinkEntry {
        QString File;
        QString Sheet;
        bool Exists = false;
    };
    using TOptionHandler = void (TLinkPass::*)(const QString& value);
    struct TOptionEntry {
        const char16_t* Name;
        bool Substituted;  // label references in the value are replaced first
        bool Deferrable;   // in step 1 a value still in square brackets waits for the next call
        TOptionHandler Handler;
    };

    // The walk (TLinkPass.cpp).
    void StartCall();
    void WalkLine();
    void Dispatch(const QString& value);
    void CopyLine(int index);
    void AppendLines(const QStringList& texts);
    QString Substituted(const QString& value) const;
    void SetLabelMapEntry(const QString& name, const QString& value);
    void EndCall();
    TBlock TakeBlock(QStringView closingKeyword) const;
    void ReportError(const QString& message);
    void ReportSyntaxError();
    void ShowHintWhenPending(int hint) const;

    // Option directives (TLinkPass_Options.cpp).
    static const TOptionEntry* FindOption(const QString& name);
    void ApplyOption(const TOptionEntry& option, const QString& value);
    std::optional<bool> SwitchOf(const QString& text);
    std::optional<bool> SingleSwitch(const QString& value);
    TStringListD Values(const QString& value) const;
    void OptionSeparator(const QString& value);
    void OptionNewLine(const QString& value);
    void OptionTab(const QString& value);
    void OptionBool(const QString& value);
    void OptionMulti(const QString& value);
    void OptionMulDis(const QString& value);
    void OptionMulCopy(const QString& value);
    void OptionUnicode(const QString& value);
    void OptionTrim(const QString& value);
    void OptionFont(const QString& value);
    void OptionAdo(const QString& value);
    void OptionAuto(const QString& value);
    void OptionCache(const QString& value);
    void OptionLabelMerge(const QString& value);
    void OptionPost(const QString& value);
    void OptionFill(const QString& value);
    void OptionRandom(const QString& value);
    void OptionCsv(const QString& value);
    void OptionEncode(const QString& value);
    void OptionEncodeCsv(const QString& value);
    void OptionReplace(const QString& value);
    void OptionStyles(const QString& value);
    void OptionExec(const QString& value);
    void OptionFilter(const QString& value);
    void OptionColor(const QString& value);
    void OptionSplit(const QString& value);
    void OptionSort(const QString& value);

    // SEQUENCE blocks (TLinkPass_Blocks.cpp).
    void ReadSequenceBlock(const QString& value);
    void ReadSequenceTable(const QStringList& lines);
    void ReadImageBlock(const QString& value);

    // LINK lines (TLinkPass_Files.cpp).
    void ReadLinkLine(QString value);
    void DeferLinkLine(bool inlineData);
    void ReadInlineData(int& linkCards);
    void ReadLinkedFiles(const TStringListD& values, int& linkCards);
    TLinkEntry ResolveEntry(QString entry, const QString& linkValue, bool& downloadTried);
    QString FindLinkedFile(const QString& fileName) const;
    QString FetchGoogleSheet(const QString& key, bool& downloadTried);
    void NoteMissingFile(const TLinkEntry& entry, const QString& linkValue);
    void ReadLinkedFile(const QString& fileName, const QString& sheetName, const QStringList& fields, int& linkCards);
    std::optional<TLinkedSource> ReadTextSource(const QString& fileName);
    std::optional<TLinkedSource> ReadWorkbookSource(const QString& fileName, const QString& sheetName);
    TResult<TLinkedSource> TextSourceOfLines(const QStringList& lines) const;
    TResult<TLinkedSource> CsvSourceOfText(const QString& text) const;
    void AppendLinkedRows(TLinkedSource source, const QStringList& fields, int& linkCards);

    TValidationRun& FRun;
    TDeck& FDeck;
    int FStep;
    bool FFirstCall;
    TLinkCallOptions FOptions;
    // The label map: upper-case names with brackets, and their values.
    TReplacementMap FLabelMap;
    TScriptLines FOutput;
    int FIndex = 0;     // the line in hand
    QString FName;      // its directive name, upper case
    bool FDeferred = false;
    bool FMacroMode = false;
    int FCardCount = 0;
    bool FOk = true;
};

}  // namespace tavomir
