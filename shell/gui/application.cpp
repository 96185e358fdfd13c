/*
 * Sets process-wide state on the application object: the organisation and application names from
 * settings, a Chinese translator for Qt's own texts, and a default font.
 */
#include "shell/gui/application.h"

#include "app/core/settings.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void setUpApplication(QApplication& app)
{
    QApplication::setOrganizationName(QString::fromLatin1(settings::Organisation));
    QApplication::setApplicationName(QString::fromLatin1(settings::Application));

    // The translator is owned by app. It is installed only if the Chinese qtbase file loads from
    // Qt's translations folder.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    // Prefer a font that has the Chinese glyphs.
    const QStringList families = QFontDatabase::families();
    // The first family in this list that is installed becomes the default at 9 points. If none is
    // installed, Qt's default font stays.
    for (const char* name : {"Noto Sans CJK SC", "Noto Sans SC", "WenQuanYi Micro Hei", "Noto Serif CJK SC"}) {
        const QString family = QString::fromLatin1(name);
        if (families.contains(family)) {
            QFont f(family);
            f.setPointSizeF(9);
            QApplication::setFont(f);
            break;
        }
    }
}
