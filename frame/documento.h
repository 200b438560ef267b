#pragma once
// Opens a document (the teachers' guide) with the desktop's default viewer.
#include <QString>
#include <QUrl>
#include <functional>

class Form;

// Asks the desktop to open the file at Percorso with its default viewer; the
// calling window is the owner. Reports nothing: a missing document or viewer
// leaves the program going on. The path is handed over as a file address,
// never through a shell.
void ApriDocumento(Form *Finestra, const QString &Percorso);

// Tests: every request goes to this function instead of the desktop; an empty
// function restores the desktop.
void ImpostaApritoreDocumenti(std::function<bool(const QUrl &)> apritore);
