// What the rest of the program asks of the instruction window: situation texts and messages.
#pragma once

#include <QString>

class TTextSink {
public:
    virtual ~TTextSink() = default;
    // n: situation text 0..9
    virtual void ShowText(int n) = 0;
    // One line of a message; a message is closed by EndMessage.
    virtual void AddMessage(const QString& line) = 0;
    virtual void EndMessage() = 0;
};
