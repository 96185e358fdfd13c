#pragma once

class QWidget;

// The start-up procedure: settings into the globals, the splash, the main
// window, the number-selection window, each followed by one pass of the event
// loop. Returns the main window, or null when the program was asked to end
// during those passes (its main window closed, 退出 chosen): start-up then
// stops there.
QWidget* Main();

// The program's run: start-up, then the event loop until the program ends.
// Start-up runs as the loop's first event, so a close or 退出 during its
// passes ends the program as it does at any later moment. Returns the exit
// code.
int runProgram();
