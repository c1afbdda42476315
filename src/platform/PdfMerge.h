// MergePdfDocuments: the pages of several PDF files, in order, written as one new PDF file.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/FileResult.h"

namespace tavomir {

// Every page of every source in order; the target is written to a temporary name and renamed,
// so an old target stays when anything fails. The reason names a source that is no regular file
// or no PDF, or the target that could not be replaced.
TFileResult MergePdfDocuments(const QStringList& sources, const QString& target);

}  // namespace tavomir
