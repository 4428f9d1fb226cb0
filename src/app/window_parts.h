// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's parts as its menus, its keys and its task flow reach them: all made by the window, which
// outlives every user of them.
#pragma once

class Document;
class DocumentFiles;
class InputModes;
class InstructionWindow;
class PictureWidget;
class Preferences;
class QMainWindow;
class RandomSource;
class Scene;
class Settings;
class TestSession;
class Tutor;

struct WindowParts {
    QMainWindow& window; // the dialogs' parent
    Preferences& preferences;
    RandomSource& random;
    Document& document;
    DocumentFiles& files;
    PictureWidget& picture;
    Settings& settings;
    InstructionWindow& text;
    Tutor& tutor;
    Scene& scene;
    InputModes& modes;
    TestSession& test;
};
