// The new-deck wizard's page setup as section "wizard" of the settings file keeps it.
#include "visual/TNewDeckInputs.h"

#include "platform/SettingsFile.h"

namespace tavomir {

namespace {

// Loads and saves the page setup of the new-deck wizard in one settings section. FromSettings
// starts from the struct's defaults and passes each as the fallback for its key; SaveSettings
// writes the same keys back, so a key changed in one must change in the other. Choices are stored
// as the number of their enumerator, so reordering an enum changes what saved files mean. Texts
// are passed on as typed, and the link file, image and text lines, labels and image folder are not
// remembered.
const QString Section = QStringLiteral("wizard");

// A remembered choice outside its group falls back to the default.
template <typename TChoice>
TChoice ReadChoice(const char* key, TChoice defaultChoice, TChoice lastChoice) {
    const int index = ReadIniInteger(Section, QString::fromLatin1(key), static_cast<int>(defaultChoice));
    // The cast accepts any integer, so the bounds are tested first: for the border, whose last
    // choice is None (3), a stored 4 gives the default Rectangle.
    if (index < 0 || index > static_cast<int>(lastChoice)) return defaultChoice;
    return static_cast<TChoice>(index);
}

QString ReadText(const char* key, const QString& defaultText) {
    return ReadIniString(Section, QString::fromLatin1(key), defaultText);
}

}  // namespace

TNewDeckInputs TNewDeckInputs::FromSettings() {
    TNewDeckInputs inputs;
    // The last argument must be the group's last enumerator; a choice added after it would be
    // refused on loading until this call names it.
    inputs.Border = ReadChoice("wiz_border", inputs.Border, TWizBorder::None);
    inputs.BorderColor = ReadText("wiz_bor_col", inputs.BorderColor);
    inputs.BorderThickness = ReadText("wiz_bor_whi", inputs.BorderThickness);
    inputs.CardWidth = ReadText("wiz_card_w", inputs.CardWidth);
    inputs.CardHeight = ReadText("wiz_card_h", inputs.CardHeight);
    inputs.PageSize = ReadChoice("wiz_page_size", inputs.PageSize, TWizPageSize::Custom);
    inputs.Units = ReadChoice("wiz_units", inputs.Units, TWizUnits::Inch);
    inputs.PageWidth = ReadText("wiz_width", inputs.PageWidth);
    inputs.PageHeight = ReadText("wiz_height", inputs.PageHeight);
    inputs.Orientation = ReadChoice("wiz_orientation", inputs.Orientation, TWizOrientation::Landscape);
    inputs.CenterPage = ReadIniBool(Section, QStringLiteral("wiz_center_page"), inputs.CenterPage);
    inputs.Dpi = ReadChoice("wiz_dpi", inputs.Dpi, TWizDpi::Custom);
    inputs.CustomDpi = ReadText("wiz_cust_dpi", inputs.CustomDpi);
    inputs.GapH = ReadText("wiz_gap_h", inputs.GapH);
    inputs.GapV = ReadText("wiz_gap_v", inputs.GapV);
    inputs.MarginLeft = ReadText("wiz_left", inputs.MarginLeft);
    inputs.MarginRight = ReadText("wiz_right", inputs.MarginRight);
    inputs.MarginTop = ReadText("wiz_top", inputs.MarginTop);
    inputs.MarginBottom = ReadText("wiz_bottom", inputs.MarginBottom);
    inputs.CardNumber = ReadText("wiz_card_num", inputs.CardNumber);
    // On is the first enumerator, so 0 stands for on and 1 for off.
    inputs.BaseRange = ReadChoice("wiz_baserange", inputs.BaseRange, TWizBaseRange::Off);
    return inputs;
}

// A setting that cannot be written is no reason to keep the user from the new deck.
void TNewDeckInputs::SaveSettings() const {
    const auto text = [](const char* key, const QString& value) {
        (void)WriteIniString(Section, QString::fromLatin1(key), value);
    };
    // The generic parameter takes each of the enum types, which as scoped enums need the cast to
    // become a number.
    const auto choice = [](const char* key, auto value) {
        (void)WriteIniInteger(Section, QString::fromLatin1(key), static_cast<int>(value));
    };
    choice("wiz_border", Border);
    text("wiz_bor_col", BorderColor);
    text("wiz_bor_whi", BorderThickness);
    text("wiz_card_w", CardWidth);
    text("wiz_card_h", CardHeight);
    choice("wiz_page_size", PageSize);
    choice("wiz_units", Units);
    text("wiz_width", PageWidth);
    text("wiz_height", PageHeight);
    choice("wiz_orientation", Orientation);
    (void)WriteIniBool(Section, QStringLiteral("wiz_center_page"), CenterPage);
    choice("wiz_dpi", Dpi);
    text("wiz_cust_dpi", CustomDpi);
    text("wiz_gap_h", GapH);
    text("wiz_gap_v", GapV);
    text("wiz_left", MarginLeft);
    text("wiz_right", MarginRight);
    text("wiz_top", MarginTop);
    text("wiz_bottom", MarginBottom);
    text("wiz_card_num", CardNumber);
    choice("wiz_baserange", BaseRange);
}

}  // namespace tavomir
