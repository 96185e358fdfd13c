#pragma once
// The 44 omission lists of "遗漏列表", by option index 0..43, and the builder
// that makes each list's category rows. The window enables an option button
// exactly when its list has a builder here.
//
// Adding a list (or a family of lists):
//   1. Write the builder in its family's file in omission_lists/core, e.g.
//        YiLouRows buildSpanList(const ListRequest& req) { OmissionEngine e(req); ... }
//      (omission_engine.h says how rows are made).
//   2. Give the family one registration function, declared in list_families.h:
//        void registerSpanLists(ListCatalogue& c) { c.add(19, &buildSpanList); }
//   3. Call it from registerAllLists() in list_catalogue.cpp, in its block.
//   4. Add the list to bench/omission_bench.cpp (kBenchLists).
// Nothing else changes: the window picks the list up by its index.

#include "omission_lists/core/omission_engine.h"

#include <QString>

#include <array>
#include <functional>

namespace omission {

inline constexpr int kListCount = 44;

// Caption of option button index (exactly as on the button).
QString listCaption(int index);

using ListBuilder = std::function<YiLouRows(const ListRequest&)>;

class ListCatalogue
{
public:
    // Every list of the program, registered once on first use.
    static const ListCatalogue& instance();

    void add(int index, ListBuilder builder);
    bool has(int index) const;
    // The category rows of the list (grid rows 1..size); nothing for an
    // index without a builder.
    YiLouRows build(int index, const ListRequest& req) const;

private:
    std::array<ListBuilder, kListCount> m_builders;
};

} // namespace omission
