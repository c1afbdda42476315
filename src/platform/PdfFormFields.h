// ReadPdfFormFields: the editable form fields of a PDF file, as far as a script line that adds
// the same field again needs them.
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

namespace tavomir {

struct TPdfFormField {
    QString Name;  // the fully qualified field name
    int Page = 1;  // 1-based
    // Two opposite corners of the field, unordered, in screen pixels (the screen's logical
    // resolution) from the top-left corner of the page.
    QPointF Corner1;
    QPointF Corner2;
    QString FontName;
    double FontSize = 0;  // 0: the viewer fits the text
    QColor FontColor = Qt::black;
    std::optional<QColor> BackColor;  // none: the field has no background
    std::optional<QColor> BorderColor;
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool CheckBox = false;
};

// The fields page by page in the order of their widgets, each once (at its first widget); none
// when the file cannot be read as a PDF or has no form.
std::vector<TPdfFormField> ReadPdfFormFields(const QString& fileName);

}  // namespace tavomir
