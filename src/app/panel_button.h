// SPDX-License-Identifier: GPL-3.0-or-later
// The look of the panel's buttons and how their captions fit: a long caption gets a smaller font, then two
// lines, rather than being elided.
#pragma once

#include "app/button_pictures.h"

#include <QString>

class HoldButton;
class QAbstractButton;
class QKeySequence;
class QToolButton;
class QWidget;

HoldButton* makeRotateButton(QWidget* parent, const char* axis, PictureKind picture);
HoldButton* makeZoomButton(QWidget* parent, PictureKind picture);
// The large buttons' look; text, hint and picture come from the caller or the button's action.
void stylePanelButton(QToolButton* b, PictureKind picture);
// "Nový štvorsten", "Mark section": a smaller font rather than an elided caption.
void fitPanelCaption(QToolButton* b, const QString& caption);
// A caption too long for one line even at the smallest font ("Nový zrezaný ihlan") on two, broken at the
// space nearest its middle.
QString panelCaptionLines(const QToolButton* b, const QString& caption);
// The key clicks the button (only while it is enabled, as a click would) and is named in its hint. Set after
// the caption, which replaces a button's shortcut with its mnemonic.
void setCaptionAndKey(QAbstractButton* b, const QString& caption, const QString& hint,
                      const QKeySequence& key);
