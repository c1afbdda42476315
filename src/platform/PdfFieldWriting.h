// WritePdfWithFields: a PDF file written again with editable form fields added, text boxes and
// check boxes, each with an appearance of our own so that every viewer shows it alike.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

#include "platform/FileResult.h"

class QIODevice;

namespace tavomir {

struct TPdfNewField {
    QString Name;
    // The text of a text box; a check box is ticked when it is "1", "X", "ON", "YES" or "TRUE".
    QString Value;
    bool CheckBox = false;
    int Page = 1;  // 1-based; held within the document's pages
    // In screen pixels (the screen's logical resolution) from the top-left corner of the page.
    QRectF Area;
    QString FontName;  // Courier, mono and Times (or serif) fonts get the PDF's own of that kind, others Helvetica
    double FontSize = 0;  // 0: the viewer fits the text
    QColor FontColor = Qt::black;
    std::optional<QColor> BackColor;  // none: transparent
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool Multiline = false;
};

// The source with the fields added, written to the target. Fails with the cause when the source
// cannot be read as a PDF (nothing is written then) or the document could not be written.
TFileResult WritePdfWithFields(const QString& sourceFile, const std::vector<TPdfNewField>& fields,
                               QIODevice& target);

}  // namespace tavomir
