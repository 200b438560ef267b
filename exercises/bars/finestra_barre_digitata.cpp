#include "exercises/bars/finestra_barre_digitata.h"

#include <QLabel>

#include <iterator>

FinestraBarreDigitata::FinestraBarreDigitata(const QString &nome, int numeroMassimo, const DisegnoBarre &disegno,
                                             const Opzioni &opzioni)
    : FinestraBarre(nome, numeroMassimo, disegno, opzioni)
{
    connect(TestoInput(), &CasellaRisposta::KeyUp, this,
            [this](int KeyCode, int Shift) { TestoInput_KeyUp(KeyCode, Shift); });
    // A click on "aiuto" leaves the focus in the answer box, so the digits
    // typed next still go there (Tab still reaches the button).
    if (PulsanteAiuto())
        PulsanteAiuto()->setFocusPolicy(Qt::TabFocus);
    // Tab order: help, next, the log panel's buttons, the answer box last.
    QWidget *ordine[] = {PulsanteAiuto(), PulsanteAvanti(), CommandStampa(), CommandChiudi(), TestoInput()};
    for (size_t i = 0; i + 1 < std::size(ordine); ++i)
        if (ordine[i] && ordine[i + 1])
            setTabOrder(ordine[i], ordine[i + 1]);
}

void FinestraBarreDigitata::TestoInput_KeyUp(int KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode != 13 || inUscita())
        return;
    CasellaRisposta *box = TestoInput();
    if (box->bloccata())
        return;
    const QString testo = box->text();
    if (testo.trimmed().isEmpty())
        return;
    Conferma(CasellaRisposta::Valore(testo));
}

void FinestraBarreDigitata::PreparaNuovoEsercizio()
{
    CasellaRisposta *box = TestoInput();
    box->clear();
    box->impostaBloccata(false);
    box->setFocus();
}

void FinestraBarreDigitata::OccupaSlot(int slot)
{
    PosaCasellaSuSlot(slot, Label4(slot)->palette().color(QPalette::WindowText));
}

void FinestraBarreDigitata::AllineaRisposta(int slot) { TestoInput()->setGeometry(Label4(slot)->geometry()); }

void FinestraBarreDigitata::DopoRispostaGiusta()
{
    TestoInput()->impostaBloccata(true);
    if (PulsanteAvanti())
        PulsanteAvanti()->setFocus();
}
