// The files a run has read (its includes, linked files and pictures), known by their canonical
// paths, so that no output of the run is written over one of them.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>

namespace tavomir {

class TReadFiles {
public:
    // A name already known costs a look-up only: a picture is read again on every card.
    void Add(const QString& fileName);
    // The read file, as the run named it, that writing the output would replace; empty when the
    // output is none of them (an output that does not exist yet never is).
    QString ReadAs(const QString& outputName) const;

private:
    QSet<QString> FNames;                 // as given to Add
    QHash<QString, QString> FByCanonical;  // canonical path -> the name first given
};

// Why an output is not written: it would replace the input the run read as the name given
// ("Unable to write to <x>: it is <y>, which the run reads").
QString ReadFileRefusal(const QString& outputName, const QString& input);

}  // namespace tavomir
