// The eleven instruction texts: where they are looked for, loading them, and the one report of those not found.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

inline constexpr int kSituationTextCount = 10;

struct TTextSet {
    std::array<QStringList, kSituationTextCount> Texts; // situation texts 0..9
    QStringList GeneralText;                            // help.txt
    QStringList Folders;  // absolute, in the order they were searched
    QStringList Missing;  // file names found in none of the folders
    QStringList Unreadable; // paths of files found but not readable
    bool Complete() const { return Missing.isEmpty() && Unreadable.isEmpty(); }
};

// File name of situation text n, and of the general description.
QString SituationTextFile(int n);
QString GeneralTextFile();

// textFolder (the current folder when empty), then the executable's folder, then ../share/tovmar beside it, so
// that the build tree, an installed tree and a moved one all work. Duplicates are dropped.
QStringList TextFolders(const QString& textFolder);

// Each file is taken from the first folder that has it; a text not found stays empty.
TTextSet LoadTextSet(const QString& textFolder);

// The Slovak text of the one error box for an incomplete set; empty when nothing is missing.
QString MissingTextsMessage(const TTextSet& set);
