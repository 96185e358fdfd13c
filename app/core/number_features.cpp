#include "app/core/number_features.h"

namespace features {

QString numberTypeText(Digits d)
{
    switch (numberType(d[0], d[1], d[2])) {
    case NumberType::Triple:
        return QStringLiteral("豹子");
    case NumberType::Pair:
        return QStringLiteral("组3");
    case NumberType::AllDiffer:
        break;
    }
    switch (groupSixType(d.first(3))) {
    case 3:
        return QStringLiteral("组6(顺子)");
    case 2:
        return QStringLiteral("组6(半顺)");
    default:
        return QStringLiteral("组6(杂六)");
    }
}

} // namespace features
