/*
 * Maps FilterState to an INI template and back through one list of keys, built once from the
 * control table. The list holds the Filter section's arrays element by element in table order,
 * then the Define formulas. writeTemplate encodes each element by its kind. readTemplate starts
 * from the current state and overwrites each element from its key, or from the row's default when
 * the key is missing.
 */
#include "filter/core/filter_template.h"

#include "app/core/runtime.h"

#include <limits>

namespace filter {

namespace {

const QString kFilter = QStringLiteral("Filter");
const QString kDefine = QStringLiteral("Define");

TemplateKey keyOf(const ArraySpec& a, int index)
{
    // Keys put the index straight after the prefix, as in chkOdd3, unlike the object name
    // chkOdd_3; single controls use the prefix alone.
    const QString name = a.single ? QString::fromLatin1(a.key) : QString::fromLatin1(a.key) + QString::number(index);
    return {a.section == Section::Define ? kDefine : kFilter, name, a.id, index};
}

// A text that spans lines (an intersection list) stays on one key line.
QString oneLine(QString text)
{
    // "\r\n" is replaced first so that such a line break becomes one comma, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(","));
    text.replace(QLatin1Char('\r'), QLatin1Char(','));
    text.replace(QLatin1Char('\n'), QLatin1Char(','));
    return text;
}

QString encode(const FilterState& s, const TemplateKey& k)
{
    switch (arraySpec(k.array).kind) {
    case ControlKind::Check:
        return s.on(k.array, k.index) ? QStringLiteral("1") : QStringLiteral("0");
    case ControlKind::Option:
        return s.on(k.array, k.index) ? QStringLiteral("True") : QStringLiteral("False");
    case ControlKind::Text:
    case ControlKind::Combo:
        return oneLine(s.text(k.array, k.index));
    case ControlKind::TrimmedText: {
        const QString t = rt::trim(oneLine(s.text(k.array, k.index)));
        return t.isEmpty() ? QStringLiteral(" ") : t;
    }
    }
    return QString();
}

// A number too large for a check box's 16-bit value cannot be read.
bool unreadableCheck(const QString& v)
{
    const auto n = rt::numericValue(v);
    // Check values outside -32768..32767 leave the current state as it is.
    return n && (*n < std::numeric_limits<std::int16_t>::min() || *n > std::numeric_limits<std::int16_t>::max());
}

} // namespace

const std::vector<TemplateKey>& templateKeys()
{
    static const std::vector<TemplateKey> keys = [] {
        std::vector<TemplateKey> v;
        // Rows of Section::None, such as txtZDefine, get no key.
        for (const ArraySpec& a : arraySpecs())
            if (a.section == Section::Filter)
                for (int i = 0; i < a.size; ++i)
                    v.push_back(keyOf(a, i));
        // Define: each formula's three keys together.
        for (int i = 0; i < arraySpec(Arr::chkDefine).size; ++i)
            for (Arr a : {Arr::chkDefine, Arr::chkDefineCu, Arr::txtFml})
                v.push_back(keyOf(arraySpec(a), i));
        return v;
    }();
    return keys;
}

void writeTemplate(IniFile& file, const FilterState& s)
{
    for (const TemplateKey& k : templateKeys())
        file.setValue(k.section, k.key, encode(s, k));
}

FilterState readTemplate(const IniFile& file, const FilterState& current)
{
    FilterState s = current;
    for (const TemplateKey& k : templateKeys()) {
        const ArraySpec& a = arraySpec(k.array);
        // A missing key reads the row's default: "0" unticks a check, an option's "0" is not
        // "True" so its button is cleared, and cboBJ gets ">".
        const QString v = file.value(k.section, k.key).value_or(QString::fromUtf8(a.templateDefault));
        switch (a.kind) {
        case ControlKind::Check:
            if (!unreadableCheck(v))
                s.setOn(k.array, k.index, v != QStringLiteral("0"));
            break;
        case ControlKind::Option:
            s.setOn(k.array, k.index, v == QStringLiteral("True"));
            break;
        case ControlKind::Text:
        case ControlKind::TrimmedText:
        case ControlKind::Combo:
            // Texts are taken as stored, so the " " written for an empty trimmed text comes back
            // as " ".
            s.setText(k.array, k.index, v);
            break;
        }
    }
    return s;
}

} // namespace filter
