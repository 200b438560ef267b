#pragma once
// The white-to-yellow background of the splash window, the main menu, the
// exercise menus and the hundred square.
class Form;

// Paints 256 horizontal bands, band i in RGB(255, 255, 255 - i), from white at
// the top to yellow at the bottom edge, into the window's persistent
// background image, for the client size of this moment. Windows call it at
// every activation. Once painted, the gradient follows later resizes of the
// window (a window manager maximizes a window after it has been activated).
void DisegnaSfondoSfumato(Form *finestra);
