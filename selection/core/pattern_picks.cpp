/*
 * Builds the captions, titles and keys of the ten pattern-pick buttons, and converts between tick
 * states and comma-joined pattern lists. A button index picks its symbol kind by index / 2 and its
 * box or straight flavour by parity, so dialogTitle, straightCaptions and boxCaptions all read the
 * same kKinds entry. ticksFor and patternList work as a pair over one key list: the first marks
 * the keys found in a stored list, the second joins the ticked keys back. intersectionImport turns
 * the lines of a bet file into a comma-terminated list.
 */
#include "selection/core/pattern_picks.h"

namespace patterns {

namespace {

// Symbols of one kind: straight captions take straight[], box captions take box[]; the two differ
// only in the 012 kind.
struct Kind
{
    const char16_t* straight[3];
    const char16_t* box[3];
    const char16_t* boxTitle;
    const char16_t* straightTitle;
};

// Indexed by button index / 2, so buttons 2k and 2k+1 share entry k.
constexpr Kind kKinds[5] = {
    {{u"大", u"中", u"小"}, {u"大", u"中", u"小"}, u"选择组选大中小", u"选择单选大中小"},
    {{u"热", u"温", u"冷"}, {u"热", u"温", u"冷"}, u"选择组选热温冷", u"选择单选热温冷"},
    {{u"邻", u"孤", u"传"}, {u"邻", u"孤", u"传"}, u"选择组选邻孤传", u"选择单选邻孤传"},
    {{u"复", u"隔", u"中"}, {u"复", u"隔", u"中"}, u"选择组选复隔中", u"选择单选复隔中"},
    {{u"0", u"1", u"2"}, {u"○", u"一", u"二"}, u"选择组选012路", u"选择单选012"},
};

// The counts of the first, second and third class, in check-box order.
constexpr int kBoxCounts[10][3] = {{3, 0, 0}, {2, 1, 0}, {2, 0, 1}, {1, 2, 0}, {1, 0, 2},
                                   {1, 1, 1}, {0, 3, 0}, {0, 0, 3}, {0, 1, 2}, {0, 2, 1}};

// Every public function checks this before it indexes kKinds.
bool validIndex(int index)
{
    return index >= 0 && index < 10;
}

QString text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

} // namespace

bool isBoxIndex(int index)
{
    return validIndex(index) && index % 2 == 0;
}

bool isStraightIndex(int index)
{
    return validIndex(index) && index % 2 == 1;
}

QString dialogTitle(int index)
{
    if (!validIndex(index))
        return {};
    const Kind& k = kKinds[index / 2];
    return text(isBoxIndex(index) ? k.boxTitle : k.straightTitle);
}

QStringList straightCaptions(int index)
{
    if (!isStraightIndex(index))
        return {};
    const Kind& k = kKinds[index / 2];
    QStringList out;
    // i is read as three base-3 digits. For example, i = 14 gives 14/9 = 1, (14/3)%3 = 1 and 14%3
    // = 2, so for 大中小 the caption is 中中小.
    for (int i = 0; i < 27; ++i)
        out << text(k.straight[i / 9]) + text(k.straight[(i / 3) % 3]) + text(k.straight[i % 3]);
    return out;
}

QStringList boxCaptions(int index)
{
    if (!isBoxIndex(index))
        return {};
    const Kind& k = kKinds[index / 2];
    QStringList out;
    // Each row of kBoxCounts gives one caption. With 大中小, the row {2,1,0} gives "2大1中0小".
    for (const auto& counts : kBoxCounts) {
        QString caption;
        for (int c = 0; c < 3; ++c)
            caption += QString::number(counts[c]) + text(k.box[c]);
        out << caption;
    }
    return out;
}

// Every count is a single digit from 0 to 3, so positions 0, 2 and 4 hold the counts: "2大1中0小"
// gives "210". A shorter caption gives fewer digits.
QString boxCode(const QString& caption)
{
    QString code;
    for (qsizetype i : {0, 2, 4})
        if (i < caption.size())
            code += caption.at(i);
    return code;
}

std::vector<bool> ticksFor(const QStringList& keys, const QString& list)
{
    std::vector<bool> ticks;
    // An empty list ticks nothing. Otherwise a key is ticked wherever its text appears inside the
    // list, even within a longer entry.
    for (const QString& key : keys)
        ticks.push_back(!list.isEmpty() && list.contains(key));
    return ticks;
}

QString patternList(const QStringList& keys, const std::vector<bool>& ticked)
{
    QStringList picked;
    // Stops at the shorter of the two, so keys without a tick entry are left out.
    for (qsizetype i = 0; i < keys.size() && std::size_t(i) < ticked.size(); ++i)
        if (ticked[std::size_t(i)])
            picked << keys[i];
    return picked.join(QLatin1Char(','));
}

QString intersectionImport(const QStringList& lines)
{
    QString out;
    // Starts at 1 to skip the header line. A line "1\t123" adds "123,", and a line without a TAB
    // is added whole.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype tab = lines[i].indexOf(QLatin1Char('\t'));
        out += (tab < 0 ? lines[i] : lines[i].mid(tab + 1)) + QLatin1Char(',');
    }
    return out;
}

} // namespace patterns
