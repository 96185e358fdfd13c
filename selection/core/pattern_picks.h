#pragma once
// The pattern lists of the ten class-pattern conditions and the intersection
// lists, as the pick dialogs read and write them.

#include <QString>
#include <QStringList>

#include <vector>

namespace patterns {

// Index of a "…" pattern button: even = box (组选) kind, odd = straight (单选)
// kind; index / 2 picks 大中小, 热温冷, 邻孤传, 复隔中, 012.
bool isBoxIndex(int index);
bool isStraightIndex(int index);

// Window title of the dialog for a button index ("选择组选大中小" ...); empty
// for an index outside 0..9.
QString dialogTitle(int index);

// The 27 straight captions of the button's kind, chkOp(i) = classes i/9,
// (i/3)%3, i%3; empty for an index that is not a straight one.
QStringList straightCaptions(int index);
// The ten box captions ("3大0中0小" ...) of the button's kind; empty for an
// index that is not a box one.
QStringList boxCaptions(int index);
// The code of a box caption: its 1st, 3rd and 5th characters ("210").
QString boxCode(const QString& caption);

// Which keys to tick: each key found anywhere in `list` (plain substring).
std::vector<bool> ticksFor(const QStringList& keys, const QString& list);
// The ticked keys in key order, joined by ",".
QString patternList(const QStringList& keys, const std::vector<bool>& ticked);

// The intersection import of a bet file's text: every line after the header,
// from its first TAB on (the whole line when it has none), followed by ",".
QString intersectionImport(const QStringList& lines);

} // namespace patterns
