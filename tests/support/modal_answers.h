// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the modal dialogs that one user action opens, one after another, as the user would.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

class ModalAnswers : public QObject {
  public:
    using Answer = std::function<void(QWidget* dialog)>;

    // Each answer is given to the next modal dialog that appears while this object lives.
    explicit ModalAnswers(QList<Answer> answers);
    // How many dialogs were answered.
    int answered() const { return m_next; }

    // A button of a message box or dialog by its text; a missing one fails the test.
    static Answer clickButton(const QString& text);
    // A QFileDialog: notes the folder it started in, chooses path and accepts.
    static Answer chooseFile(const QString& path, QString* startFolder = nullptr);
    // A QFileDialog: notes the folder it started in and cancels.
    static Answer cancelFile(QString* startFolder = nullptr);

  private:
    void poll();

    QList<Answer> m_answers;
    int m_next = 0;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};

// Answers every question about unsaved work ("Uložiť", "Neuložiť", "Zrušiť", in any language) with
// "Neuložiť", as a user who goes on to the next task does; other dialogs are left alone.
class UnsavedWorkDiscarder : public QObject {
  public:
    UnsavedWorkDiscarder();
    int answered() const { return m_answered; }

  private:
    void poll();

    int m_answered = 0;
    QTimer m_timer;
};
