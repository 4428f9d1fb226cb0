// SPDX-License-Identifier: GPL-3.0-or-later
// The instruction window: loads the eleven texts once and switches between text, description and message.
#include "instructions/instruction_window.h"

#include "platform/error_handler.h"

#include <QCloseEvent>
#include <QEvent>
#include <QAction>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <algorithm>
#include <utility>

namespace {
// The switch button keeps its distance from the bottom edge of the initial 437-pixel window, at least as wide
// as it was first drawn.
constexpr QRect kButtonAtStart{8, 368, 97, 33};
constexpr int kButtonBottomGap = 437 - (368 + 33);
constexpr int kTextToButtonGap = 368 - 361;
} // namespace

InstructionWindow::InstructionWindow(QWidget* owner, QString textFolder, QString language)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint),
      m_textFolder(std::move(textFolder)), m_language(std::move(language)) {
    // A tool window of the main window: it stays above it, also when that is maximised.
    // It lives as long as the main window; only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    m_textBox = new QPlainTextEdit(this);
    m_textBox->setObjectName(QStringLiteral("textBox"));
    m_textBox->setReadOnly(true);
    m_textBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont textFont = m_textBox->font();
    textFont.setPixelSize(13);
    m_textBox->setFont(textFont);

    m_switchButton = new QPushButton(this);
    m_switchButton->setObjectName(QStringLiteral("switchButton"));
    connect(m_switchButton, &QPushButton::clicked, this, &InstructionWindow::onSwitchClicked);
    // Esc closes a finished message here too, as in the main window.
    auto* escape = new QAction(this);
    escape->setObjectName(QStringLiteral("dismissMessageAction"));
    escape->setShortcut(Qt::Key_Escape);
    connect(escape, &QAction::triggered, this, &InstructionWindow::dismissFinishedMessage);
    addAction(escape);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, kButtonBottomGap);
    column->setSpacing(kTextToButtonGap);
    column->addWidget(m_textBox, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(kButtonAtStart.left(), 0, 0, 0);
    m_switchButton->setFixedHeight(kButtonAtStart.height());
    buttonRow->addWidget(m_switchButton);
    buttonRow->addStretch(1);
    column->addLayout(buttonRow);

    move(3, 130);
    resize(198, 437);
    setMinimumSize(100, 150);
    retranslate();

    loadTexts();
    showGeneral();
}

void InstructionWindow::loadTexts() {
    m_loaded = loadTextSet(m_textFolder, m_language);
    wordTexts();
    // Everything missing goes into one box; the window works on without those texts.
    if (!m_loaded.complete())
        reportError(missingTextsMessage(m_loaded));
}

// Only the Slovak texts name the cube; the others were written for any solid.
void InstructionWindow::wordTexts() {
    const bool worded = m_wording && m_language == QLatin1String("sk");
    for (size_t i = 0; i < m_texts.size(); ++i)
        m_texts[i] = worded ? wordedForSolid(m_loaded.texts[i], *m_wording) : m_loaded.texts[i];
    m_generalText = worded ? wordedForSolid(m_loaded.generalText, *m_wording) : m_loaded.generalText;
}

void InstructionWindow::setSolidWording(std::optional<SolidWording> wording) {
    m_wording = std::move(wording);
    wordTexts();
    if (m_mode == Mode::General)
        setLines(m_generalText);
    else if (m_mode == Mode::Situation)
        setLines(situationLines(m_currentText));
}

void InstructionWindow::setLanguage(const QString& language) {
    if (language == m_language)
        return;
    m_language = language;
    loadTexts();
    if (m_mode == Mode::General)
        showGeneral();
    else if (m_mode == Mode::Situation)
        showSituation();
}

void InstructionWindow::retranslate() {
    setWindowTitle(tr("Inštrukcie"));
    // One width for every caption, wide enough for the longest in the font actually used.
    int width = kButtonAtStart.width();
    // The size hint is cached between captions: the text's own width with the style's margins is measured
    // too.
    const QStyle* style = m_switchButton->style();
    const int margins =
        2 * (style->pixelMetric(QStyle::PM_ButtonMargin) + style->pixelMetric(QStyle::PM_DefaultFrameWidth));
    for (const QString& caption : {tr("Všeob. informácie"), tr("Zrušiť"), tr("Podľa situácie")}) {
        m_switchButton->setText(caption);
        width = std::max({width, m_switchButton->sizeHint().width(),
                          m_switchButton->fontMetrics().horizontalAdvance(caption) + margins});
    }
    m_switchButton->setFixedWidth(width);
    setSwitchCaption();
}

