// SPDX-License-Identifier: GPL-3.0-or-later
// What the rest of the program asks of the instruction window: situation texts and messages.
#pragma once

#include <QString>

// The situation texts, in the order of their files (text_files.cpp): what the user can do now.
enum class SituationText {
    TaskSet,           // the three points are given: choose a tool
    EnterPoints,       // click near vertices and edges
    LineFirst,         // "Priamka": the first place
    LineSecond,        // "Priamka": the second place
    ParallelStart,     // "Rovnobežka": a line or a place first
    ParallelWantLine,  // "Rovnobežka": the place is chosen, now the line
    ParallelWantPlace, // "Rovnobežka": the line is chosen, now the place
    Mark,              // "Označ rez"
    Complete,          // the section is complete
    Options,           // the options dialog is open
};
inline constexpr int kSituationTextCount = int(SituationText::Options) + 1;

class TextSink {
  public:
    virtual ~TextSink() = default;
    virtual void showText(SituationText text) = 0;
    // One line of a message; a message is closed by endMessage.
    virtual void addMessage(const QString& line) = 0;
    virtual void endMessage() = 0;
};
