// SPDX-License-Identifier: GPL-3.0-or-later
// What names the solid on screen outside the picture: the menu's item, the new-task button and the
// instruction texts.
#pragma once

class ControlPanel;
class Construction;
class InstructionWindow;
class QActionGroup;

// text: nothing before the window has started.
void showSolid(const Construction& construction, QActionGroup& solidItems, ControlPanel& panel,
               InstructionWindow* text);
