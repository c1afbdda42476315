// Script lines that add the form fields of a PDF again: a FONT line whenever the field's font
// changes and a MODULEPDF line for each field, each after a comment line naming the field.
#pragma once

#include <QString>

#include <vector>

#include "platform/PdfFormFields.h"

namespace tavomir {

// Screen pixels as centimetres in the script's number form: rounded to 4 decimal places, "."
// as decimal point.
QString PixelsToCmText(double pixels);

// The lines, each ended by CR LF; the comment prefix starts each field's name line. Without
// names the field's default-text parameter stays empty.
QString ModulePdfLines(const std::vector<TPdfFormField>& fields, const QString& commentPrefix, bool withNames);

}  // namespace tavomir
