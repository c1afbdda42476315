// "keys.txt": reading and writing the shortcuts of the main window's actions.
#include "ui/KeysFile.h"

#include <QStringList>

#include <array>

namespace tavomir {

namespace {

struct TKeyCode {
    int Code;
    Qt::Key Key;
};

// Key codes other than letters, digits and function keys, which run in blocks.
constexpr std::array<TKeyCode, 21> NamedKeyCodes{{
    {8, Qt::Key_Backspace}, {9, Qt::Key_Tab},      {13, Qt::Key_Return},  {19, Qt::Key_Pause},
    {27, Qt::Key_Escape},   {32, Qt::Key_Space},   {33, Qt::Key_PageUp},  {34, Qt::Key_PageDown},
    {35, Qt::Key_End},      {36, Qt::Key_Home},    {37, Qt::Key_Left},    {38, Qt::Key_Up},
    {39, Qt::Key_Right},    {40, Qt::Key_Down},    {45, Qt::Key_Insert},  {46, Qt::Key_Delete},
    {186, Qt::Key_Semicolon}, {187, Qt::Key_Equal}, {188, Qt::Key_Comma}, {189, Qt::Key_Minus},
    {190, Qt::Key_Period},
}};

constexpr int ShiftCode = 8192;
constexpr int CtrlCode = 16384;
constexpr int AltCode = 32768;

Qt::Key KeyOfVirtualCode(int code) {
    if (code >= 'A' && code <= 'Z') return Qt::Key(Qt::Key_A + (code - 'A'));
    if (code >= '0' && code <= '9') return Qt::Key(Qt::Key_0 + (code - '0'));
    if (code >= 112 && code <= 135) return Qt::Key(Qt::Key_F1 + (code - 112));
    for (const TKeyCode& named : NamedKeyCodes)
        if (named.Code == code) return named.Key;
    return Qt::Key_unknown;
}

bool IsWholeShortcut(const QKeySequence& keys) {
    if (keys.isEmpty()) return false;
    for (int index = 0; index < keys.count(); ++index)
        if (keys[index].key() == Qt::Key_unknown) return false;
    return true;
}

}  // namespace

QKeySequence ShortcutOfCode(int code) {
    if (code <= 0 || code >= 65536) return {};
    const Qt::Key key = KeyOfVirtualCode(code & 0xFF);
    if (key == Qt::Key_unknown) return {};
    Qt::KeyboardModifiers modifiers;
    if (code & ShiftCode) modifiers |= Qt::ShiftModifier;
    if (code & CtrlCode) modifiers |= Qt::ControlModifier;
    if (code & AltCode) modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, key));
}

QKeySequence ShortcutOfText(const QString& text) {
    if (text.isEmpty()) return {};
    const QKeySequence keys = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (IsWholeShortcut(keys)) return keys;
    bool isNumber = false;
    const int code = text.toInt(&isNumber);
    return isNumber ? ShortcutOfCode(code) : QKeySequence();
}

std::vector<TKeysFileEntry> ParseKeysFile(const QString& text) {
    std::vector<TKeysFileEntry> entries;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        const qsizetype comma = line.indexOf(u',');
        if (comma < 0) continue;
        entries.push_back({line.left(comma).toUpper(), ShortcutOfText(line.mid(comma + 1))});
    }
    return entries;
}

QString KeysFileText(const std::vector<std::pair<QString, QKeySequence>>& actions) {
    QString text;
    for (const auto& [name, keys] : actions)
        text += name + u',' + keys.toString(QKeySequence::PortableText) + QStringLiteral("\n");
    return text;
}

}  // namespace tavomir
