// What the rest of the program asks of the instruction window: situation texts and messages.
#pragma once

#include <QString>

class TextSink {
public:
    virtual ~TextSink() = default;
    // n: situation text 0..9
    virtual void showText(int n) = 0;
    // One line of a message; a message is closed by endMessage.
    virtual void addMessage(const QString& line) = 0;
    virtual void endMessage() = 0;
};