void InstructionWindow::setSwitchCaption() {
    switch (m_mode) {
    case Mode::Situation:
        m_switchButton->setText(tr("Všeob. informácie"));
        m_switchButton->setToolTip(tr("Zobraziť všeobecný popis ovládania"));
        break;
    case Mode::General:
        m_switchButton->setText(tr("Podľa situácie"));
        m_switchButton->setToolTip(tr("Zobraziť pokyny pre momentálny stav"));
        break;
    case Mode::MessageOverSituation:
    case Mode::MessageOverGeneral:
        m_switchButton->setText(tr("Zrušiť"));
        m_switchButton->setToolTip(tr("Stlačiť po prečítaní správy"));
        break;
    }
}

void InstructionWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

QString InstructionWindow::shownText() const {
    return m_textBox->toPlainText();
}

void InstructionWindow::showText(SituationText text) {
    m_currentText = text;
    if (m_mode != Mode::Situation)
        return;
    setLines(situationLines(text));
    showWindow();
}

void InstructionWindow::hideLinesNaming(const QStringList& controls) {
    if (controls == m_hiddenControls)
        return;
    m_hiddenControls = controls;
    if (m_mode == Mode::Situation)
        setLines(situationLines(m_currentText));
}

// A line that points to a control which is off would send the user to a dead button.
QStringList InstructionWindow::situationLines(SituationText text) const {
    QStringList lines = m_texts[size_t(text)];
    lines.removeIf([this](const QString& line) {
        return std::any_of(m_hiddenControls.cbegin(), m_hiddenControls.cend(),
                           [&line](const QString& control) { return line.contains(control); });
    });
    return lines;
}

void InstructionWindow::showGeneral() {
    m_mode = Mode::General;
    setLines(m_generalText);
    showWindow();
    setButton();
}

void InstructionWindow::showSituation() {
    m_mode = Mode::Situation;
    setLines(situationLines(m_currentText));
    showWindow();
    setButton();
}

void InstructionWindow::addMessage(const QString& line) {
    if (m_mode == Mode::Situation || m_mode == Mode::General) {
        setLines({});
        m_mode = m_mode == Mode::Situation ? Mode::MessageOverSituation : Mode::MessageOverGeneral;
        setSwitchCaption();
        m_messageEnded = false;
        m_switchButton->setEnabled(false);
    } else if (m_messageEnded) {
        // The new message replaces the ended one; the text to return to stays.
        setLines({});
        m_switchButton->setEnabled(false);
        m_messageEnded = false;
    }
    appendLine(line);
}

void InstructionWindow::endMessage() {
    appendLine(QString());
    appendLine(tr("Po prečítaní stlačte Zrušiť."));
    m_switchButton->setEnabled(true);
    m_messageEnded = true;
}

void InstructionWindow::dismissFinishedMessage() {
    if (hasFinishedMessage())
        onSwitchClicked();
}

void InstructionWindow::showNote(const QStringList& lines) {
    dismissFinishedMessage();
    setLines(lines);
    showWindow();
}

void InstructionWindow::endNote() {
    if (m_mode == Mode::General)
        showGeneral();
    else if (m_mode == Mode::Situation)
        showSituation();
}

void InstructionWindow::onSwitchClicked() {
    if (m_mode == Mode::Situation || m_mode == Mode::MessageOverGeneral)
        showGeneral();
    else
        showSituation();
}

void InstructionWindow::closeEvent(QCloseEvent* event) {
    // The window stays for the program's whole run.
    event->ignore();
}

void InstructionWindow::setLines(const QStringList& lines) {
    const QString text = lines.join(QLatin1Char('\n'));
    m_lineCount = int(lines.size());
    // The same text again (the closing text after each last step) keeps its layout (a fifth of the time of
    // a whole solution) and where the reader scrolled to.
    if (text == m_textBox->toPlainText())
        return;
    m_textBox->setPlainText(text);
}

void InstructionWindow::appendLine(const QString& line) {
    QTextCursor cursor(m_textBox->document());
    cursor.movePosition(QTextCursor::End);
    if (m_lineCount > 0)
        cursor.insertBlock();
    cursor.insertText(line);
    ++m_lineCount;
    // The newest line of a long message stays in sight.
    m_textBox->setTextCursor(cursor);
    m_textBox->ensureCursorVisible();
}

void InstructionWindow::setButton() {
    setSwitchCaption();
    // Leaving a message always gives a usable button, whatever state the message left it in.
    m_switchButton->setEnabled(true);
}

void InstructionWindow::showWindow() {
    show();
    raise();
}
