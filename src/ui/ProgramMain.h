// The windowed program: the single-instance rule, the windows, the message loop.
#pragma once

namespace tavomir {

// Makes the QApplication, creates the windows, shows the main window and runs until it closes;
// the exit status.
int RunWindowedProgram(int& argc, char** argv);

}  // namespace tavomir
