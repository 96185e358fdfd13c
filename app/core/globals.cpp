/*
 * Defines the shared state declared in globals.h with its starting values, and positionCount,
 * which keeps gNoNum within zero to three positions.
 */
#include "app/core/globals.h"

#include <algorithm>

QString gTableName;
std::int16_t gNoNum = 0;
std::int16_t gShowTry = 0;
std::int16_t gLineZhu = 5;
std::int16_t gLineGe = 1;
std::int16_t gZuNo = 1;
std::int16_t gAddNew = 0;
bool gCancel = false;
bool gPrintChart = false;
std::int16_t gJiaoJiIndex = 0;
std::int32_t gProgress = 0;
QStringList gResultNo;
std::int16_t gSelectIndex = 0;
QString gSelectNo;

int positionCount()
{
    return std::clamp<int>(gNoNum, 0, 3);
}
