// Reading and writing the visual editor's shortcut file.
#include "visual/VisualKeysFile.h"

#include <QStringList>

namespace tavomir {

namespace {

constexpr int ShiftCode = 0x2000;
constexpr int CtrlCode = 0x4000;
constexpr int AltCode = 0x8000;

// The keys of a shortcut code's low byte that are not letters or digits.
Qt::Key KeyOfCode(int keyCode) {
    if ((keyCode >= '0' && keyCode <= '9') || (keyCode >= 'A' && keyCode <= 'Z')) return static_cast<Qt::Key>(keyCode);
    if (keyCode >= 0x70 && keyCode <= 0x87) return static_cast<Qt::Key>(Qt::Key_F1 + (keyCode - 0x70));
    switch (keyCode) {
    case 0x08: return Qt::Key_Backspace;
    case 0x09: return Qt::Key_Tab;
    case 0x0D: return Qt::Key_Return;
    case 0x1B: return Qt::Key_Escape;
    case 0x20: return Qt::Key_Space;
    case 0x21: return Qt::Key_PageUp;
    case 0x22: return Qt::Key_PageDown;
    case 0x23: return Qt::Key_End;
    case 0x24: return Qt::Key_Home;
    case 0x25: return Qt::Key_Left;
    case 0x26: return Qt::Key_Up;
    case 0x27: return Qt::Key_Right;
    case 0x28: return Qt::Key_Down;
    case 0x2D: return Qt::Key_Insert;
    case 0x2E: return Qt::Key_Delete;
    default: return Qt::Key_unknown;
    }
}

QKeySequence ShortcutOfText(const QString& text) {
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (!sequence.isEmpty() && sequence[0].key() != Qt::Key_unknown) return sequence;
    bool isNumber = false;
    const int code = text.toInt(&isNumber);
    return isNumber ? KeySequenceOfCode(code & 0xFFFF) : QKeySequence();
}

}  // namespace

QKeySequence KeySequenceOfCode(int code) {
    const Qt::Key key = KeyOfCode(code & 0xFF);
    if (key == Qt::Key_unknown) return {};
    Qt::KeyboardModifiers modifiers;
    if (code & ShiftCode) modifiers |= Qt::ShiftModifier;
    if (code & CtrlCode) modifiers |= Qt::ControlModifier;
    if (code & AltCode) modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, key));
}

std::map<QString, QKeySequence> ParseVisualKeys(const QString& text) {
    std::map<QString, QKeySequence> shortcuts;
    for (const QString& line : text.split(u'\n')) {
        const qsizetype comma = line.indexOf(u',');
        if (comma < 0) continue;
        const QString name = line.left(comma).trimmed().toUpper();
        shortcuts[name] = ShortcutOfText(line.mid(comma + 1).trimmed());
    }
    return shortcuts;
}

QString VisualKeysText(const std::vector<std::pair<QString, QKeySequence>>& shortcuts) {
    QString text;
    for (const auto& [name, shortcut] : shortcuts)
        if (!shortcut.isEmpty()) text += name + u',' + shortcut.toString(QKeySequence::PortableText) + u'\n';
    return text;
}

}  // namespace tavomir
