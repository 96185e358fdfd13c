/*
 * Builds and saves the plain-text bet sheet. betSheetLayout turns the three "Printer" setting
 * texts into a BetSheetLayout, replacing a missing, non-numeric or out-of-range value with a
 * fallback. betSheetText then writes the head lines and groups the bets into lines of lineZhu
 * bets, each preceded by lineGe empty lines and, when zuNo is 1, by a group header. writeBetSheet
 * saves the text through a QSaveFile.
 */
#include "selection/core/bet_sheet.h"

#include "app/core/program_folder.h"
#include "app/core/runtime.h"
#include "app/core/settings.h"

#include <QSaveFile>

namespace {

// Nothing comes back for a missing key, a text that is not a number, or a value rt::toInt16 does
// not convert.
std::optional<int> wholeNumber(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    const auto v = rt::numericValue(*text);
    if (!v)
        return std::nullopt;
    const auto n = rt::toInt16(*v);
    if (!n)
        return std::nullopt;
    return int(*n);
}

int inRangeOr(const std::optional<int>& v, int lo, int hi, int fallback)
{
    return (v && *v >= lo && *v <= hi) ? *v : fallback;
}

} // namespace

BetSheetLayout betSheetLayout(const std::optional<QString>& lineZhu, const std::optional<QString>& lineGe,
                              const std::optional<QString>& zuNo)
{
    BetSheetLayout l;
    // A stored "0" would make the i % lineZhu in betSheetText a division by zero; it falls back to
    // 5, as does "12".
    l.lineZhu = inRangeOr(wholeNumber(lineZhu), 1, 10, 5);
    l.lineGe = inRangeOr(wholeNumber(lineGe), 0, 5, 5);
    if (zuNo) {
        const auto v = rt::numericValue(*zuNo);
        // Only a value of exactly 1 turns headers on and any other number turns them off; a
        // missing key keeps the default of 1.
        l.zuNo = (v && *v == 1.0) ? 1 : 0;
    }
    return l;
}

BetSheetLayout readBetSheetLayout()
{
    const QString section = QStringLiteral("Printer");
    return betSheetLayout(settings::read(section, QStringLiteral("LineZhu")),
                          settings::read(section, QStringLiteral("LineGe")),
                          settings::read(section, QStringLiteral("ZuNo")));
}

QString groupHeader(int k)
{
    const QString number = QString::number(k);
    // The number is padded to three places: 7 gives "第  7组:", while 1234 gets no padding.
    return QStringLiteral("第") + QString(std::max<qsizetype>(0, 3 - number.size()), QLatin1Char(' ')) + number +
           QStringLiteral("组:");
}

QString betSheetText(const QString& title, const QString& issue, const QStringList& bets, const BetSheetLayout& layout)
{
    const QString crlf = QStringLiteral("\r\n");
    QString out = title + crlf + QStringLiteral("投注期数：") + issue + crlf + QStringLiteral("投注数量：") +
                  QString::number(bets.size()) + QStringLiteral("注") + crlf + crlf;
    // Every line, the last partial one included, gets lineZhu's neighbour lineGe empty lines
    // before it.
    auto writeLine = [&](const QString& line) {
        for (int g = 0; g < layout.lineGe; ++g)
            out += crlf;
        out += line + crlf;
    };
    int k = 1;
    QString pending = layout.zuNo == 1 ? groupHeader(k) : QString();
    for (qsizetype i = 1; i <= bets.size(); ++i) {
        const QString& bet = bets[i - 1];
        // Example with lineZhu 3 and bets A..E: A and B are trimmed and followed by three spaces,
        // C closes "第  1组:A   B   C" as it stands, and D and E wait for the final writeLine.
        if (i % layout.lineZhu != 0) {
            pending += rt::trim(bet) + QStringLiteral("   ");
            continue;
        }
        pending += bet;
        writeLine(pending);
        ++k;
        // After the last bet the pending text is cleared, so the closing writeLine prints no
        // header for a group without bets.
        pending = (i == bets.size() || layout.zuNo == 0) ? QString() : groupHeader(k);
    }
    // This flushes the remainder; when the bet count divides evenly, it adds only the empty lines
    // and an empty line.
    writeLine(pending);
    return out;
}

QString betSheetPath()
{
    return programPath(QStringLiteral("/投注结果.txt"));
}

std::optional<QString> writeBetSheet(const QString& path, const QString& text)
{
    QSaveFile file(path);
    // A failure to open, write or commit gives the same message, and the target stays unchanged
    // unless the commit succeeds.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        return QStringLiteral("无法写入文件：%1").arg(path);
    return std::nullopt;
}
