#include "store/gui/draw_export.h"

void ExportDraws(QWidget* parent, const QString& play)
{
    Q_UNUSED(parent);
    Q_UNUSED(play);
}
