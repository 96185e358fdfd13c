#pragma once

#include <QLineEdit>

// A candidate box: ten digit places separated by "-", "_" for an empty place,
// 19 characters ("0-3-6-9-_-_-_-_-_-_").
class DigitListEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit DigitListEdit(QWidget* parent = nullptr);

    // The 19-character digit list as shown (blanks as "_").
    QString digitList() const;
    void setDigitList(const QString& list);
};
