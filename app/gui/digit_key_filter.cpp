/*
 * Keeps combo boxes and line edits to typed digits. A KeyFilter on the widget, and on an editable
 * box's line edit, refuses keys, and each installation chooses whether Enter is refused or passed.
 * A NoNewNonDigits validator on the line edit rejects pasted or dropped text that adds characters
 * other than digits. Both the filter and the validator are parented to the widget, so they are
 * deleted with it.
 */
#include "app/gui/digit_key_filter.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace {

int nonDigits(const QString& text)
{
    int n = 0;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            ++n;
    return n;
}

class KeyFilter : public QObject
{
public:
    KeyFilter(QObject* parent, digitkeys::Enter enter) : QObject(parent), m_enter(enter) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true eats the key, so Refused keeps the box from acting on Enter at all.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return m_enter == digitkeys::Enter::Refused;
        return digitkeys::isRefused(key);
    }

private:
    digitkeys::Enter m_enter;
};

// Pasted or dropped text may add digits only. A list entry such as "全部"
// is set by the box itself, past the validator, so it stays choosable; the
// count of characters that are not digits follows every accepted text.
class NoNewNonDigits : public QValidator
{
public:
    explicit NoNewNonDigits(QLineEdit* edit) : QValidator(edit), m_allowed(nonDigits(edit->text()))
    {
        // Every text change, setText included, resets the allowance, so a list entry with two
        // non-digit characters then allows two.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_allowed = nonDigits(text); });
    }

    State validate(QString& input, int&) const override { return nonDigits(input) <= m_allowed ? Acceptable : Invalid; }

private:
    int m_allowed;
};

void guardLineEdit(QLineEdit* edit, KeyFilter* filter)
{
    edit->installEventFilter(filter);
    // A validator the line edit already has is kept; such a box gets only the key filter.
    if (!edit->validator())
        edit->setValidator(new NoNewNonDigits(edit));
}

} // namespace

bool digitkeys::isRefused(const QKeyEvent* key)
{
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    const QString t = key->text();
    if (t.isEmpty())
        return false;
    return !(t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9'));
}

void installDigitKeyFilter(QComboBox* box, digitkeys::Enter enter)
{
    auto* filter = new KeyFilter(box, enter);
    box->installEventFilter(filter);
    if (QLineEdit* edit = box->lineEdit())
        guardLineEdit(edit, filter);
}

void installDigitKeyFilter(QLineEdit* box, digitkeys::Enter enter)
{
    guardLineEdit(box, new KeyFilter(box, enter));
}
