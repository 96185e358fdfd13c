#pragma once
// The two ways picks reach the number-selection window: digit lists for its
// candidate boxes followed by its own bet generation, or finished bets
// written straight into its bet list. Either opens the window when it is
// closed and leaves it active.

#include <QString>
#include <QStringList>

#include <array>

class QWidget;

namespace selectionhandover {

// While bet-list work runs (generation, a filter run, a bet-file load or
// save, a mark operation) a hand-over would change the list under it: the
// notice is shown and true returned.
bool refusedWhileBusy(QWidget* parent);

// The window's candidate boxes get the lists, bet type `betType` is selected
// and the window generates the bets.
void toCandidates(const std::array<QString, 3>& lists, int betType);

// The bet list is replaced by `bets`, with a bet array of `arraySize` elements.
void toBetList(const QStringList& bets, int arraySize);

} // namespace selectionhandover
