// Docking of a control to an edge of its parent, as scripts ask for with setAlign: the control
// keeps its height (top, bottom) or width (left, right) and spans the rest; "fill" takes what the
// docked controls leave. The parent lays its docked controls out again whenever it is resized.
#pragma once

class QWidget;

// The values scripts use (alTop, alRight, alLeft, alAll, alBottom).
enum class DockSide { Top = 1, Right = 2, Left = 3, Fill = 4, Bottom = 5 };

// True for the values 1 to 5.
bool isDockSide(int value);
// Docks `control` to `side` of its parent widget; a control without parent is left alone.
void dockControl(QWidget *control, DockSide side);
