// The application icon "MAINICON", and the set-up that the executable gives the application.
#pragma once

#include <QIcon>

// The application icon in its six sizes, 16 to 256 pixels.  The pictures are read
// only when a size is first asked for: a platform that never draws the icon never
// pays for decoding it.
QIcon MainIcon();

// Names the application and gives it its icon; call once after the QApplication exists.
void InitApplication();
