// The look of the main window: fonts, sizes and places of the widgets made for the controls,
// arranged in the window's areas. Nothing here reacts to an event; the binding (tessaro_dlg)
// makes one widget per control and hands them over.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <map>

#include "window/control_model.h"

class QDialog;
class QFontMetrics;
class QPushButton;
class QWidget;

namespace tessaro {

class ScopeBars;

using ControlWidgets = std::map<int, QWidget*>;  // control id -> its widget

// The font that holds the display glyphs of formulas (arrows, negation, quantifiers).
QFont glyphFont(const QFont& base);

// Buttons whose captions run over several lines; the caption word by word onto lines no wider
// than the width, which a push button shows stacked.
bool wrapsCaption(int id);
QString wrapCaption(const QString& caption, const QFontMetrics& metrics, int width);
// Shows the caption on a button of fixed width, wrapped to it; a caption the button shows
// already is not measured again.
void showWrappedCaption(QPushButton* button, const QString& caption);

// The size the window opens at: room for the proof where the screen has it, and never more
// than the screen's available area (taskbars and panels left out) holds, frame included.
QSize openingSize(const QWidget* window);
// Makes a shown window, frame included, fit the available area of its screen and stand inside
// it; a maximised window is the window manager's.
void fitIntoScreen(QWidget* window);

// Sizes the widgets, lays them out in the window with the captions that belong to no control,
// sets the tab order and the title; returns the scope bars it puts beside the formula list.
ScopeBars* layOutWindow(QDialog* window, const ControlWidgets& widgets, const ControlModel& model);

}  // namespace tessaro
