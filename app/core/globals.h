#pragma once
// Process-wide state shared by the windows of every subsystem: the active play,
// the bet list, the progress protocol and the dialog hand-overs.

#include <QString>
#include <QStringList>

#include <cstdint>

extern QString gTableName;        // active play = name of its draw table
extern std::int16_t gNoNum;       // digits per drawn number of the active play
extern std::int16_t gShowTry;     // 0/1: summary table shows machine, ball set, trial number
extern std::int16_t gLineZhu;     // bets per line of the bet sheet
extern std::int16_t gLineGe;      // empty lines before each line of the bet sheet
extern std::int16_t gZuNo;        // 1/0: group numbers on the bet sheet
extern std::int16_t gAddNew;      // draw-record dialog mode: -1 add, 0 modify
extern bool gCancel;              // the user pressed Cancel in the progress window
extern bool gPrintChart;          // print preview prints the chart picture
extern std::int16_t gJiaoJiIndex; // which intersection box the dialog edits
extern std::int32_t gProgress;    // progress protocol: total, then current step
extern QStringList gResultNo;     // the bet list: element i = bet of grid row i+1
extern std::int16_t gSelectIndex; // which pattern button opened a pattern dialog
extern QString gSelectNo;         // pattern list handed to and from a pattern dialog

// The number of digit positions the code may index for the active play:
// gNoNum clamped to 0..3, so a malformed play never reads past a digit array.
int positionCount();
