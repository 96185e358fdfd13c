#pragma once
// The online update as pure functions over the text of a results page: which
// page serves a play, its address from the host setting, the look-ups of a
// drawn number by issue on each page, and the scan for the draws that follow
// the last stored one. The dialog fetches and stores; everything it decides
// from the page text is here.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace upgrade {

enum class Page
{
    ThreeDOne,
    ThreeDTwo,
    Pick3
};

// The scan looks for at most this many draws.
inline constexpr int kScanLimit = 100;
// A page text of at most this many characters holds no draws.
inline constexpr int kShortPage = 100;

// Settings section and keys of the hosts and the transfer time-out.
inline constexpr const char* kSection = "Update";
inline constexpr const char* kHost3DOneKey = "Host1";
inline constexpr const char* kHost3DTwoKey = "Host2";
inline constexpr const char* kHostPick3Key = "HostPL3";
inline constexpr const char* kTimeOutKey = "TimeOut"; // seconds
inline constexpr int kDefaultTimeOutSeconds = 30;

bool isServedPlay(const QString& play);
// The page for the play: the pick-3 page for the pick-3 play, otherwise the
// 3D page the option chooses. Nothing for a play the update does not serve.
std::optional<Page> pageFor(const QString& play, bool addressOne);
// Path and query of the page on its host.
QString pagePath(Page page);
// The settings key of the page's host.
QString hostKey(Page page);

// The page's address from its host setting: "host", "host:port" or
// "http(s)://host[:port]" with nothing behind. Nothing when the setting is
// not such a host.
std::optional<QUrl> pageAddress(const QString& host, Page page);

// "状态：..." for the transfer states 1 to 11, empty for any other.
QString stateText(int state);

// The page text as it arrives: the charset the answer or the page declares,
// GB18030 (which reads GBK and GB2312) when neither declares one.
QString decodePage(const QByteArray& body, const QByteArray& contentType = {});

// Every blank and then every tab removed.
QString removeBlanksAndTabs(const QString& text);

// The number of issue text `issue` on a 3D page (page one's rule when
// `addressOne`, else page two's), or empty. A number is only taken when it is
// exactly `noNum` ASCII digits.
QString Get3DData(const QString& issue, const QString& page, bool addressOne, int noNum);
// The number of issue text `issue` on the pick-3 page, or empty (same rule
// for the number). Cleans `page` in place for the next look-ups.
QString GetData(const QString& issue, QString& page, int noNum);

struct FoundDraw
{
    int issue = 0;
    QString number;
    // The list line: issue text, one blank, number.
    QString entry() const;
    friend bool operator==(const FoundDraw&, const FoundDraw&) = default;
};

// Looks up the issues after `lastIssue` one by one until one is missing or
// kScanLimit were found. When the missing issue is past the year's last draw
// (no later issue of that year is on the page), the scan goes on once from the
// next year's issue 001; a missing issue with later ones of its year is a gap
// and ends the scan. An empty play (`lastIssue` 0) starts at issue 1.
// `onFound` is told each draw as it is found.
std::vector<FoundDraw> scanDraws(const QString& pageText, Page page, int lastIssue, int noNum,
                                 const std::function<void(const FoundDraw&)>& onFound = {});

} // namespace upgrade
