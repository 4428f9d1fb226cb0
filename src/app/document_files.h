// SPDX-License-Identifier: GPL-3.0-or-later
// The document's files from the user's side: the dialogs that choose them, the folders they start in, the
// question before unsaved work is given up, and the writing of a construction or of its task alone.
#pragma once

#include "app/tovmar_file.h"
#include "settings/preferences.h"

#include <QObject>
#include <QString>
#include <functional>

class Document;
class QWidget;

class DocumentFiles : public QObject {
    Q_OBJECT
  public:
    // contents: what a save writes besides the construction (the view, the test's result and record);
    // classTestPath: the file a class test's record is proposed to go to, empty without one.
    DocumentFiles(Document& document, Preferences& preferences, QWidget* window,
                  std::function<TovmarDocument()> contents, std::function<QString()> classTestPath);

    // Where a file dialog of this kind starts: the folder last used, else the user's documents.
    QString startFolder(Preferences::FolderKind kind) const;
    // Asks whether to save a modified construction; false when the user cancels.
    bool maybeSave();
    // "Otvoriť…": the file chosen, its folder remembered; empty when the user cancels.
    QString askOpenPath();
    // "Uložiť": into the construction's file, or under a name asked for.
    bool save();
    // The save dialog; false when the user cancels it or the file cannot be written.
    bool saveWithDialog();
    void saveTaskWithDialog();
    // The whole construction; the file becomes the one the construction belongs to.
    bool saveFile(const QString& path);
    // Only the three given points, for a class; the construction on screen stays as it was.
    bool saveTaskFile(const QString& path);

  signals:
    void saved();

  private:
    Document& m_document;
    Preferences& m_preferences;
    QWidget* m_window;
    std::function<TovmarDocument()> m_contents;
    std::function<QString()> m_classTestPath;
};
