// Windows that open in the middle of the screen.
#pragma once

class QWidget;

namespace tavomir {

// Moves the window, frame included, to the middle of the primary screen's free area.
void CentreOnScreen(QWidget& window);

}  // namespace tavomir
