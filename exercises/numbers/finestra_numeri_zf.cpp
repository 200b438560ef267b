/*
 * Builds the Zefirpad number windows around a digits-only answer box. Touches from the device
 * grid, and the release of key code 13 in the box, all arrive as key numbers at
 * InterpretaSegnaleZF. It acts on digits, bin and confirm only while aperta holds, and on the next
 * key only while avanti can be clicked. Confirm hands the box's digits to the base-class check. A
 * right answer locks the box and writes the formatted number into it; SvuotaCasella unlocks and
 * empties it for the next addition.
 */
#include "exercises/numbers/finestra_numeri_zf.h"

#include "controls/finestra_zf.h"
#include "controls/griglia_tocco.h"
#include "frame/casella_cifre.h"

#include <QPushButton>

FinestraNumeriZF::FinestraNumeriZF(const QString &nome, TipoNumeri tipo, const QRect &r)
    : FinestraNumeri(nome, tipo, DisegnoNumeri(), OpzioniPer(Famiglia::Numeri))
{
    m_testoInput = colloca(new CasellaCifre, QStringLiteral("TestoInput"), r.x(), r.y(), r.width(), r.height());
    m_testoInput->setAlignment(Qt::AlignCenter);
    m_testoInput->setFont(Carattere(QStringLiteral("Tahoma"), 36));
    // The box takes three digits here, until ImpostaLunghezzaCasella sets the level's length.
    m_testoInput->impostaLunghezzaMassima(3);
    // Releasing key code 13 in the box becomes signal 15, the confirm, so typing and touching
    // share one path.
    connect(m_testoInput, &CasellaCifre::KeyUp, this, [this](int KeyCode, int) {
        if (KeyCode == 13)
            InterpretaSegnaleZF(15);
    });
    if (PulsanteAvanti())
        setTabOrder(m_testoInput, PulsanteAvanti());

    // The touch link turns each touch on the bar-and-number grid into a key number and ties the
    // key-sheet menu item to FormStampaFoglioNumeri2.
    ImpostaPresaTocco(std::make_unique<PresaZefirpad>(this, GrigliaBarreNumeri(),
                                                      [this](int tasto) { InterpretaSegnaleZF(tasto); },
                                                      QStringLiteral("FormStampaFoglioNumeri2")),
                      QStringLiteral("mnuStampaZF"));
}

FinestraNumeriZF::~FinestraNumeriZF() = default;

void FinestraNumeriZF::SvuotaCasella()
{
    // Unlocking first undoes the lock set by a right answer, so the new addition can be typed.
    m_testoInput->impostaBloccata(false);
    m_testoInput->clear();
}

void FinestraNumeriZF::ImpostaLunghezzaCasella(int16_t lunghezza) { m_testoInput->impostaLunghezzaMassima(lunghezza); }

void FinestraNumeriZF::DopoNuovoEsercizio() { m_testoInput->setFocus(Qt::OtherFocusReason); }

bool FinestraNumeriZF::aperta() const
{
    // Without an avanti button this is always false, so digits, bin and confirm never act.
    return PulsanteAvanti() && !PulsanteAvanti()->isEnabled() && Cliccabile(m_testoInput);
}

void FinestraNumeriZF::InterpretaSegnaleZF(int MessaggioTastieraZF)
{
    if (inUscita())
        return;
    const int tasto = MessaggioTastieraZF;
    if (tasto >= 1 && tasto <= 10) {
        // Key 1 gives digit 0 and key 10 gives digit 9.
        if (aperta())
            m_testoInput->AggiungiCifra(tasto - 1);
    } else if (tasto == 13) {
        if (aperta())
            m_testoInput->clear();
    } else if (tasto == 15) {
        if (aperta())
            Conferma();
    } else if (tasto == 16) {
        // The next key is tested on avanti itself, not on aperta, so it acts only once avanti is
        // enabled and clickable.
        if (Cliccabile(PulsanteAvanti()))
            PulsanteAvanti_Click();
    }
}

void FinestraNumeriZF::Conferma()
{
    const QString cifre = CasellaCifre::SoloCifre(m_testoInput->text());
    // A box with no digits leaves the addition as it is.
    if (cifre.isEmpty())
        return;
    // The digit string is turned into a number for FinestraNumeri's check.
    FinestraNumeri::Conferma(cifre.toLongLong());
}

void FinestraNumeriZF::PrimaDellaRispostaGiusta(long long valore)
{
    // Shown whole, blanks and all, also where longer than the digits the box
    // takes: past its length limit and its digit filter.
    m_testoInput->impostaBloccata(true);
    m_testoInput->impostaLunghezzaMassima(0);
    const QValidator *filtro = m_testoInput->validator();
    // The validator is removed only while the formatted text is set, and is put back at once.
    m_testoInput->setValidator(nullptr);
    m_testoInput->setText(ModelloNumeri::RispostaZefirpad(valore));
    m_testoInput->setValidator(filtro);
}

void FinestraNumeriZF::DopoRispostaGiusta()
{
    if (PulsanteAvanti())
        PulsanteAvanti()->setFocus(Qt::OtherFocusReason);
}
