#pragma once

class QApplication;

// Process-wide set-up of the application object: names, Chinese texts of
// Qt's own buttons, a font with Chinese glyphs.
void setUpApplication(QApplication& app);
