#pragma once
// Registration of each family of omission lists (see list_catalogue.h).

namespace omission {

class ListCatalogue;

void registerSumLists(ListCatalogue& c);        // 0 和值, 1 和值奇偶
void registerClassSumLists(ListCatalogue& c);   // 2-5 奇数和, 偶数和, 大数和, 小数和
void registerHeValueLists(ListCatalogue& c);    // 6 合值, 7 合值奇偶
void registerTwoClassLists(ListCatalogue& c);   // 8-11, 14, 15 奇偶, 大小, 质合 patterns
void registerThreeClassLists(ListCatalogue& c); // 12, 13, 16, 17 大中小 and 012路 patterns

void registerNumberTypeLists(ListCatalogue& c);   // 18 号码类型, 19 跨度, 20-24 除m余数和
void registerPositionPairList(ListCatalogue& c);  // 25 位和位差
void registerAmplitudeList(ListCatalogue& c);     // 26 振幅
void registerDigitGroupLists(ListCatalogue& c);   // 27-35 单码 … 九码
void registerRelationLists(ListCatalogue& c);     // 36-39 复隔中 and 邻孤传
void registerSumRoadLists(ListCatalogue& c);      // 40 和值012路, 41 和值振幅, 42 合值012路
void registerChosenPatternList(ListCatalogue& c); // 43 自选遗漏

} // namespace omission
