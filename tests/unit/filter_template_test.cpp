// Filter templates: the INI reader and writer, the keys in the system's
// spelling and order, the value encodings and clearing.
#include "filter/core/control_arrays.h"
#include "filter/core/filter_template.h"
#include "filter/core/ini_file.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace filter;

// Names of sections and keys match in any letter case, and values lose the spaces around them, so
// " 1 " gives "1". Only the first '=' splits a line, so "key=a=b" gives "a=b". A bare \r ends a
// line just as \r\n and \n do, which is how txtFml0 is found after "[Define]\r".
TEST(IniFile, ProfileSemantics)
{
    const IniFile f(QStringLiteral("[filter]\r\nCHKODD0 = 1 \nkey=a=b\nno key line\n=x\n[Define]\rtxtFml0=#1>2\n"));
    EXPECT_TRUE(f.hasSection(QStringLiteral("Filter")));
    EXPECT_EQ(f.value(QStringLiteral("FILTER"), QStringLiteral("chkOdd0")), QStringLiteral("1"));
    EXPECT_EQ(f.value(QStringLiteral("Filter"), QStringLiteral("key")), QStringLiteral("a=b"));
    // A line without '=' holds no key, so looking up its text as a key yields a value that tests
    // false.
    EXPECT_FALSE(f.value(QStringLiteral("Filter"), QStringLiteral("no key line")));
    EXPECT_EQ(f.value(QStringLiteral("define"), QStringLiteral("TXTFML0")), QStringLiteral("#1>2"));
    EXPECT_FALSE(f.value(QStringLiteral("Other"), QStringLiteral("key")));

    IniFile g(QStringLiteral("[Filter]\r\nchkOdd0=1\r\nmine=stays\r\n\r\n[Define]\r\n"));
    // setValue finds the section and the key in any case, rewrites the existing line in place and
    // keeps the header's own spelling.
    g.setValue(QStringLiteral("filter"), QStringLiteral("chkOdd0"), QStringLiteral("0"));
    g.setValue(QStringLiteral("Filter"), QStringLiteral("chkOdd1"), QStringLiteral("1"));
    g.setValue(QStringLiteral("New"), QStringLiteral("k"), QStringLiteral("v"));
    // A new key goes after the section's last key line, here after mine=stays and before the blank
    // line. A new section is appended at the end, every written line ends in \r\n, and all other
    // lines stay as they were.
    EXPECT_EQ(g.text(), QStringLiteral("[Filter]\r\nchkOdd0=0\r\nmine=stays\r\nchkOdd1=1\r\n\r\n[Define]\r\n"
                                       "[New]\r\nk=v\r\n"));
}

// Compares templateKeys, with section and key joined by '/', against the list built here.
TEST(TemplateKeys, SpellingCountAndOrderOfTheSystem)
{
    // The system's key list: prefix and number of keys, in the order written.
    const std::pair<const char*, int> filterKeys[] = {
        {"chkError", 0}, {"txtMinError", 0}, {"txtMaxError", 0}, {"chkOdd", 18}, {"opOdd", 2},   {"chkDX", 18},
        {"opDX", 2},     {"chkHe", 16},      {"txtHe", 3},       {"chkQTH", 8},  {"txtQTH", 4},  {"chkYl", 12},
        {"txtYl", 6},    {"chk012", 22},     {"txt012", 2},      {"chkDZ", 24},  {"opDZ", 3},    {"txtDZ", 2},
        {"chkHot", 22},  {"txtHot", 5},      {"chkLin", 22},     {"txtLin", 5},  {"chkFu", 22},  {"txtFu", 5},
        {"chkYH", 10},   {"txtYH", 5},       {"chkzh", 18},      {"opzh", 2},    {"chkDan", 64}, {"txtDan", 11},
        {"chkwei", 12},  {"txtWei", 6},      {"chkWj", 4},       {"txtWj", 2},   {"chkJJ", 4},   {"txtJJ", 2},
        {"chkZf", 8},    {"txtZf", 4},       {"chkZX", 27},      {"txtZX", 4},   {"chkbj", 6},   {"cboBJ", 3},
        {"chkLS", 2},    {"opLS", 2},        {"cboLS", 0},
    };
    QStringList expected;
    // A count of 0 gives one key without a number. Any other count gives prefix0 up to
    // prefix(count-1), so {"opOdd", 2} gives opOdd0 and opOdd1.
    for (const auto& [prefix, count] : filterKeys) {
        if (count == 0)
            expected.append(QStringLiteral("Filter/") + QLatin1String(prefix));
        for (int i = 0; i < count; ++i)
            expected.append(QStringLiteral("Filter/%1%2").arg(QLatin1String(prefix)).arg(i));
    }
    // Define keys go by index first: chkDefine0, chkDefineCu0, txtFml0, then chkDefine1 and so on.
    for (int i = 0; i < 10; ++i)
        for (const char* prefix : {"chkDefine", "chkDefineCu", "txtFml"})
            expected.append(QStringLiteral("Define/%1%2").arg(QLatin1String(prefix)).arg(i));
    QStringList actual;
    for (const TemplateKey& k : templateKeys())
        actual.append(k.section + QLatin1Char('/') + k.key);
    // The Filter table gives 419 numbered keys and 4 unnumbered ones, 423 in all. Define adds 10
    // indices times 3 prefixes.
    EXPECT_EQ(actual.size(), 423 + 30);
    EXPECT_EQ(actual, expected);
}

