#pragma once
// Boxes that take typed digits and Backspace only (history periods, issue
// ranges). An editable combo box keeps the focus itself and hands key presses
// to its line edit directly, past the line edit's event filters, so the filter
// sits on the box; a validator on the line edit holds pasted text as well.

class QComboBox;
class QKeyEvent;
class QLineEdit;

namespace digitkeys {

enum class Enter
{
    Refused,
    Passes
};

// A typed key the boxes refuse: anything with text that is not one ASCII
// digit. Backspace and the focus keys (Tab, Shift+Tab) always pass, and so do
// keys without text (arrows, Home, Delete).
bool isRefused(const QKeyEvent* key);

} // namespace digitkeys

void installDigitKeyFilter(QComboBox* box, digitkeys::Enter enter = digitkeys::Enter::Refused);
void installDigitKeyFilter(QLineEdit* box, digitkeys::Enter enter = digitkeys::Enter::Refused);
