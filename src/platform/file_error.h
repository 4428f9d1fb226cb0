// Errors of files that cannot be opened or created; the text names the file.
#pragma once

#include <QString>
#include <stdexcept>

class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

class FileOpenError : public FileError {
public:
    explicit FileOpenError(const QString& file) : FileError(QStringLiteral("Cannot open file %1").arg(file)) {}
};

class FileCreateError : public FileError {
public:
    explicit FileCreateError(const QString& file)
        : FileError(QStringLiteral("Cannot create file %1").arg(file)) {}
};