TEST(Templates, WriteAndReadEveryControl)
{
    FilterState s;
    int n = 0;
    // n counts every control across all arrays, so every third check box is ticked, starting with
    // chkError. Each text control gets its array name and index. Option arrays are set by select
    // below.
    for (const ArraySpec& a : arraySpecs()) {
        for (int i = 0; i < a.size; ++i, ++n) {
            if (a.kind == ControlKind::Check)
                s.setOn(a.id, i, n % 3 == 0);
            else if (a.kind != ControlKind::Option)
                s.setText(a.id, i, QStringLiteral("%1-%2").arg(QLatin1String(a.name)).arg(i));
        }
    }
    s.select(Arr::OpDZ, 2);
    s.select(Arr::opLS, 1);
    s.setText(Arr::txtFml, 3, QStringLiteral("  #1>2  "));
    // An empty text is written as a single space (checked below) and reads back as empty, since
    // expected keeps the empty text.
    s.setText(Arr::txtMinError, QString());
    // After the round trip each \r\n and \n in a text becomes a comma, giving 300 + 8 = 308
    // characters.
    s.setText(Arr::txtJJ, 0, QString(300, QLatin1Char('1')) + QStringLiteral("\r\n123\n456"));
    IniFile f;
    writeTemplate(f, s);
    const QString text = f.text();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\ntxtMinError= \r\n")));
    // Text is written trimmed, so the spaces around #1>2 are gone.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\ntxtFml3=#1>2\r\n")));
    // Each member of an option array gets its own key: True for the selected one, False for the
    // rest.
    EXPECT_TRUE(text.contains(QStringLiteral("opDZ0=False\r\nopDZ1=False\r\nopDZ2=True\r\n")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Filter]\r\nchkError=1\r\n")));

    // Loaded over a cleared state: everything the template holds comes back;
    // the prime set and the occurrence bounds keep their own values.
    FilterState other;
    // The template holds no txtZDefine, so reading keeps the base state's value. A non-empty value
    // is set here so that a loss would show.
    other.setText(Arr::txtZDefine, QStringLiteral("2357"));
    const FilterState back = readTemplate(IniFile(text), other);
    FilterState expected = s;
    expected.setText(Arr::txtFml, 3, QStringLiteral("#1>2"));
    expected.setText(Arr::txtJJ, 0, QString(300, QLatin1Char('1')) + QStringLiteral(",123,456"));
    expected.setText(Arr::txtZDefine, QStringLiteral("2357"));
    // cboLSMin and cboLSMax also come from the base state, whatever s held.
    expected.setText(Arr::cboLSMin, other.text(Arr::cboLSMin));
    expected.setText(Arr::cboLSMax, other.text(Arr::cboLSMax));
    EXPECT_TRUE(back == expected);
    EXPECT_EQ(back.text(Arr::txtJJ, 0).size(), 308); // read whole
}

TEST(Templates, ReadsTheSystemsOwnFilesAndDefaults)
{
    // A template as the system wrote it on Windows: GBK, odd key spellings, lower-case keys.
    const QString text = QStringLiteral("[Filter]\r\nchkError=1\r\ntxtMinError=0\r\ntxtMaxError=2\r\nCHKZH6=1\r\n"
                                        "opzh0=False\r\nopzh1=True\r\nchkwei3=2\r\ntxtzf1=3-5\r\nchkBJ0=1\r\n"
                                        "txtDZ1=大大小,中中中\r\nopDX0=true\r\nchkOdd1=99999\r\ncboLS=100\r\n"
                                        "[Define]\r\nchkDefine0=1\r\ntxtFml0=#1+#2>5\r\n");
    // The file is written as GBK bytes, so IniFile::load must give back the same Chinese text that
    // is checked for txtDZ1.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gbk.flt"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QStringEncoder gbk("GBK");
        f.write(gbk.encode(text));
    }
    const auto file = IniFile::load(path);
    ASSERT_TRUE(file);
    FilterState start;
    start.setOn(Arr::chkOdd, 1, true);
    start.setOn(Arr::chkOdd, 2, true);
    // A key the template lacks resets its control, while a present value that does not fit keeps
    // the start state's value.
    const FilterState s = readTemplate(*file, start);
    EXPECT_TRUE(s.on(Arr::chkError, 0));
    EXPECT_EQ(s.text(Arr::txtMaxError), QStringLiteral("2"));
    // CHKZH6 differs from the key chkzh6 only in letter case, so it reaches the chkZH array.
    EXPECT_TRUE(s.on(Arr::chkZH, 6));
    EXPECT_EQ(s.selected(Arr::OpZH), 1);
    // A non-zero value such as 2 ticks the box.
    EXPECT_TRUE(s.on(Arr::chkWei, 3));
    EXPECT_EQ(s.text(Arr::txtZf, 1), QStringLiteral("3-5"));
    EXPECT_TRUE(s.on(Arr::chkBJ, 0));
    EXPECT_EQ(s.text(Arr::txtDZ, 1), QStringLiteral("大大小,中中中"));
    EXPECT_EQ(s.selected(Arr::OpDX), -1); // "true" is not "True"; a missing key deselects
    EXPECT_TRUE(s.on(Arr::chkOdd, 1));    // too large for a check box: left as it was
    EXPECT_FALSE(s.on(Arr::chkOdd, 2));   // missing: unticked
    // cboBJ0 is absent from the file and reads as ">". txtHot0 below is absent too and reads as
    // empty.
    EXPECT_EQ(s.text(Arr::cboBJ, 0), QStringLiteral(">"));
    // cboLS keeps its text as written.
    EXPECT_EQ(s.text(Arr::cboLS), QStringLiteral("100"));
    EXPECT_EQ(s.text(Arr::txtHot, 0), QString());
    EXPECT_TRUE(s.on(Arr::chkDefine, 0));
    EXPECT_EQ(s.text(Arr::txtFml, 0), QStringLiteral("#1+#2>5"));
}

