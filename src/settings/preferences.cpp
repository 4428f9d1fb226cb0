// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Keeps the user's choices in an INI file through one QSettings object. Readers ask for an entry
// by its key and fall back to a default when it is absent; those for folders, view, solid and
// worksheet also check what they read, because the file can be edited by hand. Writers store the
// value unchecked and call sync, so a choice reaches the file at once and not only at exit.
// folderKey and the constants below are the file's format: a renamed key loses the choice stored
// under the old one.
QString folderKey(Preferences::FolderKind kind) {
    switch (kind) {
    case Preferences::FolderKind::Construction:
        return QStringLiteral("folders/construction");
    case Preferences::FolderKind::Task:
        return QStringLiteral("folders/task");
    case Preferences::FolderKind::Export:
        return QStringLiteral("folders/export");
    }
    return {};
}

const QString kShowApparentCrossings = QStringLiteral("view/showApparentCrossings");
const QString kShowNames = QStringLiteral("view/showNames");
const QString kDashHiddenLines = QStringLiteral("view/dashHiddenLines");
const QString kFillSection = QStringLiteral("view/fillSection");
const QString kSolid = QStringLiteral("solid/kind");
const QString kLanguage = QStringLiteral("view/language");
const QString kViewKind = QStringLiteral("view/kind");
// In the order of SolidShape::dimensions, which is indexed in step with this array; a fourth
// dimension would need a fourth key.
const QString kCuboidKeys[3] = {QStringLiteral("solid/cuboidAB"), QStringLiteral("solid/cuboidBC"),
                                QStringLiteral("solid/cuboidAE")};
const QString kWorksheetSolids = QStringLiteral("worksheet/solids");
const QString kWorksheetTasks = QStringLiteral("worksheet/tasks");
const QString kWorksheetKinds = QStringLiteral("worksheet/kinds");
const QString kWorksheetKey = QStringLiteral("worksheet/answerKey");
const QString kWorksheetFile = QStringLiteral("worksheet/file");
} // namespace

// The location is built from the organization and application names, so these must be set on
// QCoreApplication before the first call, or another folder results.
QString Preferences::defaultFileName() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("tovmar.conf"));
}

// The INI format is named explicitly so that the given file is used on every platform, Windows
// included, in place of the registry.
Preferences::Preferences(const QString& fileName) : m_settings(fileName, QSettings::IniFormat) {}

// The entry itself is left alone when its folder is missing, so a folder on a removable disk is
// offered again once it is back.
QString Preferences::lastFolder(FolderKind kind) const {
    const QString folder = m_settings.value(folderKey(kind)).toString();
    // A folder removed since would open the dialog somewhere arbitrary.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void Preferences::rememberFile(FolderKind kind, const QString& filePath) {
    // A cancelled Qt file dialog returns an empty path; the folder remembered before then stays.
    if (filePath.isEmpty())
        return;
    m_settings.setValue(folderKey(kind), QFileInfo(filePath).absolutePath());
    m_settings.sync();
}

void Preferences::rememberFolder(FolderKind kind, const QString& folder) {
    if (folder.isEmpty())
        return;
    // Keeps the folder itself: "/work/tasks" is stored whole, where absolutePath(), used for files
    // above, would cut it to "/work".
    m_settings.setValue(folderKey(kind), QFileInfo(folder).absoluteFilePath());
    m_settings.sync();
}

bool Preferences::showApparentCrossings() const {
    // An INI value comes back as text. toBool() takes "false", "0" and empty text as off and any
    // other text as on, so a misspelt entry reads as on, not as the default.
    return m_settings.value(kShowApparentCrossings, false).toBool();
}

void Preferences::setShowApparentCrossings(bool on) {
    m_settings.setValue(kShowApparentCrossings, on);
    m_settings.sync();
}

bool Preferences::showNames() const {
    return m_settings.value(kShowNames, true).toBool();
}

void Preferences::setShowNames(bool on) {
    m_settings.setValue(kShowNames, on);
    m_settings.sync();
}

bool Preferences::dashHiddenLines() const {
    return m_settings.value(kDashHiddenLines, true).toBool();
}

void Preferences::setDashHiddenLines(bool on) {
    m_settings.setValue(kDashHiddenLines, on);
    m_settings.sync();
}

bool Preferences::fillSection() const {
    return m_settings.value(kFillSection, true).toBool();
}

