// SPDX-License-Identifier: GPL-3.0-or-later
// Errors of files that cannot be opened or created; the text (for the error box, in the program's language)
// names the file.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <stdexcept>

class FileError : public std::runtime_error {
  public:
    explicit FileError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

class FileOpenError : public FileError {
  public:
    explicit FileOpenError(const QString& file)
        : FileError(QCoreApplication::translate("FileError", "Súbor „%1“ sa nedá otvoriť.").arg(file)) {}
};

class FileCreateError : public FileError {
  public:
    explicit FileCreateError(const QString& file)
        : FileError(QCoreApplication::translate("FileError", "Súbor „%1“ sa nedá vytvoriť.").arg(file)) {}
};

// What the user is told when a file they chose cannot be written: its path as their system writes it, and
// why.
inline QString fileNotSavedText(const QString& path, const QString& why) {
    return QCoreApplication::translate("FileError", "Súbor „%1“ sa nedá uložiť: %2.")
        .arg(QDir::toNativeSeparators(path), why);
}

// The same when a file they chose cannot be read, or is not one the program takes.
inline QString fileNotOpenedText(const QString& path, const QString& why) {
    return QCoreApplication::translate("FileError", "Súbor „%1“ sa nedá otvoriť: %2.")
        .arg(QDir::toNativeSeparators(path), why);
}
