// TInputParameterFile: the ini file that keeps a script's INPUT answers between runs, section
// "Parameters", one key per INPUT line named by its label.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/FileResult.h"

namespace tavomir {

class TInputParameterFile {
public:
    explicit TInputParameterFile(QString fileName) : FFileName(std::move(fileName)) {}

    const QString& FileName() const { return FFileName; }

    // The stored answer of every label in order; empty for a label the file lacks.
    QStringList Load(const QStringList& labels) const;
    // Writes every answer under its label in one write, an answer with a blank in double quotes;
    // the other keys of the file stay.
    TFileResult Save(const QStringList& labels, const QStringList& values) const;

    // The script's name with ".ini" in place of its extension, as the parameter file and as the
    // name of the live preview's file in the temporary folder; empty for an unsaved script.
    static QString ForScript(const QString& scriptFile);

private:
    QString FFileName;
};

}  // namespace tavomir
