#pragma once
// Opening files and web pages and starting outside programs (the calculator,
// the text editor for the bet sheet). Never through a shell command line.

#include <QString>
#include <QStringList>

class OutsideProgram
{
public:
    // Opens a file or a web address with the desktop's handler. False when it could not.
    static bool open(const QString& fileOrUrl);
    // Opens a text file in the system's text editor.
    static bool openInTextEditor(const QString& path);
    // Starts the first calculator found; false when there is none.
    static bool startCalculator();

    // Test mode: nothing is started; every request is recorded as
    // "open:<x>", "edit:<x>" or "calc", and answered with `succeed`.
    static void setTestMode(bool on, bool succeed = true);
    static const QStringList& requests();
};
