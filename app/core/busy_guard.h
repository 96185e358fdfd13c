#pragma once
// While long work yields to the event loop, no window it uses may close and no
// other bet-list work may start. Work holds a BusyGuard for its whole run;
// menus, toolbar, close buttons and UnloadAnaForms ask isBusy() first.

class BusyGuard
{
public:
    BusyGuard();
    ~BusyGuard();
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

    static bool isBusy();
};
