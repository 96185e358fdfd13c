/*
 * Parses INI text into sections of lines and writes it back line for line. Any lines before the
 * first section line go into a leading nameless section. Lookups take the first case-insensitive
 * match. setValue edits a key's line in place or inserts a new one, and text() rebuilds the file
 * from the raw lines as read and the edited keys.
 */
#include "filter/core/ini_file.h"

#include "app/core/runtime.h"

#include <QFile>
#include <QSaveFile>

namespace {
bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

IniFile::IniFile(const QString& text)
{
    // This headerless first section holds the lines before the first section line; find never
    // returns it.
    m_sections.push_back({});
    for (const QString& raw : rt::splitLines(text)) {
        const QString t = rt::trim(raw);
        if (t.startsWith(QLatin1Char('['))) {
            const qsizetype end = t.indexOf(QLatin1Char(']'));
            // A "[" line with no "]" after its first character is read as an ordinary line.
            if (end > 0) {
                m_sections.push_back({rt::trim(t.mid(1, end - 1)), raw, {}});
                continue;
            }
        }
        const qsizetype eq = raw.indexOf(QLatin1Char('='));
        Line line{raw, QString(), QString()};
        // A line that starts with "=", or has only blanks before it, is no key. Key lines keep
        // their raw text as well, so an unchanged key is written back exactly as read.
        if (eq > 0 && !rt::trim(raw.left(eq)).isEmpty()) {
            line.key = rt::trim(raw.left(eq));
            line.value = rt::trim(raw.mid(eq + 1));
        }
        m_sections.back().lines.push_back(line);
    }
}

std::optional<IniFile> IniFile::load(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return IniFile(rt::decodeText(f.readAll()));
}

bool IniFile::save(const QString& path) const
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text().toUtf8();
    if (f.write(bytes) != bytes.size())
        return false;
    return f.commit();
}

const IniFile::Section* IniFile::find(const QString& section) const
{
    for (const Section& s : m_sections)
        if (!s.header.isEmpty() && sameName(s.name, section))
            return &s;
    return nullptr;
}

const IniFile::Line* IniFile::findKey(const Section& s, const QString& key) const
{
    for (const Line& l : s.lines)
        if (!l.key.isEmpty() && sameName(l.key, key))
            return &l;
    return nullptr;
}

bool IniFile::hasSection(const QString& section) const
{
    return find(section) != nullptr;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const Section* s = find(section);
    if (!s)
        return std::nullopt;
    const Line* l = findKey(*s, key);
    if (!l)
        return std::nullopt;
    return l->value;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    Section* s = const_cast<Section*>(find(section));
    if (!s) {
        m_sections.push_back({section, QLatin1Char('[') + section + QLatin1Char(']'), {}});
        s = &m_sections.back();
    }
    if (Line* l = const_cast<Line*>(findKey(*s, key))) {
        l->value = value;
        // Clearing raw makes text() write this line as key=value.
        l->raw.clear();
        return;
    }
    // After the section's last key, before any blank lines that end it.
    auto at = s->lines.end();
    // For lines "a=1", "", "" the new key goes at index 1, which keeps the blank lines after it.
    while (at != s->lines.begin() && std::prev(at)->key.isEmpty() && rt::trim(std::prev(at)->raw).isEmpty())
        --at;
    s->lines.insert(at, Line{QString(), key, value});
}

QString IniFile::text() const
{
    QString out;
    for (const Section& s : m_sections) {
        if (!s.header.isEmpty())
            out += s.header + QStringLiteral("\r\n");
        for (const Line& l : s.lines)
            out += (l.raw.isEmpty() && !l.key.isEmpty() ? l.key + QLatin1Char('=') + l.value : l.raw) +
                   QStringLiteral("\r\n");
    }
    return out;
}
