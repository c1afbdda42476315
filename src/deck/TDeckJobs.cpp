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

namespace {

// The text's own UTF-16 units, so that every text comes back exactly as it was; quick to pack,
// a few hundredths of a second for 50,000 rows.
constexpr int VersionPackingLevel = 1;

}  // namespace

TScriptVersion::TScriptVersion(const QString& name, QString time)
    : Time(std::move(time)),
      FPackedName(qCompress(QByteArray::fromRawData(reinterpret_cast<const char*>(name.constData()),
                                                    name.size() * qsizetype(sizeof(QChar))),
                            VersionPackingLevel)),
      FNameSize(name.size()) {}

QString TScriptVersion::Name() const {
    const QByteArray units = qUncompress(FPackedName);
    return QString(reinterpret_cast<const QChar*>(units.constData()), units.size() / qsizetype(sizeof(QChar)));
}

// Texts equal with letter case aside have the same length: only those are unpacked.
bool TScriptVersion::IsNamed(const QString& name) const {
    return name.size() == FNameSize && Name().compare(name, Qt::CaseInsensitive) == 0;
}

TScriptVersionAdded TDeckJobs::AddScriptVersion(const QString& text) {
    for (std::size_t index = 0; index < FScriptVersions.size(); ++index)
        if (FScriptVersions[index].IsNamed(text))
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
