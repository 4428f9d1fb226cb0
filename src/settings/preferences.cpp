// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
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
const QString kCuboidKeys[3] = {QStringLiteral("solid/cuboidAB"), QStringLiteral("solid/cuboidBC"),
                                QStringLiteral("solid/cuboidAE")};
} // namespace

QString Preferences::defaultFileName() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("tovmar.conf"));
}

Preferences::Preferences(const QString& fileName) : m_settings(fileName, QSettings::IniFormat) {}

QString Preferences::lastFolder(FolderKind kind) const {
    const QString folder = m_settings.value(folderKey(kind)).toString();
    // A folder removed since would open the dialog somewhere arbitrary.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void Preferences::rememberFile(FolderKind kind, const QString& filePath) {
    if (filePath.isEmpty())
        return;
    m_settings.setValue(folderKey(kind), QFileInfo(filePath).absolutePath());
    m_settings.sync();
}

bool Preferences::showApparentCrossings() const {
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

QString Preferences::languageCode() const {
    return m_settings.value(kLanguage).toString();
}

void Preferences::setLanguageCode(const QString& code) {
    m_settings.setValue(kLanguage, code);
    m_settings.sync();
}

SolidShape Preferences::solid() const {
    const std::optional<SolidKind> kind = solidKindNamed(m_settings.value(kSolid).toString());
    if (!kind)
        return {};
    if (*kind == SolidKind::Cuboid)
        return {SolidKind::Cuboid, cuboidDimensions()};
    return SolidShape::defaultOf(*kind);
}

void Preferences::setSolid(const SolidShape& shape) {
    m_settings.setValue(kSolid, QLatin1String(solidKindInfo(shape.kind).name));
    if (shape.kind == SolidKind::Cuboid)
        for (size_t i = 0; i < shape.dimensions.size(); ++i)
            m_settings.setValue(kCuboidKeys[i], shape.dimensions[i]);
    m_settings.sync();
}

std::array<double, 3> Preferences::cuboidDimensions() const {
    SolidShape cuboid = SolidShape::defaultOf(SolidKind::Cuboid);
    bool read = true;
    for (size_t i = 0; i < cuboid.dimensions.size(); ++i) {
        bool ok = false;
        cuboid.dimensions[i] = m_settings.value(kCuboidKeys[i]).toDouble(&ok);
        read = read && ok;
    }
    // A file edited by hand may hold anything: a solid that is no school's would not fit the picture.
    return read && cuboid.valid() ? cuboid.dimensions : solidKindInfo(SolidKind::Cuboid).defaultDimensions;
}
