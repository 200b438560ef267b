#pragma once
// The program's own pictures that every window shares: the mouse pointer that
// the controls carry (a large white arrow with a dark shadow), the program's
// icon, and the switch between that pointer and the system pointer.
#include <QCursor>
#include <QIcon>

class Form;
class QWidget;

// Our pointer: ":/immagini/cursore.svg" drawn at 32 x 32 with the hot spot at
// the arrow's tip. The system arrow when the picture cannot be loaded.
QCursor CursoreProgramma();

// The program's icon (":/immagini/icona.svg"); an empty icon when missing.
QIcon IconaProgramma();
// The program's icon as a 32 x 32 pointer, hot spot in the middle (the splash
// window's "Avvio" button carries it).
QCursor CursoreIcona();

// Marks a control as one that carries its own pointer (the buttons); the
// pointer setting of its window gives it CursoreProgramma() or the system one.
void ImpostaCursoreProprio(QWidget *controllo, const QCursor &cursore = CursoreProgramma());
bool HaCursoreProprio(const QWidget *controllo);

// The pointer setting of a window: every control of the window that carries
// its own pointer shows the system pointer (sistema true) or its own pointer;
// controls without one always show the system pointer.
void ApplicaCursori(Form *finestra, bool sistema);