void Preferences::setFillSection(bool on) {
    m_settings.setValue(kFillSection, on);
    m_settings.sync();
}

// Returned as stored, without a check that the language is known.
QString Preferences::languageCode() const {
    return m_settings.value(kLanguage).toString();
}

void Preferences::setLanguageCode(const QString& code) {
    m_settings.setValue(kLanguage, code);
    m_settings.sync();
}

ViewKind Preferences::viewKind() const {
    // Stored by name, so viewKindNamed must understand whatever viewKindName writes; a name it
    // does not know ends as School.
    return viewKindNamed(m_settings.value(kViewKind).toString()).value_or(ViewKind::School);
}

void Preferences::setViewKind(ViewKind kind) {
    m_settings.setValue(kViewKind, QLatin1String(viewKindName(kind)));
    m_settings.sync();
}

SolidShape Preferences::solid() const {
    const std::optional<SolidKind> kind = solidKindNamed(m_settings.value(kSolid).toString());
    if (!kind)
        return {};
    // Lengths are read only for a kind that asks for them; other kinds take their defaults,
    // whatever cuboid lengths the file still holds.
    if ((*kind)->dimensionsAsked)
        return {*kind, askedDimensions(*kind)};
    return SolidShape::defaultOf(*kind);
}

void Preferences::setSolid(const SolidShape& shape) {
    // shape.kind is a pointer and must not be null here.
    m_settings.setValue(kSolid, QLatin1String(shape.kind->name));
    if (shape.kind->dimensionsAsked)
        for (size_t i = 0; i < shape.dimensions.size(); ++i)
            m_settings.setValue(kCuboidKeys[i], shape.dimensions[i]);
    m_settings.sync();
}

SolidDimensions Preferences::askedDimensions(SolidKind kind) const {
    SolidShape cuboid = SolidShape::defaultOf(kind);
    bool read = true;
    for (size_t i = 0; i < cuboid.dimensions.size(); ++i) {
        bool ok = false;
        cuboid.dimensions[i] = m_settings.value(kCuboidKeys[i]).toDouble(&ok);
        read = read && ok;
    }
    // A file edited by hand may hold anything: a solid that is no school's would not fit the picture.
    return read && cuboid.valid() ? cuboid.dimensions : kind->defaultDimensions;
}

WorksheetOptions Preferences::worksheetOptions() const {
    WorksheetOptions options;
    // Solids by their command-line names; an unknown or empty list (a damaged entry) gives the default.
    std::vector<SolidKind> solids;
    // Unknown names are skipped one by one and the rest keep their order, so a list with one bad
    // name still counts. A single name read back as plain text becomes a list of one.
    for (const QString& name : m_settings.value(kWorksheetSolids).toStringList())
        if (const std::optional<SolidKind> kind = solidKindNamed(name))
            solids.push_back(*kind);
    if (!solids.empty())
        options.solids = solids;
    // Text that is no number converts to 0, which fails the range check and leaves the default.
    const int tasks = m_settings.value(kWorksheetTasks, options.taskCount).toInt();
    if (tasks >= 1 && tasks <= kMaxWorksheetTasks)
        options.taskCount = tasks;
    // Checked as an int before narrowing: 257 would otherwise become 1 as a uint8_t and pass for a
    // valid choice. 0 is refused too, as it would enable no kind at all.
    const int kinds = m_settings.value(kWorksheetKinds, options.kinds).toInt();
    if (kinds > 0 && kinds <= kAllTaskKinds)
        options.kinds = uint8_t(kinds);
    options.answerKey = m_settings.value(kWorksheetKey, options.answerKey).toBool();
    return options;
}

QString Preferences::worksheetFile() const {
    return m_settings.value(kWorksheetFile).toString();
}

// The values are written as given, since worksheetOptions() checks them when reading. One sync
// after the last entry covers all five.
void Preferences::setWorksheet(const WorksheetOptions& options, const QString& file) {
    QStringList solids;
    for (SolidKind kind : options.solids)
        solids << QLatin1String(kind->name);
    m_settings.setValue(kWorksheetSolids, solids);
    m_settings.setValue(kWorksheetTasks, options.taskCount);
    m_settings.setValue(kWorksheetKinds, int(options.kinds));
    m_settings.setValue(kWorksheetKey, options.answerKey);
    m_settings.setValue(kWorksheetFile, file);
    m_settings.sync();
}
