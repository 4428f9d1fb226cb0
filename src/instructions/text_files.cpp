// SPDX-License-Identifier: GPL-3.0-or-later
// Finds and loads the instruction texts; everything missing is collected so the user sees one report, not
// eleven.
#include "instructions/text_files.h"

#include "platform/file_error.h"
#include "platform/string_list.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// Indexed by situation number, so the order must stay that of SituationText: 0 gives zadal.txt, 9
// gives moznosti.txt. A list that is too short would still compile and end in null pointers.
constexpr std::array<const char*, kSituationTextCount> kTextFiles = {
    "zadal.txt",     "zadavaj.txt",   "Priamka.txt", "priamka2.txt", "rovnobez.txt",
    "rovnobezb.txt", "rovnobez3.txt", "oznac.txt",   "hotovo.txt",   "moznosti.txt",
};
constexpr const char* kGeneralFile = "help.txt";
// Where `cmake --install` puts the texts, relative to the executable's folder.
constexpr const char* kInstalledTextFolder = "../share/tovmar";

// The first folder holding a regular file of this name decides. Failures are recorded in the set
// and give an empty list, so one lost text does not stop the loading of the others.
QStringList loadOne(const QString& fileName, TextSet& set) {
    for (const QString& folder : set.folders) {
        const QString path = QDir(folder).filePath(fileName);
        if (!QFileInfo(path).isFile())
            continue;
        try {
            return loadStringList(path);
        } catch (const FileError&) {
            // The search ends here: a readable copy in a later folder is not tried, and the file
            // counts as unreadable, not as missing.
            set.unreadable << path;
            return {};
        }
    }
    set.missing << fileName;
    return {};
}
} // namespace

QString situationTextFile(int n) {
    Q_ASSERT(n >= 0 && n < kSituationTextCount);
    return QString::fromLatin1(kTextFiles[n]);
}

QString generalTextFile() {
    return QString::fromLatin1(kGeneralFile);
}

QStringList textFolders(const QString& textFolder, const QString& language) {
    const QDir program(QCoreApplication::applicationDirPath());
    // All three are absolute, and cleanPath folds the "..": from /opt/bin the last becomes
    // /opt/share/tovmar. Equal folders can thus be recognised by their text below.
    const QStringList candidates = {
        QDir(textFolder.isEmpty() ? QDir::currentPath() : textFolder).absolutePath(),
        program.absolutePath(),
        QDir::cleanPath(program.absoluteFilePath(QString::fromLatin1(kInstalledTextFolder))),
    };
    // Slovak is the language the texts were first written in; the others were added beside it later.
    const bool own = language.isEmpty() || language == QLatin1String("sk");
    QStringList folders;
    for (const QString& candidate : candidates) {
        // For "cs", /opt/bin becomes /opt/bin/cs; there is no fallback to the Slovak text in
        // /opt/bin itself.
        const QString folder = own ? candidate : QDir(candidate).absoluteFilePath(language);
        // Started from its own folder with no textFolder given, the program would otherwise search
        // that folder twice and list it twice in the report.
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

TextSet loadTextSet(const QString& textFolder, const QString& language) {
    TextSet set;
    // Must come before the loading, since loadOne searches set.folders; with none, every text
    // would be reported missing.
    set.folders = textFolders(textFolder, language);
    for (int n = 0; n < kSituationTextCount; ++n)
        set.texts[n] = loadOne(situationTextFile(n), set);
    set.generalText = loadOne(generalTextFile(), set);
    return set;
}

QString missingTextsMessage(const TextSet& set) {
    if (set.complete())
        return {};
    QStringList lines;
    if (!set.missing.isEmpty()) {
        lines << QCoreApplication::translate("TextFiles", "Nenašli sa tieto súbory s inštrukciami:");
        for (const QString& name : set.missing)
            lines << QStringLiteral("    ") + name;
        lines << QCoreApplication::translate("TextFiles", "Hľadali sa v týchto priečinkoch:");
        for (const QString& folder : set.folders)
            lines << QStringLiteral("    ") + QDir::toNativeSeparators(folder);
    }
    // These entries are full paths already, so the searched folders are listed only for missing
    // names.
    if (!set.unreadable.isEmpty()) {
        lines << QCoreApplication::translate("TextFiles", "Tieto súbory s inštrukciami sa nedajú prečítať:");
        for (const QString& path : set.unreadable)
            lines << QStringLiteral("    ") + QDir::toNativeSeparators(path);
    }
    lines << QCoreApplication::translate("TextFiles", "Program pokračuje, chýbajúce pokyny sa nezobrazia.");
    return lines.join(QLatin1Char('\n'));
}
