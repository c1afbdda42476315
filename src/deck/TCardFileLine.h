// A line of a text file as a card's LOG line gives it, kept as a value until it is written.
#pragma once

#include <QString>

namespace tavomir {

// A line that a card's LOG line adds to a text file, or the file it deletes.
struct TCardFileLine {
    QString Path;
    QString Text;
    bool Deletes = false;
    // The line is the run's whole log as it stands when the line is written.
    bool WholeRunLog = false;
    // How many of the card's own log lines come before it: a card drawn on a worker has its lines
    // and its file lines put in the run's log and files in this order.
    int LogPosition = 0;
};

}  // namespace tavomir
