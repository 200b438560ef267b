#pragma once
// What the number and hundred-square window tests share: a clean shared
// state with the texts the windows write, the feedback sounds caught by name,
// windows opened through the registry and the window manager as their menus
// open them, and a scripted random source for questions chosen in advance.
#include "frame/casuale.h"
#include "frame/generatori.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"
#include "tests/support/casuale_prova.h"
#include "tests/support/support.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

class FinestreNumeriProva : public FinestreDiProva {
protected:
    void TearDown() override
    {
        ImpostaEstrazioneProva({});
        FinestreDiProva::TearDown();
    }

    // Opens a window by name as a menu does: the kind written first.
    template <class T> T *apri(const QString &nome, int tipo)
    {
        TipoEsercizio = int16_t(tipo);
        return qobject_cast<T *>(ApriComeIlMenu(nome));
    }
};
