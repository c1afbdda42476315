// The target that owns a shared precompiled header needs one source to compile it with; see
// tavomir_precompile in TavomirTargets.cmake.
