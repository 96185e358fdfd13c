#include "controls.h"

#include <QAction>
#include <QByteArray>
#include <QTest>
#include <QToolButton>

namespace testenv::detail {

void controlNotFound(const QObject& window, const QString& name, const char* type, qsizetype found)
{
    const QString owner =
        window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className()) : window.objectName();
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
        if (button && button->defaultAction() == action && button->isVisibleTo(button->window())) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    qFatal("press: no visible button shows the action \"%s\"", qPrintable(action->objectName()));
}

} // namespace testenv
