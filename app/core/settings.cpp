/*
 * Each call builds its own QSettings on the same per-user INI store, so calls share nothing but
 * that store. read and write address a value as "section/key", and the maker getters are reads
 * with built-in defaults.
 */
#include "app/core/settings.h"

#include <QSettings>
#include <QStringList>

namespace settings {

namespace {
// This relies on guaranteed copy elision, since a QSettings, being a QObject, can be neither
// copied nor moved.
QSettings store()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(Organisation),
                     QString::fromLatin1(Application));
}

QString keyPath(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}
} // namespace

std::optional<QString> read(const QString& section, const QString& key)
{
    QSettings s = store();
    const QVariant v = s.value(keyPath(section, key));
    if (!v.isValid())
        return std::nullopt;
    // A stored text with commas comes back from QSettings as a list, so "a,b" reads as [a, b] and
    // is joined again to "a,b".
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

QString read(const QString& section, const QString& key, const QString& fallback)
{
    return read(section, key).value_or(fallback);
}

void write(const QString& section, const QString& key, const QString& value)
{
    QSettings s = store();
    s.setValue(keyPath(section, key), value);
}

void sync()
{
    QSettings s = store();
    s.sync();
}

QString makerName()
{
    return read(QStringLiteral("Setup"), QStringLiteral("MakerName"), QStringLiteral("青禾软件工作室"));
}

QString makerUrl()
{
    return read(QStringLiteral("Setup"), QStringLiteral("MakerUrl"), QStringLiteral("https://example.org/"));
}

} // namespace settings
