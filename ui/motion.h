// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the desktop asks programs to leave out motion that is only for show.
#pragma once

// True when the desktop's settings switch animations off: GTK's gtk-enable-animations
// (gtk-3.0/settings.ini under XDG_CONFIG_HOME, ~/.config without it) false, KDE's
// AnimationDurationFactor (kdeglobals there) 0, or either of them so as the desktop
// portal hands them out on the session bus.  The portal is asked only where a bus is
// named and its service already runs, with a short wait.  Reads those settings as
// they are now; writes nothing.
bool DesktopReducesMotion();
