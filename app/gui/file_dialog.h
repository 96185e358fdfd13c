#pragma once
// The common file dialog, replaceable in tests by queued answers.

#include <QString>

class QWidget;

class FileDialog
{
public:
    // `filter` in Qt's form, for example "Text(*.txt)". An empty result means cancelled.
    static QString getOpenFileName(QWidget* parent, const QString& title, const QString& dir, const QString& filter);
    // Asks before overwriting an existing file.
    static QString getSaveFileName(QWidget* parent, const QString& title, const QString& dir, const QString& filter);

    // Test mode: no dialog is shown; the queued names are returned in order
    // (an empty text once the queue is empty).
    static void setTestMode(bool on);
    static void setNextFileName(const QString& name);
    // The directory the last dialog was opened in (tests check it).
    static QString lastDirectory();
};
