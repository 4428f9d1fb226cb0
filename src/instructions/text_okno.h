// The instruction window "Inštrukcie": situation texts, the general description and the program's messages.
#pragma once

#include "instructions/text_sink.h"

#include <QStringList>
#include <QWidget>
#include <array>

class QPlainTextEdit;
class QPushButton;

class TFormText : public QWidget, public TTextSink {
    Q_OBJECT
  public:
    static constexpr int kTextCount = 10;

    // Texts are looked up in textFolder (the current folder when empty), then beside the executable, then in
    // ../share/tovmar beside it (see TextFolders).
    explicit TFormText(QWidget* owner = nullptr, QString textFolder = {});

    void ShowText(int n) override;
    void ShowGeneral();
    void ShowSituation();
    void AddMessage(const QString& line) override;
    void EndMessage() override;
    // Returns to what the window showed before a finished message, as "Zrušiť" does; a message still being
    // written stays.
    void DismissFinishedMessage();
    void Button1Click();

    QPlainTextEdit* Memo1;
    QPushButton* Button1;
    std::array<QStringList, kTextCount> Texts;
    QStringList GeneralText;
    int CurrentText = 0;
    // 0 situation text, 2 general description, 1 message entered from 0, 3 message entered from 2
    int Mode = 0;
    bool MessageEnded = false;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FormCreate();
    void PlaceControls();
    void SetMemoLines(const QStringList& lines);
    void AppendLine(const QString& line);
    void SetButton(const QString& caption, const QString& tip);
    void ShowWindow();

    QString TextFolder;
    int ButtonWidth = 97;
    // An empty text box cannot tell "no line" from "one empty line", so the count is kept here.
    int MemoLineCount = 0;
};