// Starts from a state with every box ticked and every text set to "x".
TEST(Clearing, LeavesDigitSetsOperatorsPeriodAndPrimeSet)
{
    FilterState s;
    for (const ArraySpec& a : arraySpecs())
        for (int i = 0; i < a.size; ++i) {
            if (a.kind == ControlKind::Check)
                s.setOn(a.id, i, true);
            else if (a.kind != ControlKind::Option)
                s.setText(a.id, i, QStringLiteral("x"));
        }
    // Options are moved off member 0, so the test can see that clearing selects member 0 again.
    s.select(Arr::OpOdd, 1);
    s.select(Arr::opLS, 1);
    const FilterState c = clearedState(s);
    for (const ArraySpec& a : arraySpecs())
        for (int i = 0; i < a.size; ++i) {
            if (a.kind == ControlKind::Check) {
                EXPECT_FALSE(c.on(a.id, i)) << a.name << i;
            } else if (a.kind == ControlKind::Option) {
                EXPECT_EQ(c.on(a.id, i), i == 0) << a.name << i;
            }
        }
    // For txtHot, txtLin and txtFu, index 2 keeps its text while index 3 is emptied.
    for (Arr a : {Arr::txtHot, Arr::txtLin, Arr::txtFu}) {
        EXPECT_EQ(c.text(a, 2), QStringLiteral("x"));
        EXPECT_EQ(c.text(a, 3), QString());
    }
    // These keep their text through clearing.
    for (Arr a : {Arr::cboBJ, Arr::cboLS, Arr::cboLSMin, Arr::cboLSMax, Arr::txtZDefine})
        EXPECT_EQ(c.text(a, 0), QStringLiteral("x")) << arraySpec(a).name;
    // These are emptied.
    for (Arr a : {Arr::txtMinError, Arr::txtJJ, Arr::txtFml, Arr::txtDan, Arr::txtHe})
        EXPECT_EQ(c.text(a, 0), QString()) << arraySpec(a).name;
}
