// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pdf_file.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

// Writes a PDF through a QSaveFile, so the file at path is replaced only by the final commit. The
// inner block ends the painter and destroys the writer first, so that the document is complete by
// then. An early return skips the commit and the partial output is discarded. paint must leave the
// painter active, since it is ended and checked here.
QString writePdfFile(const QString& path, const QPageLayout& layout, const QString& title,
                     const std::function<void(QPdfWriter&, QPainter&)>& paint) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter pdf(&file);
        pdf.setPageLayout(layout);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Tovmar kocky"));
        QPainter painter;
        if (!painter.begin(&pdf))
            return QCoreApplication::translate("FileError", "dokument PDF sa nedá vytvoriť");
        paint(pdf, painter);
        if (!painter.end())
            return QCoreApplication::translate("Worksheet", "zápis dokumentu PDF zlyhal");
    }
    if (!file.commit())
        return file.errorString().isEmpty() ? QCoreApplication::translate("Worksheet", "zápis zlyhal")
                                            : file.errorString();
    return {};
}
