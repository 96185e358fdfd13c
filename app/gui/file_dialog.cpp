#include "app/gui/file_dialog.h"

#include <QFileDialog>

#include <deque>

namespace {
struct TestState
{
    bool on = false;
    std::deque<QString> names;
    QString lastDir;
};

TestState& state()
{
    static TestState s;
    return s;
}

QString answer(const QString& dir)
{
    state().lastDir = dir;
    if (state().names.empty())
        return QString();
    QString n = state().names.front();
    state().names.pop_front();
    return n;
}
} // namespace

QString FileDialog::getOpenFileName(QWidget* parent, const QString& title, const QString& dir, const QString& filter)
{
    if (state().on)
        return answer(dir);
    state().lastDir = dir;
    return QFileDialog::getOpenFileName(parent, title, dir, filter);
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& title, const QString& dir, const QString& filter)
{
    if (state().on)
        return answer(dir);
    state().lastDir = dir;
    return QFileDialog::getSaveFileName(parent, title, dir, filter);
}

void FileDialog::setTestMode(bool on)
{
    state().on = on;
    state().names.clear();
}

void FileDialog::setNextFileName(const QString& name)
{
    state().names.push_back(name);
}

QString FileDialog::lastDirectory()
{
    return state().lastDir;
}
