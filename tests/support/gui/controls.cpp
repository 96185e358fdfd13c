#include "controls.h"

#include <QByteArray>

namespace testenv::detail {

void controlNotFound(const QObject& window, const QString& name, const char* type, qsizetype found)
{
    const QString owner =
        window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className()) : window.objectName();
    const QByteArray what = found == 0 ? QByteArrayLiteral("no") : QByteArray::number(found);
    qFatal("%s %s named \"%s\" in %s", what.constData(), type, qPrintable(name), qPrintable(owner));
}

} // namespace testenv::detail
