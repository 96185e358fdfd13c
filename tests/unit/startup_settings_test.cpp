/*
 * Checks how the raw Setup texts TableName, NoNum and ShowTry become a SetupState. It first runs
 * convertSetup over a table of raw inputs, then runs readSetup on values stored with
 * settings::write after testenv::reset. An absent value is passed as nullopt, so a missing key
 * stays distinct from an empty text.
 */
#include "shell/core/startup_settings.h"

#include "app/core/settings.h"
#include "test_env.h"

#include <gtest/gtest.h>

namespace {
std::optional<QString> none = std::nullopt;
std::optional<QString> t(const char* s)
{
    return QString::fromUtf8(s);
}
} // namespace

TEST(StartupSettings, ConversionTable)
{
    struct Case
    {
        std::optional<QString> table, noNum, showTry;
        QString expectTable;
        int expectNoNum, expectShowTry;
    };
    // No name, an empty name, 北京3D彩 without a blank and the rejected names all fall back to 全国3D彩
    // with NoNum 3. Any other name keeps its NoNum: "3.9" and " 3 " read as 3, while missing,
    // "abc" and 70000 give 0. ShowTry is 0 when absent or "0", and 1 for "1", "2" or empty.
    const Case cases[] = {
        {none, none, none, QStringLiteral("全国3D彩"), 3, 0},              // first run
        {t("北京3D彩"), t("4"), none, QStringLiteral("全国3D彩"), 3, 0},   // NoNum ignored
        {t("北京3D彩 "), t("4"), none, QStringLiteral("北京3D彩 "), 4, 0}, // trailing blank kept
        {t("我的玩法"), none, none, QStringLiteral("我的玩法"), 0, 0},     // NoNum missing
        {t("我的玩法"), t("3.9"), none, QStringLiteral("我的玩法"), 3, 0},
        {t("我的玩法"), t(" 3 "), none, QStringLiteral("我的玩法"), 3, 0},
        {t("我的玩法"), t("abc"), none, QStringLiteral("我的玩法"), 0, 0},   // not a number
        {t("我的玩法"), t("70000"), none, QStringLiteral("我的玩法"), 0, 0}, // out of range
        {t(""), t("5"), t("1"), QStringLiteral("全国3D彩"), 3, 1},
        {t("x]; DROP TABLE TableList; --"), t("3"), none, QStringLiteral("全国3D彩"), 3, 0},
        {t("tablelist"), t("3"), none, QStringLiteral("全国3D彩"), 3, 0},
        {none, none, t("0"), QStringLiteral("全国3D彩"), 3, 0},
        {none, none, t("2"), QStringLiteral("全国3D彩"), 3, 1},
        {none, none, t(""), QStringLiteral("全国3D彩"), 3, 1},
    };
    for (const Case& c : cases) {
        const SetupState s = convertSetup(c.table, c.noNum, c.showTry);
        EXPECT_EQ(s.tableName, c.expectTable) << c.table.value_or("<none>").toStdString();
        EXPECT_EQ(s.noNum, c.expectNoNum) << c.table.value_or("<none>").toStdString();
        EXPECT_EQ(s.showTry, c.expectShowTry) << c.showTry.value_or("<none>").toStdString();
    }
}

TEST(StartupSettings, ReadsSectionSetup)
{
    // After the reset nothing is stored, so readSetup gives the defaults.
    testenv::reset();
    EXPECT_EQ(readSetup(), (SetupState{QStringLiteral("全国3D彩"), 3, 0}));
    settings::write(QStringLiteral("Setup"), QStringLiteral("TableName"), QStringLiteral("七星彩排列3"));
    settings::write(QStringLiteral("Setup"), QStringLiteral("NoNum"), QStringLiteral("3"));
    settings::write(QStringLiteral("Setup"), QStringLiteral("ShowTry"), QStringLiteral("1"));
    EXPECT_EQ(readSetup(), (SetupState{QStringLiteral("七星彩排列3"), 3, 1}));
    // A hand edit that put a comma into a value still reads as one text.
    settings::write(QStringLiteral("Setup"), QStringLiteral("ShowTry"), QStringLiteral("1,2"));
    EXPECT_EQ(settings::read(QStringLiteral("Setup"), QStringLiteral("ShowTry")), QStringLiteral("1,2"));
}
