#pragma once
// The designed properties that language files replace (Caption, ToolTipText,
// Tag), read and written the same way on every kind of control.
#include <QString>

class QObject;

// The caption as designed or last set, with its "&" marks ("&&" is one "&").
QString Didascalia(const QObject *controllo);
// Sets the caption; returns false when the control has none (text boxes,
// pictures, scroll bars...). A label keeps its access key only when it has a
// buddy (set the buddy first); other labels drop the "&" marks.
bool ImpostaDidascalia(QObject *controllo, const QString &testo);
bool HaDidascalia(const QObject *controllo);

QString TestoSuggerimento(const QObject *controllo);
void ImpostaTestoSuggerimento(QObject *controllo, const QString &testo);

QString Etichetta(const QObject *controllo);   // Tag
void ImpostaEtichetta(QObject *controllo, const QString &testo);

// A caption as a label shows it: single "&" marks dropped, "&&" kept as "&".
QString TestoSenzaAcceleratori(const QString &didascalia);
