// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven instruction texts: where they are looked for, loading them, and the one report of those not
// found.
#pragma once

#include "tutor/text_sink.h"

#include <QString>
#include <QStringList>
#include <array>

struct TextSet {
    std::array<QStringList, kSituationTextCount> texts; // in the order of SituationText
    QStringList generalText;                            // help.txt
    QStringList folders;                                // absolute, in the order they were searched
    QStringList missing;                                // file names found in none of the folders
    QStringList unreadable;                             // paths of files found but not readable
    bool complete() const { return missing.isEmpty() && unreadable.isEmpty(); }
};

// File name of situation text n (SituationText's order), and of the general description.
QString situationTextFile(int n);
QString generalTextFile();

// textFolder (the current folder when empty), then the executable's folder, then ../share/tovmar beside it,
// so that the build tree, an installed tree and a moved one all work. Duplicates are dropped. Slovak ("sk")
// texts are in those folders themselves, another language's in their subfolder of its code ("cs", "en").
QStringList textFolders(const QString& textFolder, const QString& language = QStringLiteral("sk"));

// Each file is taken from the first folder that has it; a text not found stays empty.
TextSet loadTextSet(const QString& textFolder, const QString& language = QStringLiteral("sk"));

// The text of the one error box for an incomplete set, in the program's language; empty when nothing is
// missing.
QString missingTextsMessage(const TextSet& set);
