// The first lines of a new script as the new-deck wizard writes them from its inputs, and the
// checks those inputs pass first.
#pragma once

#include <QString>
#include <QStringList>

#include "visual/TNewDeckInputs.h"

namespace tavomir {

class TNewDeckScript {
public:
    // Every check runs; the result holds one message per failed check, in the checks' order,
    // and is empty when the inputs may be written. Number fields are rewritten normalised: the
    // locale's decimal separator as "." and no blanks around.
    static QStringList ValidateInputs(TNewDeckInputs& inputs);
    // The script lines of checked inputs; visualOptions goes on the VISUAL line of the automatic
    // layout of the linked file.
    static QStringList BuildScript(const TNewDeckInputs& inputs, const QString& visualOptions);

private:
    static QStringList ColorLabelLines();
    static QString BorderLine(const TNewDeckInputs& inputs);
    static QString PageLine(const TNewDeckInputs& inputs);
    static QString DpiLine(const TNewDeckInputs& inputs);
    static QStringList GridLabelLines(const TNewDeckInputs& inputs);
    static QStringList ImageFolderLines(const TNewDeckInputs& inputs);
};

}  // namespace tavomir
