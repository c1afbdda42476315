// Hosts of the sections and script list windows for their tests: a script held as lines, a
// recording of validations, builds and caret moves, and answers given in advance.
#pragma once

#include <QStringList>

#include <deque>

#include "ui/IScriptListHost.h"
#include "ui/ISectionsWindowHost.h"

namespace tavomir::testing {

// The cycle build runs on the recording host itself, which stands for the deck's session.
class TRecordingSectionsHost : public ISectionsWindowHost, public ISectionCycleHost {
public:
    // The script under test, one entry per line, indexed from 0. Replacements from the window land
    // here directly, so a test reads the result from the same list it filled.
    QStringList Lines;
    QStringList Events;  // "validate", "build", "cycle <sections on><repetition>"
    int Caret = 0;
    // The last repetition given to SetSectionCycle. ValidateAndBuild puts it into its event, so it
    // must be set before that build.
    int Cycle = 0;
    QStringList Saved;
    QStringList Messages;

    QStringList ScriptLines() const override { return Lines; }
    void ReplaceScriptLine(int index, const QString& text) override { Lines[index] = text; }
    TCommentStyle CommentStyle() const override { return TCommentStyle{1, QString(), true}; }
    void SetSectionCycle(int repetition) override { Cycle = repetition; }
    // Builds nothing: it notes which sections are ON at this moment. With Border and inner ON and
    // Cycle at 1 the event is "cycle Borderinner1", names in script order with nothing between
    // them.
    void ValidateAndBuild() override {
        QString on;
        // The match is case sensitive, so a line written as "section=Border,on" is not counted. In
        // "SECTION=inner,ON,N" the second comma field is the switch, and the name is what follows
        // the first 8 characters up to the comma.
        for (const QString& line : Lines)
            if (line.startsWith(u"SECTION=") && line.section(u',', 1, 1) == u"ON") on += line.mid(8).section(u',', 0, 0);
        Events.append(QStringLiteral("cycle %1%2").arg(on).arg(Cycle));
    }
    void ClearSavedFiles() override { Saved.clear(); }
    QStringList SavedFiles() const override { return Saved; }
    void SetCycleBuildRunning(bool) override {}
    QString ScriptFileName() const override { return {}; }
    QString WorkFolder() const override { return {}; }
    void ShowMessage(const QString& text) override { Messages.append(text); }
    void MoveCaretToLine(int lineIndex) override { Caret = lineIndex; }
    int CaretLine() const override { return Caret; }
    void Validate() override { Events.append(QStringLiteral("validate")); }
    void Build() override { Events.append(QStringLiteral("build")); }
    // Runs the real TSectionCycle with this object as its host, so the cycle's calls come back to
    // the overrides above and are recorded. The cast picks the second of the two base interfaces.
    void CycleBuild(TSectionList& sections, TSectionCycleOptions options) override {
        TSectionCycle(sections, static_cast<ISectionCycleHost&>(*this), options).Run();
    }
};

class TRecordingScriptListHost : public IScriptListHost {
public:
    std::deque<TResult<QString>> FileAnswers;  // for AskListToOpen and AskListToSave in turn
    TResult<QStringList> ScriptsToAdd = TResult<QStringList>::Cancelled();
    // Given to every AskYesNoCancel; unlike FileAnswers it is not used up.
    TAnswer KeepAnswer = TAnswer::Cancel;
    bool EraseAnswer = false;
    QStringList Questions;
    QStringList Messages;
    QStringList Opened;  // "tab:<file>" or "new:<file>"
    QStringList TabFiles;
    QStringList Ran;  // "<file> <output> <by count>"
    QString StopAt;

    TResult<QString> AskListToOpen() override { return NextFile(); }
    TResult<QString> AskListToSave() override { return NextFile(); }
    TResult<QStringList> AskScriptsToAdd() override { return ScriptsToAdd; }
    TAnswer AskYesNoCancel(const QString& question) override {
        Questions.append(question);
        return KeepAnswer;
    }
    bool AskYesNo(const QString& question) override {
        Questions.append(question);
        return EraseAnswer;
    }
    void ShowMessage(const QString& text) override { Messages.append(text); }
    void OpenScript(const QString& fileName, bool inNewTab) override {
        Opened.append((inNewTab ? QStringLiteral("new:") : QStringLiteral("tab:")) + fileName);
    }
    QStringList OpenTabFileNames() const override { return TabFiles; }
    TListedScriptRun RunListedScript(const QString& fileName, TScriptListOutput output, bool byCount) override {
        Ran.append(QStringLiteral("%1 %2 %3").arg(fileName).arg(static_cast<int>(output)).arg(byCount));
        // The run is recorded before the answer is chosen, so the file that stops the list is in
        // Ran too.
        return fileName == StopAt ? TListedScriptRun::Stopped : TListedScriptRun::Done;
    }

private:
    // Hands out the prepared answers oldest first, for opening and saving alike. Once they run out
    // it answers Cancelled, which also keeps front() from being called on an empty deque.
    TResult<QString> NextFile() {
        if (FileAnswers.empty()) return TResult<QString>::Cancelled();
        TResult<QString> answer = FileAnswers.front();
        FileAnswers.pop_front();
        return answer;
    }
};

}  // namespace tavomir::testing
