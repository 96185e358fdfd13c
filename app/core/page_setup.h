#pragma once
// The page settings that print setup edits and print preview lays out with:
// device, paper by its Windows paper-size code, orientation, margins, text
// columns and the page border. Measures are twips (1440 per inch).

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace print {

inline constexpr double TwipsPerInch = 1440.0;
inline constexpr int CustomPaper = 256;
inline constexpr int MaxColumns = 6;

// Twips as centimetre text: "2.54cm", "1cm", "0.5cm" (at most two decimals).
QString ToInches(double twips);
// The number at the start of a box's text (blanks skipped, whatever follows
// ignored); 0 when there is none.
double boxNumber(const QString& text);
// The number at the start of a centimetre box (blanks skipped, whatever
// follows ignored, none = 0) in twips; never negative.
double cmTextToTwips(const QString& text);
// A measure handed over as text: a number, optionally followed by a unit
// ("in", "cm", "mm", "pt", "tw"); a bare number is twips.
std::optional<double> measureToTwips(const QString& text);

// Paper names by Windows paper-size code 0..68 (empty for 0, 48 and 49),
// "Custom" for 256, empty for anything else.
QString paperName(int code);
// Portrait size of a listed paper in twips; nothing for unlisted codes and 256.
std::optional<QSizeF> paperSizeTwips(int code);

struct PaperEntry
{
    QString name;
    int code;
};

// One output device and what it can do. A PDF device stands in when no
// printer is installed.
struct Device
{
    QString name;
    QString driver;
    QString port;
    std::vector<int> paperCodes; // supported listed codes, 256 when it takes custom sizes
    int defaultPaper = 9;
    bool pdf = false;
};

// A device that writes PDF files and takes every listed paper and custom sizes.
Device pdfDevice();

// Page borders, in the order print setup lists them.
enum class Border
{
    None,
    Bottom,
    Top,
    TopBottom,
    Box,
    Columns,
    ColTopBottom,
    All
};

struct PageGeometry
{
    QSizeF page; // oriented
    QRectF area; // inside the margins
    int columns = 1;
    double spacing = 0;
    int border = 0;
    QRectF column(int index) const;
};

// The print component's page settings over a list of devices. Setters take
// only what the device can do; anything else leaves the setting as it was.
class PageSetup
{
public:
    explicit PageSetup(std::vector<Device> devices);

    const std::vector<Device>& devices() const { return m_devices; }
    const Device& currentDevice() const { return m_devices[m_device]; }
    QString device() const { return currentDevice().name; }
    // Unknown names are ignored. A paper the new device does not take gives
    // way to the device's default paper.
    void setDevice(const QString& name);
    bool supportsPaper(int code) const;
    // Listed papers the device takes in code order, then "Custom".
    std::vector<PaperEntry> paperList() const;

    int columns() const { return m_columns; }
    void setColumns(int n);
    double columnSpacing() const { return m_spacing; }
    void setColumnSpacing(double twips);
    // 0 top, 1 left, 2 bottom, 3 right, as print setup numbers its boxes.
    double margin(int i) const { return m_margins[i]; }
    void setMargin(int i, double twips);
    int pageBorder() const { return m_border; }
    void setPageBorder(int style);
    int paperSize() const { return m_paper; }
    void setPaperSize(int code);
    int orientation() const { return m_orientation; }
    void setOrientation(int o);
    // Size of paper 256; not stored with the settings.
    void setPaperWidth(double twips);
    void setPaperHeight(double twips);

    // Portrait paper size and the oriented page size.
    QSizeF paperTwips() const;
    QSizeF pageTwips() const;
    PageGeometry geometry() const;

    // Section "Printer": the page keys in the system's order, each only when
    // stored and not empty; a text the setting cannot take is passed over.
    void applyStoredKeys();
    // Writes the ten page keys.
    void writeKeys() const;

private:
    std::vector<Device> m_devices;
    std::size_t m_device = 0;
    int m_columns = 1;
    double m_spacing = 180;
    double m_margins[4] = {1440, 1440, 1440, 1440};
    int m_border = 0;
    int m_paper = 9;
    int m_orientation = 0;
    QSizeF m_custom;
};

} // namespace print
