#pragma once
// Registration of each family of omission lists (see list_catalogue.h).

namespace omission {

class ListCatalogue;

void registerSumLists(ListCatalogue& c);        // 0 和值, 1 和值奇偶
void registerClassSumLists(ListCatalogue& c);   // 2-5 奇数和, 偶数和, 大数和, 小数和
void registerHeValueLists(ListCatalogue& c);    // 6 合值, 7 合值奇偶
void registerTwoClassLists(ListCatalogue& c);   // 8-11, 14, 15 奇偶, 大小, 质合 patterns
void registerThreeClassLists(ListCatalogue& c); // 12, 13, 16, 17 大中小 and 012路 patterns

} // namespace omission
