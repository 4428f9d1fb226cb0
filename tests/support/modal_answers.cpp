// SPDX-License-Identifier: GPL-3.0-or-later
#include "modal_answers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

// Answers modal dialogs from a timer, which keeps firing while the code under test waits in a
// dialog's event loop, so the object must exist before the dialog opens. ModalAnswers gives its
// prepared answers in order, one per dialog, while UnsavedWorkDiscarder presses the destructive
// button of whatever message box it finds.
ModalAnswers::ModalAnswers(QList<Answer> answers) : m_answers(std::move(answers)) {
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswers::poll);
    m_timer.start(10);
}

void ModalAnswers::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // A dialog that stays open over several ticks must not use up the answer meant for the next
    // one.
    if (!modal || modal == m_last || m_next >= m_answers.size())
        return;
    // Recorded before the answer runs, since the answer may process events and bring poll() in
    // again.
    m_last = modal;
    m_answers[m_next++](modal);
}

ModalAnswers::Answer ModalAnswers::clickButton(const QString& text) {
    return [text](QWidget* dialog) {
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->text() == text && b->isVisible()) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        // Closed before failing, or the code that opened the dialog would go on waiting.
        dialog->close();
        QFAIL(qPrintable(QStringLiteral("no button „%1“ in %2").arg(text, dialog->windowTitle())));
    };
}

ModalAnswers::Answer ModalAnswers::chooseFile(const QString& path, QString* startFolder) {
    return [path, startFolder](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files) {
            dialog->close();
            QFAIL(
                qPrintable(QStringLiteral("a file dialog was expected, not %1").arg(dialog->windowTitle())));
        }
        // Read before setDirectory() below replaces the folder the dialog opened with.
        if (startFolder)
            *startFolder = files->directory().absolutePath();
        // Typed as a user types it: selectFile() alone is lost while the dialog still loads another folder.
        files->setDirectory(QFileInfo(path).absolutePath());
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(QFileInfo(path).fileName());
        QMetaObject::invokeMethod(files, "accept"); // protected, but a slot
        // The dialog stays visible when it does not accept the name.
        QVERIFY2(!files->isVisible(), qPrintable(files->selectedFiles().join(QLatin1Char(','))));
    };
}

ModalAnswers::Answer ModalAnswers::cancelFile(QString* startFolder) {
    return [startFolder](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (files && startFolder)
            *startFolder = files->directory().absolutePath();
        // Closes a dialog of the wrong type too, so the failed check cannot leave the test
        // hanging.
        dialog->close();
        QVERIFY2(files, "a file dialog was expected");
    };
}

UnsavedWorkDiscarder::UnsavedWorkDiscarder() {
    connect(&m_timer, &QTimer::timeout, this, &UnsavedWorkDiscarder::poll);
    m_timer.start(10);
}

void UnsavedWorkDiscarder::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Other modal dialogs are left alone for the test to handle.
    if (!box)
        return;
    for (QAbstractButton* b : box->buttons())
        if (box->buttonRole(b) == QMessageBox::DestructiveRole) {
            ++m_answered;
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
}
