// TLiteHtmlContainer: what the HTML layout library asks of its host, answered with Qt: fonts and
// their measures, text, backgrounds, borders, list markers and images painted through a QPainter.
#pragma once

#include <litehtml.h>

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tavomir {

class TLiteHtmlContainer final : public litehtml::document_container {
public:
    explicit TLiteHtmlContainer(QString baseFolder);

    // The box the page is laid out in, in CSS pixels: what media queries and percentages see.
    void SetViewport(int width, int height);
    // The painter of the drawing under way, which clipping applies to; null between drawings.
    void SetPainter(QPainter* painter);
    // Backgrounds of this colour are left out (a page painted on a transparent layer instead of
    // its paper); none leaves out nothing.
    void LeaveOutFillsOf(std::optional<QColor> color) { FLeftOutFill = color; }

    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr hFont) override;
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                      bool root) override;
    void set_caption(const litehtml::tchar_t* caption) override;
    void set_base_url(const litehtml::tchar_t* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) override;
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
    void set_cursor(const litehtml::tchar_t* cursor) override;
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                  bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag_name,
                                                      const litehtml::string_map& attributes,
                                                      const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

    // The measures of a font and the widths of the words and spaces measured in it: pages repeat
    // many of them, and the cards of a deck ask for the same few fonts.
    struct TFontMeasures {
        int Ascent = 0;
        int Descent = 0;
        int XHeight = 0;
        std::unordered_map<std::string, int> Widths;
    };

private:
    struct TFontEntry {
        QFont Font;
        // Shared with the pages laid out before on this thread in the same font.
        std::shared_ptr<TFontMeasures> Measures;
    };

    const TFontEntry* FontOf(litehtml::uint_ptr handle) const;
    QString ResolvedPath(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl) const;
    const QImage* ImageOf(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl) const;
    void ApplyClip() const;

    QString FBaseFolder;
    int FViewportWidth = 0;
    int FViewportHeight = 0;
    // Fonts by the handle given to the library: their place in the list plus one.
    std::vector<std::unique_ptr<TFontEntry>> FFonts;
    // Pictures by their resolved path; a null picture stands for one that could not be read.
    QHash<QString, QImage> FImages;
    std::vector<QRect> FClips;
    QPainter* FPainter = nullptr;
    std::optional<QColor> FLeftOutFill;
};

}  // namespace tavomir
