// An SVG document read once and painted into pictures of any size, turned and at an opacity.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>

#include "platform/TResult.h"

namespace tavomir {

class TSvgDocument {
public:
    TSvgDocument();
    TSvgDocument(TSvgDocument&&) noexcept;
    TSvgDocument& operator=(TSvgDocument&&) noexcept;
    ~TSvgDocument();

    // The SVG text parsed; pictures and styles it names by a relative address are looked for
    // beside baseFile, so that a changed copy kept elsewhere still finds them. The failure names
    // the file and the parser's reason.
    static TResult<TSvgDocument> Parse(const QByteArray& svgText, const QString& baseFile);

    // The width and height the document gives itself in pixels; where one is missing or not
    // positive, its view box's.
    QSizeF Size() const;
    // The whole document stretched to the size, turned about the picture's centre by the angle
    // (degrees, clockwise), every pixel's alpha times the opacity (0..1); ARGB32. A null picture
    // for an empty size or when the picture could not be made; refused, naming the budget, when
    // its filter effects would paint more than MaxSvgFilterPixels at that size.
    TResult<QImage> Paint(QSize size, double angle, double opacity) const;

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

}  // namespace tavomir
