#pragma once
// One page of a laid-out document drawn to fit the widget: print setup's
// sample page.

#include "app/core/print_document.h"

#include <QFont>
#include <QWidget>

class PageView : public QWidget
{
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    void setDocument(print::Document doc, QFont font);
    // Blank until the next document.
    void clear();
    const print::Document& document() const { return m_doc; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    print::Document m_doc;
    QFont m_font;
    bool m_blank = true;
};
