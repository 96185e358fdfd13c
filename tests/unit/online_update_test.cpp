// The page rules and the scan of the online update, on small pages shaped
// like the three results pages.
#include "store/core/online_update.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace upgrade;

namespace {

// One row of 3D page one: issue, date cell, number cell.
QString rowOne(const QString& issue, const QString& number)
{
    return QStringLiteral("<tr><td align=center>%1</td><td align=center>2024-04-15</td>"
                          "<td align=center>%2</td></tr>\n")
        .arg(issue, number);
}

// One row of 3D page two; the number in a <div> or straight in the cell.
QString rowTwo(const QString& issue, const QString& number, bool div = true)
{
    return div ? QStringLiteral("<tr><td>%1</td><td>04-15</td><td>\t<div class=\"ball\">%2</div></td></tr>\n")
                     .arg(issue, number)
               : QStringLiteral("<tr><td>%1</td><td>04-15</td><td>%2</td></tr>\n").arg(issue, number);
}

// One row of the pick-3 page: the five-digit key in the row's id and in its link.
QString rowPick3(const QString& key, const QString& number)
{
    return QStringLiteral("<tr>\r\n<td id=\"%1\"><a href=\"#\">%1</a></td>&nbsp;<td>2024-04-15</td>"
                          "<td><b>%2</b></td></tr>\r\n")
        .arg(key, number);
}

QString pageOf(const QStringList& rows)
{
    return QStringLiteral("<html><head><title>开奖历史</title></head><body><table>\n") + rows.join(QString()) +
           QStringLiteral("</table></body></html>");
}

std::vector<int> issues(const std::vector<FoundDraw>& found)
{
    std::vector<int> v;
    for (const auto& f : found)
        v.push_back(f.issue);
    return v;
}

} // namespace

