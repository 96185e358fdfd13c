/*
 * Opens files and addresses and starts outside programs without a shell. A file or address goes to
 * QDesktopServices. The editor and the calculator are the first executable found on the PATH among
 * candidates, started detached with the path or with no argument. In test mode each call only
 * appends a request string to the shared state and returns the configured result; setTestMode also
 * clears the recorded requests.
 */
#include "app/gui/outside_program.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {
struct TestState
{
    bool on = false;
    bool succeed = true;
    QStringList requests;
};

TestState& state()
{
    static TestState s;
    return s;
}

QUrl toUrl(const QString& fileOrUrl)
{
    const QUrl url(fileOrUrl);
    if (url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(fileOrUrl);
}
} // namespace

bool OutsideProgram::open(const QString& fileOrUrl)
{
    if (state().on) {
        state().requests << QStringLiteral("open:") + fileOrUrl;
        return state().succeed;
    }
    return QDesktopServices::openUrl(toUrl(fileOrUrl));
}

bool OutsideProgram::openInTextEditor(const QString& path)
{
    if (state().on) {
        state().requests << QStringLiteral("edit:") + path;
        return state().succeed;
    }
    // A text editor the desktop names first, then common ones, then the file's handler.
    QStringList candidates;
    const QString visual = qEnvironmentVariable("VISUAL");
    // A VISUAL with a space (a program plus options) is skipped, since startDetached takes the
    // whole string as the program name.
    if (!visual.isEmpty() && !visual.contains(QLatin1Char(' ')))
        candidates << visual;
    candidates << QStringLiteral("gnome-text-editor") << QStringLiteral("gedit") << QStringLiteral("kate")
               << QStringLiteral("kwrite") << QStringLiteral("mousepad") << QStringLiteral("pluma")
               << QStringLiteral("xed") << QStringLiteral("leafpad") << QStringLiteral("featherpad");
    for (const QString& c : candidates) {
        const QString exe = QStandardPaths::findExecutable(c);
        // A candidate that is found but fails to start falls through to the next one.
        if (!exe.isEmpty() && QProcess::startDetached(exe, {path}))
            return true;
    }
    // Reached only when no candidate started; the file's own handler may not be a text editor.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool OutsideProgram::startCalculator()
{
    if (state().on) {
        state().requests << QStringLiteral("calc");
        return state().succeed;
    }
    const QStringList candidates = {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                    QStringLiteral("galculator"),       QStringLiteral("mate-calc"),
                                    QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};
    for (const QString& c : candidates) {
        const QString exe = QStandardPaths::findExecutable(c);
        if (!exe.isEmpty() && QProcess::startDetached(exe, {}))
            return true;
    }
    // Unlike the editor, there is no desktop-handler fallback.
    return false;
}

void OutsideProgram::setTestMode(bool on, bool succeed)
{
    state().on = on;
    state().succeed = succeed;
    state().requests.clear();
}

const QStringList& OutsideProgram::requests()
{
    return state().requests;
}
