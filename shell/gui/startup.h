#pragma once

class QWidget;

// The start-up procedure: settings into the globals, the splash, the main
// window, the number-selection window. Returns the main window (null when it
// was closed while the start-up let events run).
QWidget* Main();
