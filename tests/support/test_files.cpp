// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_files.h"

#include <QFile>
#include <QtTest>

// Compares the count written with the size; a failed check returns from here only.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}
