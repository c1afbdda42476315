// The files a build's lines make from other files while they draw (an SVG picture turned into a
// PNG file by Inkscape, say): each is made once a build, and every card and every card worker that
// wants it then reads that one file. Nobody writes it again or deletes it while the build runs.
#pragma once

#include <QString>

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/TResult.h"

namespace tavomir {

class TConvertedFiles {
public:
    // The file made for the key (what the file is made from and how), made now by make when this
    // build made none yet: a caller that asks while another is making it waits for that one. A
    // failure is kept as well, so that every card gets the same answer; a cancelled making is not,
    // and the next caller tries again.
    TResult<QString> FindOrMake(const QString& key, const std::function<TResult<QString>()>& make);
    // A new build makes its files anew: the files may have changed since.
    void Clear();

private:
    struct TEntry {
        std::optional<TResult<QString>> Made;  // none while it is being made
    };

    std::mutex FLock;
    std::condition_variable FMade;
    std::map<QString, std::shared_ptr<TEntry>> FEntries;
};

}  // namespace tavomir
