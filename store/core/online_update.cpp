/*
 * Finds the page for each served play, decodes the downloaded HTML and pulls draw numbers out of
 * it by searching for fixed markers after each issue's text. scanDraws drives the look-ups.
 * Starting after the last stored issue, it asks for one issue after another and jumps once to the
 * next year's first issue when the count runs out. It stops when an issue is missing, the scan
 * limit is reached, or issues pass seven digits. Before any look-up, it strips blanks and tabs
 * from the page and, for pick-3, cleans the page further.
 */
#include "store/core/online_update.h"

#include "app/core/runtime.h"
#include "store/core/play_name.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace upgrade {

namespace {

const QString kCenter = QStringLiteral("center>");
const QString kTd = QStringLiteral("td>");
const QString kDiv = QStringLiteral("<div");
const QString kTdOpen = QStringLiteral("<td");
const QString kGt = QStringLiteral(">");

// Issue numbers have seven digits; beyond them an issue text no longer fits.
constexpr std::int64_t kLastIssue = 9999999;

// Finds the first "charset=NAME", quoted or not and in any case. The name is lowercased so that
// decodePage compares a single spelling.
QByteArray declaredCharset(const QByteArray& text)
{
    static const QRegularExpression re(QStringLiteral("charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9_.:\\-]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(QString::fromLatin1(text));
    return m.hasMatch() ? m.captured(1).toLatin1().toLower() : QByteArray();
}

QString number3D(const QString& s, int noNum)
{
    // Anything but exactly noNum digits becomes empty text, which every caller reads as no draw
    // found.
    return rt::isDigits(s, noNum) ? s : QString();
}

} // namespace

bool isServedPlay(const QString& play)
{
    return play == kBeijingPlay || play == kNationalPlay || play == kPick3Play;
}

std::optional<Page> pageFor(const QString& play, bool addressOne)
{
    if (!isServedPlay(play))
        return std::nullopt;
    if (play == kPick3Play)
        return Page::Pick3;
    return addressOne ? Page::ThreeDOne : Page::ThreeDTwo;
}

QString pagePath(Page page)
{
    switch (page) {
    case Page::ThreeDOne:
        return QStringLiteral("/3d/3Dhistory.php?p=1");
    case Page::ThreeDTwo:
        return QStringLiteral("/3D/fenbutu/fenbutu.htm");
    case Page::Pick3:
        return QStringLiteral("/information/index_PL3.php?Page=1");
    }
    return {};
}

QString hostKey(Page page)
{
    switch (page) {
    case Page::ThreeDOne:
        return QString::fromLatin1(kHost3DOneKey);
    case Page::ThreeDTwo:
        return QString::fromLatin1(kHost3DTwoKey);
    case Page::Pick3:
        return QString::fromLatin1(kHostPick3Key);
    }
    return {};
}

std::optional<QUrl> pageAddress(const QString& host, Page page)
{
    QString h = host.trimmed();
    if (h.isEmpty())
        return std::nullopt;
    if (!h.contains(QStringLiteral("://")))
        h = QStringLiteral("http://") + h;
    while (h.endsWith(QLatin1Char('/')))
        h.chop(1);
    const QUrl base(h, QUrl::StrictMode);
    const QString scheme = base.scheme().toLower();
    if (!base.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        base.host().isEmpty() || !base.path().isEmpty() || base.hasQuery() || base.hasFragment() ||
        !base.userInfo().isEmpty())
        return std::nullopt;
    const QUrl url(base.toString() + pagePath(page), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

QString stateText(int state)
{
    static const char* const texts[] = {
        "状态：正在查询所指定的主机的 IP 地址",
        "状态：已成功地找到所指定的主机的 IP 地址",
        "状态：正在与主机连接...",
        "状态：已与主机连接成功",
        "状态：正在向主机发送请求...",
        "状态：发送请求已成功",
        "状态：正在接收主机的响应...",
        "状态：已成功地接收到主机的响应",
        "状态：正在解除与主机的连接...",
        "状态：已成功地与主机解除了连接",
        "状态：通讯时出现错误,请检查是否处于联网状态！",
    };
    // States run from 1 to 11, one text each; any other value gives empty text.
    if (state < 1 || state > 11)
        return {};
    return QString::fromUtf8(texts[state - 1]);
}

QString decodePage(const QByteArray& body, const QByteArray& contentType)
{
    QByteArray charset = declaredCharset(contentType);
    // The declaration in the Content-Type header wins; only without one is the page's first 4096
    // bytes searched.
    if (charset.isEmpty())
        charset = declaredCharset(body.left(4096));
    // GB2312 and GBK pages are read as GB18030, their superset.
    if (charset.isEmpty() || charset == "gb2312" || charset == "gbk" || charset == "x-gbk" || charset == "gb_2312-80" ||
        charset == "cp936")
        charset = "GB18030";
    QStringDecoder decoder(charset.constData());
    // An unknown charset name falls back to GB18030. If even that decoder is unavailable, the
    // runtime's own decoding is used.
    if (!decoder.isValid())
        decoder = QStringDecoder("GB18030");
    if (!decoder.isValid())
        return rt::decodeText(body);
    return decoder.decode(body);
}

QString removeBlanksAndTabs(const QString& text)
{
    QString s = text;
    s.remove(QLatin1Char(' '));
    s.remove(QLatin1Char('\t'));
    return s;
}

QString Get3DData(const QString& issue, const QString& page, bool addressOne, int noNum)
{
    // The issue's first occurrence anchors the search, and every marker is searched for after it.
    const qsizetype p = page.indexOf(issue);
    if (issue.isEmpty() || p < 0)
        return {};
    if (addressOne) {
        // On the first address, the number is the three characters after the second "center>" past
        // the issue.
        const qsizetype c1 = page.indexOf(kCenter, p + 1);
        if (c1 < 0)
            return {};
        const qsizetype c2 = page.indexOf(kCenter, c1 + 1);
        if (c2 < 0)
            return {};
        return number3D(page.mid(c2 + kCenter.size(), 3), noNum);
    }
    const qsizetype t1 = page.indexOf(kTd, p + 1);
    if (t1 < 0)
        return {};
    const qsizetype t2 = page.indexOf(kTd, t1 + 1);
    if (t2 < 0)
        return {};
    const qsizetype t3 = page.indexOf(kTd, t2 + 1);
    if (t3 < 0)
        return {};
    const qsizetype behind = t3 + kTd.size();
    qsizetype d = page.indexOf(kDiv, behind);
    // A "<div" within 50 characters of the third "td>" is skipped, and the number follows the
    // first ">" after it. Otherwise the number follows the first ">" after "td>".
    if (d < 0 || d - t3 > 50)
        d = behind;
    const qsizetype g = page.indexOf(kGt, d + 1);
    if (g < 0)
        return {};
    return number3D(page.mid(g + 1, 3), noNum);
}

namespace {

void cleanPick3Page(QString& page)
{
    // Removes line ends, blanks, &nbsp; entities, tabs and commas, so the key and the markers can
    // be found without anything between them.
    page.remove(QLatin1Char('\r'));
    page.remove(QLatin1Char('\n'));
    page.remove(QLatin1Char(' '));
    page.remove(QStringLiteral("&nbsp;"));
    page.remove(QLatin1Char('\t'));
    page.remove(QLatin1Char(','));
}

QString pick3Number(const QString& issue, const QString& page, int noNum)
{
    // Drops the issue's first two characters. For 2024358 the key is 24358, the numbering the
    // pick-3 page uses.
    const QString key = issue.mid(2);
    if (key.isEmpty())
        return {};
    // The key's first occurrence is not the draw's row: the number follows the second.
    const qsizetype k1 = page.indexOf(key);
    if (k1 < 0)
        return {};
    const qsizetype k2 = page.indexOf(key, k1 + 1);
    if (k2 < 0)
        return {};
    // After the second key come two "<td" openings, then two ">". The number is the three
    // characters after the second ">".
    const qsizetype a = page.indexOf(kTdOpen, k2 + 1);
    if (a < 0)
        return {};
    const qsizetype b = page.indexOf(kTdOpen, a + 1);
    if (b < 0)
        return {};
    const qsizetype g1 = page.indexOf(kGt, b + 1);
    if (g1 < 0)
        return {};
    const qsizetype g2 = page.indexOf(kGt, g1 + 1);
    if (g2 < 0)
        return {};
    return number3D(page.mid(g2 + 1, 3), noNum);
}

} // namespace

QString GetData(const QString& issue, QString& page, int noNum)
{
    // Cleans `page` in place, so the caller's text is changed as well.
    cleanPick3Page(page);
    return pick3Number(issue, page, noNum);
}

QString FoundDraw::entry() const
{
    return rt::formatIssue(issue) + QLatin1Char(' ') + number;
}

namespace {
// The first issue of the year after the one `issue` belongs to: the issue
// number ends in a three-digit count within its year (2024358 -> 2025001,
// and the pick-3 page's 24358 -> 25001).
std::int64_t firstIssueOfNextYear(std::int64_t issue)
{
    return (issue / 1000 + 1) * 1000 + 1;
}
} // namespace

std::vector<FoundDraw> scanDraws(const QString& pageText, Page page, int lastIssue, int noNum,
                                 const std::function<void(const FoundDraw&)>& onFound)
{
    QString text = removeBlanksAndTabs(pageText);
    if (page == Page::Pick3) // cleaned once for all look-ups
        cleanPick3Page(text);
    // Pick-3 look-ups search the text cleaned once above instead of calling GetData, which would
    // clean it again on every issue.
    const auto lookUp = [&](std::int64_t issue) {
        const QString key = rt::formatIssue(issue);
        return page == Page::Pick3 ? pick3Number(key, text, noNum)
                                   : Get3DData(key, text, page == Page::ThreeDOne, noNum);
    };
    // A later issue of the same year on the page means a gap, not the turn of the year.
    const auto yearGoesOn = [&](std::int64_t missing) {
        // When 2024358 is missing, end is 2025000 and issues 2024359 through 2024999 are tried. A
        // hit on any of them means the year goes on.
        const std::int64_t end = firstIssueOfNextYear(missing) - 1;
        for (std::int64_t i = missing + 1; i < end && i <= kLastIssue; ++i) {
            if (!lookUp(i).isEmpty())
                return true;
        }
        return false;
    };

    std::vector<FoundDraw> found;
    // Only one year turn is allowed per scan, so a gap after the jump ends the scan.
    bool yearTurned = false;
    std::int64_t issue = std::int64_t(lastIssue) + 1;
    // A lastIssue below 0 puts issue below 1, and the loop never runs.
    while (int(found.size()) < kScanLimit && issue >= 1 && issue <= kLastIssue) {
        QString number = lookUp(issue);
        if (number.isEmpty()) {
            // A missing issue ends the scan, unless the year has ended: then
            // the numbering starts again at the next year's first issue.
            if (yearTurned || lastIssue <= 0 || yearGoesOn(issue))
                break;
            yearTurned = true;
            // When 2024358 is missing, the scan goes on at 2025001. If that issue is missing too,
            // the scan ends.
            issue = firstIssueOfNextYear(issue);
            if (issue > kLastIssue)
                break;
            number = lookUp(issue);
            if (number.isEmpty())
                break;
        }
        // The int cast holds because the loop keeps issue within kLastIssue.
        FoundDraw d{int(issue), number};
        found.push_back(d);
        if (onFound)
            onFound(d);
        ++issue;
    }
    return found;
}

} // namespace upgrade
