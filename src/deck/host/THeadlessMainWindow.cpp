// The main window of a run without a display (batch mode).
#include "deck/host/THeadlessMainWindow.h"

#include <QTextStream>

#include <cstdio>

#include "vocabulary/ControlCharacters.h"

namespace tavomir {

bool THeadlessMainWindow::IsWindowButtonDown(TDeckWindow window) const {
    return FWindowButtons[static_cast<std::size_t>(window)];
}

void THeadlessMainWindow::SetWindowButtonDown(TDeckWindow window, bool down) {
    FWindowButtons[static_cast<std::size_t>(window)] = down;
}

// Nobody can answer, so the caller's batch answer stands.
bool THeadlessMainWindow::AskYesNo(const QString&, bool batchAnswer) { return batchAnswer; }

TAnswer THeadlessMainWindow::AskYesNoCancel(const QString&, TAnswer batchAnswer) { return batchAnswer; }

void THeadlessMainWindow::AddSeedEntry(std::uint32_t seed, const QString& range, bool withRange) {
    const QString prefix = withRange ? QStringLiteral("SEEDRANGE (%1) ").arg(range) : QStringLiteral("SEED ");
    FSeedEntries.append(prefix + QString::number(seed));
}

void THeadlessMainWindow::ShowMessage(const QString& text) {
    QTextStream(stderr) << ShowControlCharacters(text) << '\n';
}

}  // namespace tavomir
