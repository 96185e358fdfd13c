#pragma once

#include <QLineEdit>

// A candidate box: ten digit places separated by "-", "_" for an empty place,
// 19 characters ("0-3-6-9-_-_-_-_-_-_"). A place takes only a digit; the
// separators cannot be changed. text() drops the blanks, so the list is read
// from displayText().
class DigitListEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit DigitListEdit(QWidget* parent = nullptr);

    // The 19-character digit list as shown (blanks as "_").
    QString digitList() const;
    // Places holding anything but a digit become empty.
    void setDigitList(const QString& list);
    // Every place empty.
    void clearDigits();
    // The digits of the filled places, left to right, repeats kept.
    QString pickedDigits() const;
};
