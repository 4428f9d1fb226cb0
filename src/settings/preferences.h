// SPDX-License-Identifier: GPL-3.0-or-later
// Preferences of the desktop program beyond the two bytes of Tovmar.ini: the folders last used by the file
// dialogs and the display options. Stored with QSettings in a file of the caller's choice, so that a test has
// its own.
#pragma once

#include "geometry/default_view.h"
#include "geometry/solid_shape.h"
#include "settings/worksheet_options.h"

#include <QSettings>
#include <QString>

#include <array>

class Preferences {
  public:
    // The files each dialog works with; each remembers its own folder.
    enum class FolderKind { Construction, Task, Export };

    // The user's configuration folder, where an installed program keeps its preferences.
    static QString defaultFileName();

    explicit Preferences(const QString& fileName = defaultFileName());

    // The folder the dialog of this kind last used; an empty string before the first use.
    QString lastFolder(FolderKind kind) const;
    // Remembers the folder of a file the user chose.
    void rememberFile(FolderKind kind, const QString& filePath);
    // Remembers a folder the user chose.
    void rememberFolder(FolderKind kind, const QString& folder);

    bool showApparentCrossings() const;
    void setShowApparentCrossings(bool on);
    // The school's drawing, each on until switched off.
    bool showNames() const;
    void setShowNames(bool on);
    bool dashHiddenLines() const;
    void setDashHiddenLines(bool on);
    bool fillSection() const;
    void setFillSection(bool on);

    // The default view chosen last; the school's before any choice or for a damaged entry.
    ViewKind viewKind() const;
    void setViewKind(ViewKind kind);

    // The language chosen last ("sk", "cs", "en"), empty before any choice.
    QString languageCode() const;
    void setLanguageCode(const QString& code);

    // The solid chosen last, the next start's; the cube before any choice or for a damaged entry.
    SolidShape solid() const;
    // The cuboid's lengths (of a kind whose dimensions are asked) are kept for the next cuboid also when
    // another solid is chosen later.
    void setSolid(const SolidShape& shape);
    // The lengths of the cuboid chosen last (|AB|, |BC|, |AE|), else the kind's defaults.
    SolidDimensions askedDimensions(SolidKind kind) const;

    // The worksheet's last choices (a new seed each time: not kept) and the file it was written to.
    WorksheetOptions worksheetOptions() const;
    QString worksheetFile() const;
    void setWorksheet(const WorksheetOptions& options, const QString& file);

  private:
    QSettings m_settings;
};
