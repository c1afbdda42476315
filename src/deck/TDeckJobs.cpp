// The job lists of a deck: the MODULEPDF fields under their files, the to-do text and the data
// versions with their times.
#include "deck/TDeckJobs.h"

#include <QTime>

#include <memory>

namespace tavomir {

void TDeckJobs::AddPdfModule(const TModulePDF& field) {
    FPdfModules.Add(field.ResultFile + u'|' + field.SourceFile, std::make_unique<TModulePDF>(field));
}

QString TDeckJobs::GetTodoText() const {
    QString text;
    for (const QString& item : FTodoItems) text += item + u'\n';
    return text;
}

TScriptVersionAdded TDeckJobs::AddScriptVersion(const QString& text) {
    for (std::size_t index = 0; index < FScriptVersions.size(); ++index)
        if (FScriptVersions[index].Name.compare(text, Qt::CaseInsensitive) == 0)
            return TScriptVersionAdded{static_cast<int>(index), false};
    FScriptVersions.push_back(TScriptVersion{text, QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))});
    return TScriptVersionAdded{static_cast<int>(FScriptVersions.size()) - 1, true};
}

QString TDeckJobs::GetScriptVersionTimes() const {
    QString text;
    for (const TScriptVersion& version : FScriptVersions) text += version.Time + u'\n';
    return text;
}

}  // namespace tavomir
