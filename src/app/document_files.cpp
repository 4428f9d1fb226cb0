// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/document_files.h"

#include "app/document.h"
#include "platform/error_handler.h"
#include "platform/file_error.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Runs the file dialogs and writes constructions to disk. save() goes straight to saveFile() when
// the document has a path, and otherwise through saveWithDialog(), which ends there too.
// maybeSave() turns the user's answer into a go-ahead for its caller, so a save that is cancelled
// or fails also holds back whatever would have replaced the work. Writing the task alone takes a
// separate way that leaves the document's path and clean mark untouched.
const char* const kFileFilter = QT_TRANSLATE_NOOP("DocumentFiles", "Konštrukcie (*.tovmar)");

// The file name the user chose, with the program's extension when it has none.
QString withExtension(QString path) {
    // "rez" becomes "rez.tovmar", while "rez.v2" already has a suffix and stays. An empty path
    // means a cancelled dialog and must stay empty for the callers' tests.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".tovmar");
    return path;
}
} // namespace

DocumentFiles::DocumentFiles(Document& document, Preferences& preferences, QWidget* window,
                             std::function<TovmarDocument()> contents, std::function<QString()> classTestPath)
    : QObject(window), m_document(document), m_preferences(preferences), m_window(window),
      m_contents(std::move(contents)), m_classTestPath(std::move(classTestPath)) {}

QString DocumentFiles::startFolder(Preferences::FolderKind kind) const {
    const QString last = m_preferences.lastFolder(kind);
    if (!last.isEmpty())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location can be empty or name a folder that does not exist; both fail isDir()
    // and lead to the home folder.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool DocumentFiles::maybeSave() {
    if (!m_document.isModified())
        return true;
    switch (m_document.askToSave(m_window, !m_classTestPath().isEmpty())) {
    case Document::SaveAnswer::Save:
        return save();
    case Document::SaveAnswer::Discard:
        return true;
    case Document::SaveAnswer::Cancel:
        return false;
    }
    return false;
}

QString DocumentFiles::askOpenPath() {
    const QString path =
        QFileDialog::getOpenFileName(m_window, tr("Otvoriť konštrukciu"),
                                     startFolder(Preferences::FolderKind::Construction), tr(kFileFilter));
    if (!path.isEmpty())
        m_preferences.rememberFile(Preferences::FolderKind::Construction, path);
    return path;
}

bool DocumentFiles::save() {
    return m_document.filePath().isEmpty() ? saveWithDialog() : saveFile(m_document.filePath());
}

bool DocumentFiles::saveWithDialog() {
    const QString classTest = m_classTestPath();
    // The document's own file comes first, then the name proposed for a class test; only without
    // both does the dialog start in a bare folder.
    const QString start = !m_document.filePath().isEmpty() ? m_document.filePath()
                          : !classTest.isEmpty()           ? classTest
                                                 : startFolder(Preferences::FolderKind::Construction);
    const QString path = withExtension(
        QFileDialog::getSaveFileName(m_window, tr("Uložiť konštrukciu"), start, tr(kFileFilter)));
    if (path.isEmpty())
        return false;
    // Remembered before writing, so the next dialog starts in this folder even if the write fails.
    m_preferences.rememberFile(Preferences::FolderKind::Construction, path);
    return saveFile(path);
}

void DocumentFiles::saveTaskWithDialog() {
    const QString path = withExtension(QFileDialog::getSaveFileName(
        m_window, tr("Uložiť len zadanie"), startFolder(Preferences::FolderKind::Task), tr(kFileFilter)));
    if (path.isEmpty())
        return;
    m_preferences.rememberFile(Preferences::FolderKind::Task, path);
    saveTaskFile(path);
}

bool DocumentFiles::saveFile(const QString& path) {
    QString why;
    TovmarDocument contents = m_contents();
    // The document's construction replaces whatever the callback put in this field.
    contents.construction = m_document.construction();
    if (!writeTovmarFile(path, contents, &why)) {
        // On failure markSaved() is not reached, so the path stays and unsaved work still counts
        // as modified.
        reportError(fileNotSavedText(path, why));
        return false;
    }
    // Slots connected directly to saved() run before markSaved() signals the title, so what they
    // settle already counts when isModified() is asked.
    emit saved();
    m_document.markSaved(path);
    return true;
}

bool DocumentFiles::saveTaskFile(const QString& path) {
    QString why;
    if (!writeTovmarFile(path, {taskOnly(m_document.construction()), std::nullopt}, &why)) {
        reportError(fileNotSavedText(path, why));
        return false;
    }
    return true;
}
