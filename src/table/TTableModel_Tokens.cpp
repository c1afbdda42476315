// The tokens of the virtual table: making them and showing their values, texts or pictures.
#include "table/TTableModel.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "engine/ParameterTests.h"
#include "platform/PathEntries.h"
#include "render/FillPixels.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

// Font sizes grow one by one while the text fits; this bounds the search on a huge token.
inline constexpr int LargestTokenFontSize = 2000;

// The formula's item: the second while the token is made, the first afterwards (counted round).
QString FormulaItem(const QString& formula, bool creating) {
    const TStringListD items = SplitSequence(formula);
    if (items.Count() == 0) return formula;
    return items[(creating ? 1 : 0) % items.Count()];
}

}  // namespace

TTableObject* TTableModel::AddTokenObject(const TTokenObjectSpec& spec) {
    auto token = std::make_unique<TTableObject>();
    token->X = spec.Place.x();
    token->Y = spec.Place.y();
    token->Width = spec.Place.width();
    token->Height = spec.Place.height();
    token->Layer.Picture = QImage(std::max(1, token->Width), std::max(1, token->Height), QImage::Format_ARGB32);
    token->Fill(spec.BackColor);
    token->Sequence = spec.Sequence;
    token->Text = spec.Formula;
    token->Color = spec.FontColor;
    token->BackColor = spec.BackColor;
    token->ChromaColor = spec.ChromaColor;
    token->StartFrames = spec.StartFrames;
    token->Frames = spec.Frames;
    token->Rules = spec.Rules;
    token->Rotation = spec.Rotation;
    token->ChromaMode = spec.ChromaMode;
    token->SixRotation = spec.SixRotation;
    RefreshToken(*token, spec.Value != 0 ? spec.Value - 1 : 0, true);
    PlaceObject(*token, spec.Place, spec.StartFrames);
    token->InFront = spec.InFront;
    token->Behind = spec.Behind;
    token->WheelLocked = spec.WheelLocked;
    token->DblClickLocked = spec.DblClickLocked;
    token->SetKind(TTableObjectKind::Token);
    return &Append(std::move(token));
}

void TTableModel::RefreshToken(TTableObject& token, int increment, bool creating) {
    token.Fill(token.BackColor);
    QString shown = FormulaItem(token.Text, creating);
    if (FDeck != nullptr) shown = ExpandBraces(shown, FDeck->Run().Counters, &FDeck->Labels(), false, FDeck->Run());
    if (const std::optional<int> number = ParseWholeNumber(shown)) {
        token.Value = increment == 0 ? *number : token.Value + increment;
        shown = ValueText(token);
    }
    if (!shown.isEmpty()) DrawTokenText(token, shown);
    token.ApplyChromaMode();
}

// The value as a number, or the sequence's item for it: its picture when the item names a file
// (then no text is left to show), else the item's text.
QString TTableModel::ValueText(TTableObject& token) const {
    const int itemCount = token.Sequence.isEmpty() ? 0 : CountSequenceItems(token.Sequence);
    if (itemCount <= 0) return QString::number(token.Value);
    while (token.Value <= 0) token.Value += itemCount;
    const QString item = SplitSequence(token.Sequence)[(token.Value - 1) % itemCount];
    const QString fileName = FDeck != nullptr ? ResolveDeckPath(*FDeck, item) : item;
    if (!IsRegularFile(fileName)) return item;
    token.LoadImageFile(fileName);
    return {};
}

// The token shows its value again without reading its formula: the unturned picture of a
// six-step token come round.
void TTableModel::ShowTokenValue(TTableObject& token) {
    token.Fill(token.BackColor);
    if (const QString shown = ValueText(token); !shown.isEmpty()) DrawTokenText(token, shown);
    token.ApplyChromaMode();
}

void TTableModel::RefreshTokens() {
    for (const std::unique_ptr<TTableObject>& object : FObjects)
        if (object->IsToken()) RefreshToken(*object, 0, false);
}

// The largest size of the font that lets the text fit the token, centred on it.
void TTableModel::DrawTokenText(TTableObject& token, const QString& text) const {
    QImage& picture = token.Layer.Picture;
    QFont font(QStringLiteral("Arial"));
    int fitting = 1;
    for (int size = 1; size <= LargestTokenFontSize; ++size) {
        font.setPointSize(size);
        const QFontMetrics metrics(font, &picture);
        if (metrics.horizontalAdvance(text) > token.Width || metrics.height() > token.Height) break;
        fitting = size;
    }
    font.setPointSize(fitting);
    const QFontMetrics metrics(font, &picture);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(ColorToPixel(token.Color));
    const int left = (token.Width - metrics.horizontalAdvance(text)) / 2;
    const int top = (token.Height - metrics.height()) / 2;
    painter.drawText(left, top + metrics.ascent(), text);
}

}  // namespace tavomir
