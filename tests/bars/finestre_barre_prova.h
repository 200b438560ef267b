#pragma once
// What the bar window tests share: a clean shared state with the texts the
// windows write, the feedback sounds caught by name, windows opened through
// the registry and the window manager as the bar menu opens them, and a
// scripted random source for additions chosen in advance.
#include "exercises/bars/finestra_barre.h"
#include "frame/casuale.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/gestore_finestre.h"
#include "tests/support/casuale_prova.h"
#include "tests/support/support.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <QTest>

class FinestreBarreProva : public FinestreDiProva {
protected:
    // Opens a window by name as a menu does: the largest sum written first.
    template <class T = FinestraBarre> T *apri(const QString &nome, int massimo)
    {
        NumeroMassimo = massimo;
        return qobject_cast<T *>(ApriComeIlMenu(nome));
    }

    // Side of one square on screen, in pixels.
    static int latoPixel(const FinestraBarre *f) { return f->LatoQuadretto() / 15; }

    // Visible help squares of one row.
    static int quadrettiVisibili(const FinestraBarre *f, Barra riga)
    {
        int n = 0;
        for (int i = 0; i < f->elementiAiuto(riga); ++i)
            if (!f->aiuto(riga, i)->isHidden())
                ++n;
        return n;
    }

    // Keys as the pupil types them: to whatever has the focus.
    static void tasto(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget *fuoco = QApplication::focusWidget();
        ASSERT_TRUE(fuoco);
        QTest::keyClick(fuoco, Qt::Key(k), m);
    }
    static void scriviCifre(int numero)
    {
        for (QChar c : QString::number(numero))
            tasto(Qt::Key_0 + (c.unicode() - '0'));
    }

    // A wrong answer for the addition on the board, within the window's range.
    static int sbagliata(const FinestraBarre *f) { return f->RispostaEsatta() == 1 ? 2 : 1; }
};
