// The executors of the directives that draw nothing but change what later lines read: default
// flags, the working folder, object limits, log lines, the coordinate origin, the range offset,
// the random seed, label values, card storing and tag values.
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

// FLAGS = range, directive, flags: the flags every later line of that directive on the card
// merges with its own ("-" before a letter takes that letter out).
bool ExecFlags(const TExecutorCall& call);
// FOLDER = folder: a folder (relative ones from the script's folder) that exists becomes the
// working folder and the current folder; otherwise the script's folder stays current.
bool ExecFolder(const TExecutorCall& call);
// LIMIT = range, ON|OFF [, left, right, top, bottom]: PL, PR, PT and PB take the last object's
// bounds now and, while LIMIT is on, after every drawn object; the four names are label
// sequences that collect the bounds of every drawn object.
bool ExecLimit(const TExecutorCall& call);
// LOG = range, file [, text]: appends the text as a line of the file (the file name alone
// deletes the file; an empty file name writes the text into the log). The text
// "Tavomir.log" stands for the whole log. Does nothing in quiet mode.
bool ExecLog(const TExecutorCall& call);
// ORIGIN = range, x, y [, percent x [, percent y [, width [, height]]]]: positions of the later
// lines are measured from x, y, their percentages from the given share and size.
bool ExecOrigin(const TExecutorCall& call);
// RANGE = offset: the card ranges of the later lines of the card are shifted by the offset.
bool ExecRange(const TExecutorCall& call);
// SEEDRANGE = range, seed: a fixed seed for the random choices that follow; 0 draws a seed and
// reports it to the main window's seed list.
bool ExecSeedRange(const TExecutorCall& call);
// SET = range, label, value: the label gets the value (a new label is added).
bool ExecSet(const TExecutorCall& call);
// STORE = range, ON|OFF: whether the built cards go into the card store.
bool ExecStore(const TExecutorCall& call);
// TAG = range, tag [, number]: the card's value of the tag (0 when no number is given).
bool ExecTag(const TExecutorCall& call);

void RegisterCardStateExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
