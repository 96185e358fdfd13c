#pragma once
// Window tests reach a window's controls as the program names them, by the
// object name every control carries (`ms3`, and `meNo_1` for meNo(1)). The
// windows keep their controls to themselves; nothing is added to a window for
// its tests.

#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

class QAction;
class QComboBox;

namespace testenv {

namespace detail {
// Stops the test with what it looked for: no control of that name and type
// below the window, or more than one.
[[noreturn]] void controlNotFound(const QObject& window, const QString& name, const char* type, qsizetype found);
} // namespace detail

// The one control named `name` below `window`, as a T.
template <typename T = QWidget> T* control(const QObject& window, const QString& name)
{
    const QList<T*> found = window.findChildren<T*>(name);
    if (found.size() != 1)
        detail::controlNotFound(window, name, T::staticMetaObject.className(), found.size());
    return found.first();
}

template <typename T = QWidget> T* control(const QObject* window, const QString& name)
{
    return control<T>(*window, name);
}

// Element `index` of a control array: `base(index)`, named base_index.
template <typename T = QWidget> T* control(const QObject& window, const char* base, int index)
{
    return control<T>(window, QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(index));
}

template <typename T = QWidget> T* control(const QObject* window, const char* base, int index)
{
    return control<T>(*window, base, index);
}

// Presses a toolbar or menu-bar action as a user does: a mouse click on the
// button that shows it (a disabled one takes no click). Stops the test when
// no button of a shown window would show it.
void press(QAction* action);

// Opens the box's list and clicks the entry at `index`, as a user chooses one.
// Stops the test when the list does not open or the click does not choose it.
void chooseEntry(QComboBox* box, int index);

} // namespace testenv
