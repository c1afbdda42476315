// Label functions evaluated outside a build: validation's passes and checks and the windows'
// expression dialog evaluate them on the deck's own card state, and what they give the deck's
// lists (traces, PDF form fields, IMAGECREATE's pictures) joins the deck's at once, in the order
// of the calls.
#pragma once

#include <QString>

namespace tavomir {

class TDeck;
class TFunctionEvaluator;

QString EvaluateLabelFunctionsOnDeck(TFunctionEvaluator& evaluator, TDeck& deck, const QString& text);

}  // namespace tavomir
