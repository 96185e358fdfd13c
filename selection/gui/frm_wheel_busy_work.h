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
// Other controls can be blocked for the work as well.
class frmWheel::BusyWork
{
public:
    explicit BusyWork(frmWheel& w)
    {
        for (XpCmdButton* b : w.m_betListButtons)
            block(b);
    }
    ~BusyWork()
    {
        for (auto& [c, on] : m_states)
            if (c)
                c->setEnabled(on);
    }
    BusyWork(const BusyWork&) = delete;
    BusyWork& operator=(const BusyWork&) = delete;

    // c takes no input until the work ends or it is released.
    void block(QWidget* c)
    {
        m_states.emplace_back(c, c->isEnabled());
        c->setEnabled(false);
    }
    // c as it was before, before the work ends.
    void release(QWidget* c)
    {
        for (auto it = m_states.begin(); it != m_states.end(); ++it)
            if (it->first == c) {
                c->setEnabled(it->second);
                m_states.erase(it);
                return;
            }
    }

private:
    BusyGuard m_guard;
    std::vector<std::pair<QPointer<QWidget>, bool>> m_states;
};
