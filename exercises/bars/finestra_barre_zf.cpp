/*
 * Connects the typed bar windows to the Zefirpad. The constructor installs a touch intake that
 * maps each touch through the bars-and-numbers grid to a key number and passes it to
 * InterpretaSegnaleZF. InterpretaSegnaleZF turns that key into typing, the bin, help or the next
 * addition. DisegnoZF is the shared layout the two Zefirpad windows start from, and PosaInput
 * makes the two counts' fonts the same size.
 */
#include "exercises/bars/finestra_barre_zf.h"

#include "controls/finestra_zf.h"
#include "controls/griglia_tocco.h"
#include "exercises/bars/formbarre10tastiera.h"

#include <QLabel>

FinestraBarreZF::FinestraBarreZF(const QString &nome, int numeroMassimo, const DisegnoBarre &disegno)
    : FinestraBarreDigitata(nome, numeroMassimo, disegno, OpzioniPer(Famiglia::Barre))
{
    // The window takes ownership of the intake. FormStampaFoglioNumeri is the window the key-sheet
    // item opens, and that item is registered under the name mnuStamopaZF as spelled.
    ImpostaPresaTocco(std::make_unique<PresaZefirpad>(this, GrigliaBarreNumeri(),
                                                      [this](int tasto) { InterpretaSegnaleZF(tasto); },
                                                      QStringLiteral("FormStampaFoglioNumeri")),
                      QStringLiteral("mnuStamopaZF"));
}

FinestraBarreZF::~FinestraBarreZF() = default;

FinestraBarre::DisegnoBarre FinestraBarreZF::DisegnoZF()
{
    // The typed window up to 10, with the answer box higher up and the ten
    // mark of the bars of 20.
    DisegnoBarre d = FormBarre10Tastiera::Disegno();
    d.TestoInput = QRect(7800, 4320, 1215, 855);
    d.Line1X = 6120;
    d.Line1Y1 = 120;
    d.Line1Y2 = 3600;
    return d;
}

void FinestraBarreZF::PosaInput()
{
    // Only the size is copied from EtichettaErrati: in pixels when it was set in pixels, otherwise
    // in points. EtichettaEsatti keeps its own family and weight.
    QFont f = EtichettaEsatti()->font();
    const QFont errati = EtichettaErrati()->font();
    if (errati.pixelSize() > 0)
        f.setPixelSize(errati.pixelSize());
    else
        f.setPointSizeF(errati.pointSizeF());
    EtichettaEsatti()->setFont(f);
}

void FinestraBarreZF::InterpretaSegnaleZF(int MessaggioTastieraZF)
{
    if (inUscita())
        return;
    CasellaRisposta *box = TestoInput();
    // Digits, the bin and confirm follow the box's own state: they act only while it is clickable
    // and not locked by a right answer.
    const bool scrivibile = Cliccabile(box) && !box->bloccata();
    const int tasto = MessaggioTastieraZF;
    // Each key gives the digit one lower, so key 1 writes 0 and key 10 writes 9.
    if (tasto >= 1 && tasto <= 10) {
        if (scrivibile)
            box->AggiungiCifra(tasto - 1);
    } else if (tasto == 13) {
        if (scrivibile)
            box->clear();
    } else if (tasto == 14) {
        if (Cliccabile(PulsanteAiuto()))
            PulsanteAiuto_Click();
    } else if (tasto == 15) {
        // Confirm goes through the same check as releasing Enter in the box.
        if (scrivibile)
            TestoInput_KeyUp(13, 0);
    } else if (tasto == 16) {
        if (Cliccabile(PulsanteAvanti()))
            PulsanteAvanti_Click();
    }
}
