#include "omission_selection/gui/selection_handover.h"

#include "app/core/busy_guard.h"
#include "app/gui/hourglass.h"
#include "app/gui/message_box.h"
#include "app/gui/nested_loop.h"
#include "app/gui/window_registry.h"
#include "selection/gui/frm_wheel.h"

namespace selectionhandover {

namespace {
const QString kWheel = QStringLiteral("frmWheel");

// The window comes to the front and takes the focus.
void activate()
{
    WindowRegistry::instance().openChild(kWheel);
}
} // namespace

bool refusedWhileBusy(QWidget* parent)
{
    if (!BusyGuard::isBusy())
        return false;
    MessageBox::notice(parent, QStringLiteral("正在处理,请稍候..."));
    return true;
}

void toCandidates(const std::array<QString, 3>& lists, int betType)
{
    frmWheel* w = frmWheel::openInstance();
    if (!w)
        return;
    // Its box may be up while the window closes; a closed window is not reopened.
    const LoopGuard guard(w);
    w->generateFromCandidates(lists, betType);
    if (guard.gone())
        return;
    activate();
}

void toBetList(const QStringList& bets, int arraySize)
{
    frmWheel* w = frmWheel::openInstance();
    if (!w)
        return;
    hourglass::Scope pointer;
    w->writeBetList(bets, arraySize);
    activate();
}

} // namespace selectionhandover
