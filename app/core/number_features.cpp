/*
 * Gives the display text of each NumberKind; Mixed breaks out of the switch and takes the 组6(杂六)
 * text after it.
 */
#include "app/core/number_features.h"

namespace features {

QString numberKindText(NumberKind kind)
{
    switch (kind) {
    case NumberKind::Triple:
        return QStringLiteral("豹子");
    case NumberKind::Pair:
        return QStringLiteral("组3");
    case NumberKind::Straight:
        return QStringLiteral("组6(顺子)");
    case NumberKind::HalfStraight:
        return QStringLiteral("组6(半顺)");
    case NumberKind::Mixed:
        break;
    }
    return QStringLiteral("组6(杂六)");
}

} // namespace features
