/*
 * Builds the 振幅 list. For each of the three positions, every draw gets a category from
 * AmplitudeAt, and the engine turns those categories into a block of rows labelled 0 to 9. The
 * three blocks are joined in 百, 十, 个 order.
 */
#include "omission_lists/core/amplitude_list.h"

#include "omission_lists/core/list_catalogue.h"
#include "omission_lists/core/list_families.h"

#include "app/core/digits.h"
#include "app/core/number_features.h"

#include <vector>

namespace omission {

int AmplitudeAt(const QString& number, const QString* previous, int pos)
{
    // Example: number "385", previous "912" and pos 0 give d 3 and q 9, which go to
    // features::amplitude; a non-digit on either side gives -1.
    const int d = digits::digitOrMinusOne(number, pos);
    const int q = previous ? digits::digitOrMinusOne(*previous, pos) : 0;
    if (d < 0 || q < 0)
        return -1;
    return features::amplitude(d, q);
}

namespace {

YiLouRows buildAmplitudeList(const ListRequest& req)
{
    static const char* const titles[3] = {"百位振幅", "十位振幅", "个位振幅"};
    const OmissionEngine e(req);
    YiLouRows rows;
    std::vector<int> cat(std::size_t(req.n()));
    for (int p = 0; p < 3; ++p) {
        for (int k = 0; k < req.n(); ++k) {
            // When before(k) is null, AmplitudeAt counts the previous digit as 0.
            const Draw* previous = req.before(k);
            cat[std::size_t(k)] = AmplitudeAt(req.draw(k).number, previous ? &previous->number : nullptr, p);
        }
        const YiLouRows block = e.fillCategoryRows(numberedLabels(QString::fromUtf8(titles[p]), 0, 9), cat);
        rows.insert(rows.end(), block.begin(), block.end());
    }
    return rows;
}

} // namespace

void registerAmplitudeList(ListCatalogue& c)
{
    c.add(26, &buildAmplitudeList);
}

} // namespace omission
