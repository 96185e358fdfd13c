#pragma once
// A small INI file with the semantics of the platform's profile functions:
// sections and keys match without regard to case, a key line splits at its
// first "=", blanks around names and values are not part of them, lines that
// are no key are kept but never read. Setting a value replaces the key's
// line or adds one at the end of its section (the section is added at the
// end of the file when missing), so other keys of a file stay. Files are read
// as UTF-8 or GBK and written in UTF-8 with CR LF.

#include <QString>

#include <optional>
#include <vector>

class IniFile
{
public:
    IniFile() = default;
    explicit IniFile(const QString& text);

    // nullopt when the file cannot be read.
    static std::optional<IniFile> load(const QString& path);
    // Through QSaveFile: a failed write keeps the old file.
    bool save(const QString& path) const;

    bool hasSection(const QString& section) const;
    std::optional<QString> value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);

    QString text() const;

private:
    struct Line
    {
        QString raw; // as read, for lines that are no key
        QString key; // empty for lines that are no key
        QString value;
    };
    struct Section
    {
        QString name;   // empty before the first section line
        QString header; // the section line as read
        std::vector<Line> lines;
    };
    const Section* find(const QString& section) const;
    const Line* findKey(const Section& s, const QString& key) const;

    std::vector<Section> m_sections;
};
