// The user's side of a window under test: questions answered from a list, messages recorded.
#pragma once

#include <deque>

#include "deck/host/WindowRoles.h"

namespace tavomir {

class TRecordingQuestions : public IUserQuestions {
public:
    QStringList Questions;
    QStringList Messages;
    // Answers for the next questions; when empty, the caller's batch answer is taken.
    std::deque<TAnswer> Answers;

    bool AskYesNo(const QString& question, bool batchAnswer) override {
        return Next(question, batchAnswer ? TAnswer::Yes : TAnswer::No) == TAnswer::Yes;
    }
    TAnswer AskYesNoCancel(const QString& question, TAnswer batchAnswer) override { return Next(question, batchAnswer); }
    void ShowMessage(const QString& text) override { Messages.append(text); }
    TInputAnswers ShowInputDialog(TDeck&, const std::vector<TInputRow>&, const QString&) override { return {}; }

private:
    TAnswer Next(const QString& question, TAnswer batchAnswer) {
        Questions.append(question);
        if (Answers.empty()) return batchAnswer;
        const TAnswer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};

}  // namespace tavomir
