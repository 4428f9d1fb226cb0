// The instruction window: loads the eleven texts once and switches between text, description and message.
#include "instructions/text_okno.h"

#include "instructions/text_files.h"
#include "platform/error_handler.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <algorithm>

namespace {
// Button1 keeps its distance from the bottom edge of the initial 437-pixel window.
constexpr QRect kButtonAtStart{8, 368, 97, 33};
constexpr int kButtonBottomGap = 437 - (368 + 33);
constexpr int kMemoToButtonGap = 368 - 361;
} // namespace

TFormText::TFormText(QWidget* owner, QString textFolder)
    : QWidget(owner,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint),
      TextFolder(std::move(textFolder)) {
    setWindowTitle(QStringLiteral("Inštrukcie"));
    // It lives as long as the main window; only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont memoFont = Memo1->font();
    memoFont.setPixelSize(13);
    Memo1->setFont(memoFont);

    Button1 = new QPushButton(QStringLiteral("Podľa situácie"), this);
    connect(Button1, &QPushButton::clicked, this, &TFormText::Button1Click);
    // Wide enough for the longest of its captions in the font actually used.
    for (const QString& caption : {QStringLiteral("Všeob. informácie"), QStringLiteral("Zrušiť")}) {
        Button1->setText(caption);
        ButtonWidth = std::max(ButtonWidth, Button1->sizeHint().width());
    }
    Button1->setText(QStringLiteral("Podľa situácie"));
    ButtonWidth = std::max(ButtonWidth, Button1->sizeHint().width());

    move(3, 130);
    resize(198, 437);
    setMinimumSize(100, 150);
    PlaceControls();
    FormCreate();
}

void TFormText::FormCreate() {
    TTextSet set = LoadTextSet(TextFolder);
    Texts = std::move(set.Texts);
    GeneralText = std::move(set.GeneralText);
    // Everything missing goes into one box; the window works on without those texts.
    if (!set.Complete())
        ReportError(MissingTextsMessage(set));
    ShowGeneral();
}

void TFormText::ShowText(int n) {
    Q_ASSERT(n >= 0 && n < kTextCount);
    CurrentText = n;
    if (Mode != 0)
        return;
    SetMemoLines(Texts[n]);
    ShowWindow();
}

void TFormText::ShowGeneral() {
    Mode = 2;
    SetMemoLines(GeneralText);
    ShowWindow();
    SetButton(QStringLiteral("Podľa situácie"), QStringLiteral("Zobraziť pokyny pre momentálny stav"));
}

void TFormText::ShowSituation() {
    Mode = 0;
    SetMemoLines(Texts[CurrentText]);
    ShowWindow();
    SetButton(QStringLiteral("Všeob. informácie"), QStringLiteral("Zobraziť všeobecný popis ovládania"));
}

void TFormText::AddMessage(const QString& line) {
    if (Mode != 1 && Mode != 3) {
        SetMemoLines({});
        Mode = Mode == 0 ? 1 : 3;
        Button1->setText(QStringLiteral("Zrušiť"));
        Button1->setToolTip(QStringLiteral("Stlačiť po prečítaní správy"));
        MessageEnded = false;
        Button1->setEnabled(false);
    } else if (MessageEnded) {
        // The new message replaces the ended one; the text to return to stays.
        SetMemoLines({});
        Button1->setEnabled(false);
        MessageEnded = false;
    }
    AppendLine(line);
}

void TFormText::EndMessage() {
    AppendLine(QString());
    AppendLine(QStringLiteral("Po prečítaní stlačte Zrušiť."));
    Button1->setEnabled(true);
    MessageEnded = true;
}

void TFormText::DismissFinishedMessage() {
    if ((Mode == 1 || Mode == 3) && MessageEnded)
        Button1Click();
}

void TFormText::Button1Click() {
    if (Mode == 0 || Mode == 3)
        ShowGeneral();
    else
        ShowSituation();
}

void TFormText::closeEvent(QCloseEvent* event) {
    // The window stays for the program's whole run.
    event->ignore();
}

void TFormText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceControls();
}

void TFormText::PlaceControls() {
    const int buttonTop = height() - kButtonBottomGap - kButtonAtStart.height();
    Button1->setGeometry(kButtonAtStart.left(), buttonTop, ButtonWidth, kButtonAtStart.height());
    Memo1->setGeometry(0, 0, width(), std::max(0, buttonTop - kMemoToButtonGap));
}

void TFormText::SetMemoLines(const QStringList& lines) {
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    MemoLineCount = int(lines.size());
}

void TFormText::AppendLine(const QString& line) {
    QTextCursor cursor(Memo1->document());
    cursor.movePosition(QTextCursor::End);
    if (MemoLineCount > 0)
        cursor.insertBlock();
    cursor.insertText(line);
    ++MemoLineCount;
    // The newest line of a long message stays in sight.
    Memo1->setTextCursor(cursor);
    Memo1->ensureCursorVisible();
}

void TFormText::SetButton(const QString& caption, const QString& tip) {
    Button1->setText(caption);
    Button1->setToolTip(tip);
    // Leaving a message always gives a usable button, whatever state the message left it in.
    Button1->setEnabled(true);
}

void TFormText::ShowWindow() {
    show();
    raise();
}
