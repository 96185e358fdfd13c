#pragma once
// Part of frmWheel: the guard its long bet-list operations hold.

#include "app/core/busy_guard.h"
#include "app/gui/xp_cmd_button.h"
#include "selection/gui/frm_wheel.h"

#include <QPointer>

#include <utility>
#include <vector>

// Long bet-list work: holds the busy guard and disables the bottom row's
// buttons, so no other bet-list operation starts while the work yields.
class frmWheel::BusyWork
{
public:
    explicit BusyWork(frmWheel& w)
    {
        for (XpCmdButton* b : w.m_betListButtons) {
            m_states.emplace_back(b, b->isEnabled());
            b->setEnabled(false);
        }
    }
    ~BusyWork()
    {
        for (auto& [b, on] : m_states)
            if (b)
                b->setEnabled(on);
    }
    BusyWork(const BusyWork&) = delete;
    BusyWork& operator=(const BusyWork&) = delete;

private:
    BusyGuard m_guard;
    std::vector<std::pair<QPointer<XpCmdButton>, bool>> m_states;
};