TEST(OnlineUpdatePages, LookUpsFollowEachPagesMarkers)
{
    struct Case
    {
        const char* name;
        Page page;
        QString text;
        QString issue;
        QString expected;
    };
    const QString one = removeBlanksAndTabs(pageOf(
        {rowOne("2024101", "123"), rowOne("2024102", "4 5 6"), rowOne("2024103", "7-8"), rowOne("2024104", "1234")}));
    const QString two = removeBlanksAndTabs(pageOf({rowTwo("2024101", "321"), rowTwo("2024102", "654", false),
                                                    rowTwo("2024103", "+12"), rowTwo("2024104", "１２３")}));
    const Case cases[] = {
        {"page one", Page::ThreeDOne, one, "2024101", "123"},
        {"page one, blanks removed first", Page::ThreeDOne, one, "2024102", "456"},
        {"page one, not digits", Page::ThreeDOne, one, "2024103", ""},
        // Only the three characters behind the marker are read.
        {"page one, longer number", Page::ThreeDOne, one, "2024104", "123"},
        {"page one, missing issue", Page::ThreeDOne, one, "2024105", ""},
        {"page two, number in a div", Page::ThreeDTwo, two, "2024101", "321"},
        {"page two, no div behind the cell", Page::ThreeDTwo, two, "2024102", "654"},
        // Numeric text but not three ASCII digits: missing.
        {"page two, signed number", Page::ThreeDTwo, two, "2024103", ""},
        {"page two, wide digits", Page::ThreeDTwo, two, "2024104", ""},
        {"page two, missing issue", Page::ThreeDTwo, two, "2024109", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get3DData(c.issue, c.text, c.page == Page::ThreeDOne, 3), c.expected) << c.name;

    // A <div> too far behind the third cell is not the number's.
    const QString far =
        QStringLiteral("2024101</td><td>x</td><td>") + QString(60, QLatin1Char('x')) + QStringLiteral("<div>999</div>");
    EXPECT_EQ(Get3DData(QStringLiteral("2024101"), far, false, 3), QString());
    // The markers are matched exactly: "CENTER>" is not "center>".
    EXPECT_EQ(Get3DData(QStringLiteral("2024101"), QStringLiteral("2024101<tdCENTER>x<tdCENTER>123"), true, 3),
              QString());
    // A play whose numbers have another digit count takes none.
    EXPECT_EQ(Get3DData(QStringLiteral("2024101"), one, true, 4), QString());
}

TEST(OnlineUpdatePages, Pick3KeyIsTakenAtItsSecondOccurrence)
{
    QString page = pageOf({rowPick3("24101", "1,2,3"), rowPick3("24102", "4 5 6"), rowPick3("24103", "--")});
    EXPECT_EQ(GetData(QStringLiteral("0024101"), page, 3), QStringLiteral("123"));
    // The text stays cleaned for the next look-ups.
    EXPECT_FALSE(page.contains(QLatin1Char(',')) || page.contains(QStringLiteral("&nbsp;")) ||
                 page.contains(QLatin1Char('\n')) || page.contains(QLatin1Char(' ')));
    EXPECT_EQ(GetData(QStringLiteral("0024102"), page, 3), QStringLiteral("456"));
    EXPECT_EQ(GetData(QStringLiteral("0024103"), page, 3), QString());
    EXPECT_EQ(GetData(QStringLiteral("0024104"), page, 3), QString());

    // The key once only: no number, although cells follow it.
    QString once =
        QStringLiteral("<tr><td>24105</td><td>x</td><td><b>789</b></td></tr>") + QString(120, QLatin1Char('.'));
    EXPECT_EQ(GetData(QStringLiteral("0024105"), once, 3), QString());
}

TEST(OnlineUpdateScan, FindsTheDrawsAfterTheLastOneUntilAGap)
{
    // Newest first, as results pages list them; 2024104 is missing.
    const QString page = pageOf({rowOne("2024106", "000"), rowOne("2024105", "999"), rowOne("2024103", "3 2 1"),
                                 rowOne("2024102", "210"), rowOne("2024101", "100"), rowOne("2024100", "555")});
    std::vector<QString> told;
    const auto found =
        scanDraws(page, Page::ThreeDOne, 2024100, 3, [&](const FoundDraw& d) { told.push_back(d.entry()); });
    EXPECT_EQ(issues(found), (std::vector<int>{2024101, 2024102, 2024103}));
    EXPECT_EQ(found[2].number, QStringLiteral("321"));
    EXPECT_EQ(told, (std::vector<QString>{"2024101 100", "2024102 210", "2024103 321"}));

    // Nothing after the last stored draw.
    EXPECT_TRUE(scanDraws(page, Page::ThreeDOne, 2024106, 3).empty());
    // A number that is not three digits ends the scan like a missing issue.
    const QString bad = pageOf({rowOne("2024102", "2X1"), rowOne("2024101", "100")});
    EXPECT_EQ(issues(scanDraws(bad, Page::ThreeDOne, 2024100, 3)), std::vector<int>{2024101});

    // An empty table starts at issue 1, looked up as "0000001".
    const QString first = pageOf({rowTwo("0000001", "777"), rowTwo("0000002", "778")});
    EXPECT_EQ(issues(scanDraws(first, Page::ThreeDTwo, 0, 3)), (std::vector<int>{1, 2}));

    const QString pick3 = pageOf({rowPick3("24102", "2,2,2"), rowPick3("24101", "1,1,1")});
    const auto p3 = scanDraws(pick3, Page::Pick3, 24100, 3);
    ASSERT_EQ(p3.size(), 2u);
    EXPECT_EQ(p3[1].entry(), QStringLiteral("0024102 222"));
}

TEST(OnlineUpdateScan, StopsAfterAHundredDraws)
{
    QStringList rows;
    for (int i = 1; i <= 150; ++i)
        rows << rowOne(QString::number(2024000 + i), QStringLiteral("%1").arg(i % 1000, 3, 10, QLatin1Char('0')));
    const auto found = scanDraws(pageOf(rows), Page::ThreeDOne, 2024000, 3);
    ASSERT_EQ(found.size(), 100u);
    EXPECT_EQ(found.back().issue, 2024100);
}

TEST(OnlineUpdateScan, GoesOnIntoTheNextYearButNotOverAGap)
{
    // The year ended at 2024358; the page already shows the new year.
    const QString turn = pageOf(
        {rowOne("2025002", "222"), rowOne("2025001", "111"), rowOne("2024358", "358"), rowOne("2024357", "357")});
    EXPECT_EQ(issues(scanDraws(turn, Page::ThreeDOne, 2024357, 3)), (std::vector<int>{2024358, 2025001, 2025002}));
    EXPECT_EQ(issues(scanDraws(turn, Page::ThreeDOne, 2024358, 3)), (std::vector<int>{2025001, 2025002}));
    // The year's first draw not on the page yet: nothing to update.
    const QString endOfYear = pageOf({rowOne("2024358", "358"), rowOne("2024357", "357")});
    EXPECT_TRUE(scanDraws(endOfYear, Page::ThreeDOne, 2024358, 3).empty());

    // A missing issue with a later one of its year is a gap, inside a year and
    // at its end alike.
    const QString gap = pageOf({rowOne("2025012", "012"), rowOne("2025010", "010"), rowOne("2025009", "009")});
    EXPECT_EQ(issues(scanDraws(gap, Page::ThreeDOne, 2025008, 3)), (std::vector<int>{2025009, 2025010}));
    const QString lateGap = pageOf({rowOne("2025001", "111"), rowOne("2024358", "358"), rowOne("2024356", "356")});
    EXPECT_EQ(issues(scanDraws(lateGap, Page::ThreeDOne, 2024355, 3)), std::vector<int>{2024356});

    // The year turns once: a new year that then stops ends the scan.
    const QString twoTurns = pageOf({rowOne("2026001", "261"), rowOne("2025001", "251")});
    EXPECT_EQ(issues(scanDraws(twoTurns, Page::ThreeDOne, 2024358, 3)), (std::vector<int>{2025001}));

    // The pick-3 page counts its issues in five digits.
    const QString pick3 = pageOf({rowPick3("25002", "2,2,2"), rowPick3("25001", "1,1,1"), rowPick3("24358", "3,5,8")});
    EXPECT_EQ(issues(scanDraws(pick3, Page::Pick3, 24357, 3)), (std::vector<int>{24358, 25001, 25002}));
}

TEST(OnlineUpdateSettings, AddressesAndStateTexts)
{
    EXPECT_EQ(pageFor(QStringLiteral("全国3D彩"), true), Page::ThreeDOne);
    EXPECT_EQ(pageFor(QStringLiteral("北京3D彩"), false), Page::ThreeDTwo);
    EXPECT_EQ(pageFor(QStringLiteral("七星彩排列3"), false), Page::Pick3);
    EXPECT_EQ(pageFor(QStringLiteral("我的玩法"), true), std::nullopt);

    struct Case
    {
        QString host;
        Page page;
        QString expected; // empty: not a host
    };
    const Case cases[] = {
        {"www.example.cn", Page::ThreeDOne, "http://www.example.cn/3d/3Dhistory.php?p=1"},
        {" 127.0.0.1:8080/ ", Page::ThreeDTwo, "http://127.0.0.1:8080/3D/fenbutu/fenbutu.htm"},
        {"https://example.cn", Page::Pick3, "https://example.cn/information/index_PL3.php?Page=1"},
        {"", Page::ThreeDOne, ""},
        {"ftp://example.cn", Page::ThreeDOne, ""},
        {"example.cn/other/page", Page::ThreeDOne, ""},
        {"example.cn?x=1", Page::ThreeDOne, ""},
        {"user@example.cn", Page::ThreeDOne, ""},
    };
    for (const auto& c : cases) {
        const auto url = pageAddress(c.host, c.page);
        EXPECT_EQ(url ? url->toString() : QString(), c.expected) << c.host.toStdString();
    }

    EXPECT_EQ(stateText(1), QStringLiteral("状态：正在查询所指定的主机的 IP 地址"));
    EXPECT_EQ(stateText(11), QStringLiteral("状态：通讯时出现错误,请检查是否处于联网状态！"));
    EXPECT_EQ(stateText(0), QString());
    EXPECT_EQ(stateText(12), QString());
}

TEST(OnlineUpdatePages, PagesAreReadInTheirDeclaredCharset)
{
    const QString text = QStringLiteral("<p>福彩3D 第2024101期 开奖号码</p>");
    QStringEncoder gbk("GB18030");
    ASSERT_TRUE(gbk.isValid());
    const QByteArray gbkBytes = gbk.encode(text);
    const QByteArray utf8Bytes = text.toUtf8();
    // None declared: GBK.
    EXPECT_EQ(decodePage(gbkBytes), text);
    // The answer's header, then the page's own meta tag.
    EXPECT_EQ(decodePage(utf8Bytes, "text/html; charset=UTF-8"), text);
    EXPECT_EQ(decodePage("<meta charset=\"utf-8\">" + utf8Bytes), QStringLiteral("<meta charset=\"utf-8\">") + text);
    const QByteArray meta = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">";
    EXPECT_EQ(decodePage(meta + gbkBytes, "text/html"), QString::fromLatin1(meta) + text);
    // A charset nobody knows: GBK.
    EXPECT_EQ(decodePage(gbkBytes, "text/html; charset=x-unknown-set"), text);
}
