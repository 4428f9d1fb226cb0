// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets on its application object before the first window opens.
#pragma once

// The name is the executable's, so the platform has it for its own use; no display name is set, since the
// platform would append it to every window title. The language is the main window's (LanguageSwitch).
void configureApplication();
