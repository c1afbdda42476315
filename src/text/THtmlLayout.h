// THtmlLayout: one HTML page laid out at a width and zoom, measured, and painted into a picture;
// the HTML layout library stays behind this class.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace tavomir {

class THtmlLayout {
public:
    // The page's text; relative image and style-sheet addresses resolve against the folder.
    // pageCss is read after the default style sheet and the page's own styles, so it overrides
    // them (an engine's body rules).
    THtmlLayout(const QString& html, const QString& baseFolder, const QString& pageCss = QString());
    ~THtmlLayout();
    THtmlLayout(const THtmlLayout&) = delete;
    THtmlLayout& operator=(const THtmlLayout&) = delete;

    // Lays the page out in a box width pixels wide; zoom is the pixels per CSS pixel (1 draws a
    // CSS pixel as one pixel, as a screen at 96 DPI does).
    void Layout(int width, int height, double zoom);
    // The laid-out content in pixels at the zoom: the page's widest and lowest edges.
    QSize ContentSize() const;
    // The content's width as a browser's body scrolls it, in pixels at the zoom: a body that
    // clips what it holds (overflow: hidden) still scrolls as far as the widest of it reaches, a
    // word longer than its line included.
    int ScrollWidth() const;
    // Paints the laid-out page into the picture at its top-left corner, over what it holds (fill
    // it with the paper colour first); what lies beyond the picture is left out.
    void Paint(QImage& picture) const;
    // Paints the page on a transparent layer (ARGB32 premultiplied) with every background of the
    // paper colour left out: what the page would cover of its paper, and no more, is painted.
    void PaintOnLayer(QImage& layer, const QColor& paper) const;

private:
    struct TPage;
    std::unique_ptr<TPage> FPage;
};

}  // namespace tavomir
