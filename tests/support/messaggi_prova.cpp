#include "tests/support/messaggi_prova.h"

MessaggiDiProva::MessaggiDiProva()
{
    ImpostaGestoreMsgBox([this](const RichiestaMessaggio &r) {
        append(r);
        if (durante)
            durante();
        return risposta;
    });
}

MessaggiDiProva::~MessaggiDiProva()
{
    chiudiAvvisi();
    ImpostaOsservatoreMsgBoxNonBloccante({});
    ImpostaGestoreMsgBox({});
}

QStringList MessaggiDiProva::testi() const
{
    QStringList r;
    for (const RichiestaMessaggio &m : *this)
        r << m.testo;
    return r;
}

void MessaggiDiProva::osservaAvvisi()
{
    ImpostaOsservatoreMsgBoxNonBloccante([this](QMessageBox *b) { avvisi.push_back(b); });
}

int MessaggiDiProva::avvisiAperti() const
{
    int n = 0;
    for (const auto &b : avvisi)
        n += (b && b->isVisible()) ? 1 : 0;
    return n;
}

void MessaggiDiProva::chiudiAvvisi()
{
    for (const auto &b : avvisi)
        if (b)
            b->close();
}
