/*
 * Finds and drives controls as a user would. press clicks the visible tool button that shows an
 * action, and chooseEntry opens a combo box's list and clicks an entry in it. Every failure ends
 * the process through qFatal with a message naming what was sought, instead of returning null for
 * a test to dereference.
 */
#include "controls.h"

#include <QAbstractItemView>
#include <QAction>
#include <QByteArray>
#include <QComboBox>
#include <QTest>
#include <QToolButton>

namespace testenv::detail {

void controlNotFound(const QObject& window, const QString& name, const char* type, qsizetype found)
{
    const QString owner =
        window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className()) : window.objectName();
    // A count of zero reads as "no", so the message says "no QLabel named ..." or "2 QLabel named
    // ...".
    const QByteArray what = found == 0 ? QByteArrayLiteral("no") : QByteArray::number(found);
    qFatal("%s %s named \"%s\" in %s", what.constData(), type, qPrintable(name), qPrintable(owner));
}

} // namespace testenv::detail

namespace testenv {

void press(QAction* action)
{
    if (!action)
        qFatal("press: no action");
    for (QObject* o : action->associatedObjects()) {
        auto* button = qobject_cast<QToolButton*>(o);
        // Only a button whose default action is this one counts, and it must be visible within its
        // own window; a menu entry or a hidden button sharing the action is passed over.
        if (button && button->defaultAction() == action && button->isVisibleTo(button->window())) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    qFatal("press: no visible button shows the action \"%s\"", qPrintable(action->objectName()));
}

void chooseEntry(QComboBox* box, int index)
{
    if (!box || index < 0 || index >= box->count())
        qFatal("chooseEntry: no entry %d in the box \"%s\"", index, box ? qPrintable(box->objectName()) : "");
    box->showPopup();
    QAbstractItemView* list = box->view();
    if (!list->isVisible())
        qFatal("chooseEntry: the list of \"%s\" did not open", qPrintable(box->objectName()));
    const QModelIndex entry = list->model()->index(index, box->modelColumn());
    list->scrollTo(entry);
    // After scrollTo, the click goes to the centre of the part of the entry inside the viewport,
    // so a partly shown entry is still hit.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(entry).intersected(list->viewport()->rect()).center());
    if (box->currentIndex() != index)
        qFatal("chooseEntry: clicking entry %d of \"%s\" left entry %d chosen", index, qPrintable(box->objectName()),
               box->currentIndex());
}

} // namespace testenv
