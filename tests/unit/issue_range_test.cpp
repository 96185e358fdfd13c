/*
 * Checks openingStart on issue numbers of several lengths. A seven-digit number below 2002001
 * becomes 2002001, while any other length, including empty text, comes back unchanged.
 */
#include "store/core/issue_range.h"

#include <gtest/gtest.h>

using namespace issuerange;

TEST(OpeningStart, OnlyASevenDigitPlayStartsNoEarlierThan2002001)
{
    const struct
    {
        const char* first;
        const char* start;
    } cases[] = {
        {"2002000", "2002001"}, // the day before
        {"1999001", "2002001"},
        {"2002001", "2002001"},
        {"2002002", "2002002"},
        {"2026182", "2026182"},
        {"15001", "15001"}, // pick-3 numbering begins with 1 yet stays
        {"99001", "99001"},
        {"1", "1"},
        {"20020001", "20020001"}, // eight digits
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(openingStart(QString::fromLatin1(c.first)).toStdString(), c.start) << c.first;
}
