// Errors of files that cannot be opened or created; the text names the file.
#pragma once

#include <QString>
#include <stdexcept>

class EFileError : public std::runtime_error {
public:
    explicit EFileError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

class EFOpenError : public EFileError {
public:
    explicit EFOpenError(const QString& file) : EFileError(QStringLiteral("Cannot open file %1").arg(file)) {}
};

class EFCreateError : public EFileError {
public:
    explicit EFCreateError(const QString& file)
        : EFileError(QStringLiteral("Cannot create file %1").arg(file)) {}
};
