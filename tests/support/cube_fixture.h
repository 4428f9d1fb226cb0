// A scene on an off-screen picture with the default cube, and an instruction window that only records.
#pragma once

#include "cube/kocka.h"
#include "cube/random.h"
#include "instructions/text_sink.h"
#include "platform/picture.h"
#include "scene/t3dmain.h"
#include "settings/settings.h"

#include <QList>
#include <QStringList>
#include <array>
#include <memory>

class TRecordingText : public TTextSink {
public:
    void ShowText(int n) override { Texts.append(n); }
    void AddMessage(const QString& line) override { Lines.append(line); }
    void EndMessage() override {
        Messages.append(Lines.join(QLatin1Char('\n')));
        Lines.clear();
    }
    void Clear() {
        Texts.clear();
        Lines.clear();
        Messages.clear();
    }

    QList<int> Texts;     // every text requested, in order
    QStringList Lines;    // lines of the message being written
    QStringList Messages; // every ended message, its lines joined by '\n'
};

class TCubeFixture {
public:
    explicit TCubeFixture(int width = 621, int height = 469, uint64_t seed = 1);

    // Sets the task's three given points directly, as point entry would record them
    // (codes: edge 0..11 or -1 - v), snapped to vertices, with InOneFace decided.
    void SetTask(const std::array<T3DVektor, 3>& points, const std::array<int, 3>& codes);
    // Places a given point at a space position through a click at its image.
    bool ClickAt(T3DVektor p);

    TMemoryPicture Picture;
    TRecordingText Text;
    TRandom Random;
    TSettings* Settings = nullptr; // optional; the generator enables all kinds without it
    std::unique_ptr<t3dmain> Scene;
    std::unique_ptr<TKocka> Cube;
    int DisableCount = 0; // calls of the main window's DisableTools
};
