// Whether the order of two compared values satisfies a comparison operator of a condition.
#pragma once

#include "vocabulary/TokenTools.h"

namespace tavomir {

// The order is negative, 0 or positive as the first value is below, equal to or above the second;
// "@", "#" and no operator are not orders and never hold here.
inline bool OrderSatisfies(TConditionCode code, int order) {
    switch (code) {
    case CONDITION_EQUAL: return order == 0;
    case CONDITION_DIFFERENT: return order != 0;
    case CONDITION_GREATER: return order > 0;
    case CONDITION_LESS: return order < 0;
    case CONDITION_GREATER_EQ: return order >= 0;
    case CONDITION_LESS_EQ: return order <= 0;
    default: return false;
    }
}

}  // namespace tavomir
