// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon "MAINICON".
#pragma once

#include <QIcon>

// The application icon, drawn from its six sizes, 16 to 256 pixels: a picture is
// read only when a size is first asked for, and any size asked for is drawn from the
// next larger picture.  It offers the windowing system the sizes up to 64 pixels.
QIcon MainIcon();
