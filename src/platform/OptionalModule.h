// Modules beside the program that hold libraries only some scripts need (SVG painting, PDF
// pages), loaded the first time a script asks for them: every start of the program, and so
// every child copy of a THREADS build, used to pay for loading them and their dozens of
// dependencies.
#pragma once

#include <QString>

namespace tavomir {

// What loading a module gave: its table of functions, or why there is none.
struct TLoadedModule {
    const void* Table = nullptr;
    QString Failure;  // "Unable to load <module>: <reason>" when Table is null
};

// Loads the module file (its name without folder, as "tavomir-svg.so") from the program's
// folder, else from the folder the build put it in, and asks its entry function for its table.
// A table whose first member, its version, is not the one given is refused: a module left from
// another build must not be called with this build's expectations.
TLoadedModule LoadOptionalModule(const QString& fileName, const char* entryFunction, int version);

// The module of the table type TApi, which names its file (FileName), its entry function (Entry)
// and, as the default of its first member, its version: loaded by the first call, from whichever
// thread, and kept for the run.
template <typename TApi>
struct TOptionalModule {
    static const TLoadedModule& Loaded() {
        static const TLoadedModule module =
            LoadOptionalModule(QString::fromLatin1(TApi::FileName), TApi::Entry, TApi{}.Version);
        return module;
    }
    // Its functions; nullptr when it could not be loaded, which Failure says why.
    static const TApi* Api() { return static_cast<const TApi*>(Loaded().Table); }
    static const QString& Failure() { return Loaded().Failure; }
};

}  // namespace tavomir
