// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets on its application object before the first window opens.
#pragma once

// Qt's own texts in Slovak (the file dialog, the print dialog, the standard buttons), from Qt's translations
// folder (Debian: qt6-translations-l10n). Returns false, leaving them English, when the catalogue is missing.
bool installQtTranslations();

// The name is the executable's, so the platform has it for its own use; no display name is set, since the
// platform would append it to every window title. Installs Qt's Slovak texts.
void configureApplication();
