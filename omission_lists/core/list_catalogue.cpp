/*
 * Maps each option index 0..43 to its button caption and to the builder that makes its rows.
 * instance() fills one catalogue on first use by running every family's registration function, and
 * each of those calls add() for its indices. has() reports whether an index has a builder, and
 * build() runs it. Indices outside 0..kListCount-1 are ignored by add(), get an empty caption and
 * build no rows.
 */
#include "omission_lists/core/list_catalogue.h"

#include "omission_lists/core/list_families.h"

namespace omission {

namespace {

// Entry i is the caption of button i, in index order; 偶数和 keeps its trailing blank, since
// listCaption returns the text unchanged.
const char16_t* const kCaptions[kListCount] = {
    u"和值",      u"和值奇偶",  u"奇数和",    u"偶数和 ",  u"大数和",     u"小数和",     u"合值",       u"合值奇偶",
    u"组选奇偶",  u"单选奇偶",  u"组选大小",  u"单选大小", u"组选大中小", u"单选大中小", u"组选质合",   u"单选质合",
    u"组选012路", u"单选012路", u"号码类型",  u"跨度",     u"除3余数和",  u"除4余数和",  u"除5余数和",  u"除6余数和",
    u"除7余数和", u"位和位差",  u"振幅",      u"单码",     u"二码",       u"三码",       u"四码",       u"五码",
    u"六码",      u"七码",      u"八码",      u"九码",     u"组选复隔中", u"单选复隔中", u"组选邻孤传", u"单选邻孤传",
    u"和值012路", u"和值振幅",  u"合值012路", u"自选遗漏",
};

void registerAllLists(ListCatalogue& c)
{
    // Lists 0-17: digit patterns.
    registerSumLists(c);
    registerClassSumLists(c);
    registerHeValueLists(c);
    registerTwoClassLists(c);
    registerThreeClassLists(c);

    // Lists 18-43: structures and groups.
    registerNumberTypeLists(c);
    registerPositionPairList(c);
    registerAmplitudeList(c);
    registerDigitGroupLists(c);
    registerRelationLists(c);
    registerSumRoadLists(c);
    registerChosenPatternList(c);
}

} // namespace

QString listCaption(int index)
{
    if (index < 0 || index >= kListCount)
        return QString();
    return QString::fromUtf16(kCaptions[index]);
}

const ListCatalogue& ListCatalogue::instance()
{
    // A function-local static is initialised once, on the first call; the catalogue is const
    // afterwards, so no add() can follow.
    static const ListCatalogue catalogue = [] {
        ListCatalogue c;
        registerAllLists(c);
        return c;
    }();
    return catalogue;
}

void ListCatalogue::add(int index, ListBuilder builder)
{
    // A second add() for the same index replaces the earlier builder.
    if (index >= 0 && index < kListCount)
        m_builders[std::size_t(index)] = std::move(builder);
}

bool ListCatalogue::has(int index) const
{
    return index >= 0 && index < kListCount && bool(m_builders[std::size_t(index)]);
}

YiLouRows ListCatalogue::build(int index, const ListRequest& req) const
{
    // Without a draws table nothing is built, so a builder can always read req.draw(k).
    if (!has(index) || !req.draws)
        return {};
    return m_builders[std::size_t(index)](req);
}

} // namespace omission
