#pragma once

class QWidget;

// The start-up procedure: settings into the globals, the splash, the main
// window, the number-selection window. Returns the main window.
QWidget* Main();
