// SPDX-License-Identifier: GPL-3.0-or-later
// The instruction window "Inštrukcie": situation texts, the general description and the program's messages.
#pragma once

#include "instructions/solid_wording.h"
#include "instructions/text_files.h"
#include "tutor/text_sink.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>

class QPlainTextEdit;
class QPushButton;

class InstructionWindow : public QWidget, public TextSink {
    Q_OBJECT
  public:
    static constexpr int kTextCount = kSituationTextCount;

    enum class Mode {
        Situation,            // the text of the situation
        MessageOverSituation, // a message, back to the situation when dismissed
        General,              // the general description of the controls
        MessageOverGeneral,   // a message, back to the description when dismissed
    };

    // Texts are looked up in textFolder (the current folder when empty), then in the program's own folders
    // (see textFolders), in the language of the code given ("sk", "cs", "en").
    explicit InstructionWindow(QWidget* owner = nullptr, QString textFolder = {},
                               QString language = QStringLiteral("sk"));

    // Loads the texts of another language and shows what the window shows now in it; a message on screen
    // stays until it is dismissed.
    void setLanguage(const QString& language);
    QString language() const { return m_language; }

    // The solid the Slovak texts speak of: nothing for the cube, of which they speak as written.
    void setSolidWording(std::optional<SolidWording> wording);

    void showText(SituationText text) override;
    // The situation texts leave out every line that names one of these controls (their captions as shown),
    // while the controls are off; an empty list shows every line again.
    void hideLinesNaming(const QStringList& controls);
    void showGeneral();
    void showSituation();
    void addMessage(const QString& line) override;
    void endMessage() override;
    // Returns to what the window showed before a finished message, as "Zrušiť" does; a message still being
    // written stays.
    void dismissFinishedMessage();
    // A message is shown and finished: "Zrušiť" (or Esc) would close it.
    bool hasFinishedMessage() const {
        return (m_mode == Mode::MessageOverSituation || m_mode == Mode::MessageOverGeneral) && m_messageEnded;
    }
    // Lines shown in place of the text until endNote(), which returns to the text or the description (the
    // replay's words); a finished message is dismissed first.
    void showNote(const QStringList& lines);
    void endNote();

    SituationText currentText() const { return m_currentText; }
    Mode mode() const { return m_mode; }
    bool messageEnded() const { return m_messageEnded; }
    const QStringList& situationText(int n) const { return m_texts[n]; }
    const QStringList& generalText() const { return m_generalText; }
    // What the text box shows now.
    QString shownText() const;

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QStringList situationLines(SituationText text) const;
    void onSwitchClicked();
    void loadTexts();
    void wordTexts();
    // Every caption in the current language: at construction and when the language changes.
    void retranslate();
    void setLines(const QStringList& lines);
    void appendLine(const QString& line);
    // The switch button's caption for the mode, enabled.
    void setButton();
    void setSwitchCaption();
    void showWindow();

    QPlainTextEdit* m_textBox;
    QPushButton* m_switchButton;
    QString m_textFolder;
    QString m_language;
    // The texts as loaded, and as shown on the current solid.
    TextSet m_loaded;
    std::optional<SolidWording> m_wording;
    std::array<QStringList, kTextCount> m_texts;
    QStringList m_generalText;
    SituationText m_currentText = SituationText::TaskSet;
    QStringList m_hiddenControls;
    Mode m_mode = Mode::Situation;
    bool m_messageEnded = false;
    // An empty text box cannot tell "no line" from "one empty line", so the count is kept here.
    int m_lineCount = 0;
};
