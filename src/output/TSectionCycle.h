// TSectionCycle: the cycle build of the sections window: every section without the N flag built
// alone in turn, as often as its loop count says, and the PDF files the builds saved optionally
// merged into one.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "deck/host/TSectionList.h"

namespace tavomir {

class ISectionCycleHost;

struct TSectionCycleOptions {
    bool UpperCase = true;
    bool MergePdf = false;
};

class TSectionCycle {
public:
    TSectionCycle(TSectionList& list, ISectionCycleHost& host, TSectionCycleOptions options)
        : FList(list), FHost(host), FOptions(options) {}

    // Afterwards the SECTION lines read as they did before and every section has its check mark
    // back, also when a build failed: the cycle goes on with the next section.
    void Run();

    // "<script>.pdf" for a saved script, else "deck.pdf" in the work folder.
    static QString MergeTarget(const QString& scriptFileName, const QString& workFolder);

private:
    void BuildAlone(const std::vector<TSectionItem>& sections, std::size_t alone);
    void MergeSavedPdfs();

    TSectionList& FList;
    ISectionCycleHost& FHost;
    TSectionCycleOptions FOptions;
};

}  // namespace tavomir
