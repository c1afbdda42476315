// A window of the program whose contents come with a later part of the program: it exists from
// start-up on, in its place in the order of creation, and stays hidden until it has something to
// show.
#pragma once

#include <QWidget>

namespace tavomir {

class TShellWindow : public QWidget {
    Q_OBJECT
public:
    TShellWindow(const QString& name, const QString& caption, QWidget* parent = nullptr);
};

}  // namespace tavomir
