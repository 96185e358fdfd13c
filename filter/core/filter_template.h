#pragma once
// Filter templates (*.flt): every condition control in the sections
// "Filter" and "Define", keys in the system's spelling and order, so that
// templates written by the system on Windows load unchanged.

#include "filter/core/control_arrays.h"
#include "filter/core/ini_file.h"

#include <QString>

#include <vector>

namespace filter {

struct TemplateKey
{
    QString section; // "Filter" or "Define"
    QString key;     // "chkOdd0", "opzh1", "cboLS"
    Arr array;
    int index;
};

// Every key in the order the writer writes them.
const std::vector<TemplateKey>& templateKeys();

// Writes every key of the state into the file's sections.
void writeTemplate(IniFile& file, const FilterState& s);

// The state after loading the file over `current`: every key the template
// holds is read (its default when missing); the controls no template holds
// keep their state.
FilterState readTemplate(const IniFile& file, const FilterState& current);

} // namespace filter
