#include "controls/finestra_zf.h"

#include "controls/collegamento_zf.h"
#include "frame/finestra_esercizio.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "platform/gestore_finestre.h"
#include "platform/msgbox.h"

#include <QMessageBox>

PresaZefirpad::PresaZefirpad(FinestraEsercizio *finestra, const GrigliaTocco &griglia,
                             std::function<void(int)> interpretaSegnale, const QString &foglio)
    : m_finestra(finestra), m_griglia(griglia),
      m_interpretaSegnale(std::move(interpretaSegnale)), m_foglio(foglio),
      m_collegamento(new CollegamentoZF(this))
{
    connect(m_collegamento, &CollegamentoZF::TastieraAccesa, this, &PresaZefirpad::mostraTastieraCollegata);
    connect(m_collegamento, &CollegamentoZF::Tocco, this, &PresaZefirpad::DecodificaSegnali);
}

PresaZefirpad::~PresaZefirpad() = default;

void PresaZefirpad::Apri() { m_collegamento->Apri(); }

void PresaZefirpad::RichiediTocco() { m_collegamento->RichiediTocco(); }

void PresaZefirpad::Chiudi() { m_collegamento->Chiudi(); }

bool PresaZefirpad::TastieraCollegata() const { return m_collegamento->TastieraCollegata(); }

void PresaZefirpad::DecodificaSegnali(int CoorX, int CoorY)
{
    if (m_interpretaSegnale)
        m_interpretaSegnale(m_griglia.Tasto(CoorX, CoorY));
}

void PresaZefirpad::mostraTastieraCollegata()
{
    // One box at a time: a further "OK" that turns touch on again while the
    // box is still open shows nothing more. The box does not wait, so the
    // touches that follow act at once.
    if (m_avviso || !m_finestra || m_finestra->scaricata())
        return;
    m_avviso = MsgBoxNonBloccante(m_finestra, MessaggioTastieraCollegata, QMessageBox::Ok,
                                  QMessageBox::Information, TitoloProgramma());
}

void PresaZefirpad::MenuFoglio_Click()
{
    QPointer<FinestraEsercizio> finestra(m_finestra);
    const auto risposta = MsgBox(m_finestra, DomandaFoglioTastiera, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Information, TitoloProgramma());
    // Touches went on while the question was open: the window may be gone.
    if (risposta != QMessageBox::Yes || !finestra || finestra->scaricata())
        return;
    Form *foglio = FinestraRegistrata(m_foglio) ? CreaFinestra(m_foglio) : nullptr;
    if (!foglio) {
        MsgBox(finestra, MessaggioFoglioNonDisponibile(), QMessageBox::Ok, QMessageBox::Information,
               TitoloProgramma());
        return;
    }
    // The sheet comes over the exercise window, which stays loaded with its
    // link open; when the sheet unloads itself the exercise window is active
    // again and runs its activation.
    GestoreFinestre::istanza().mostra(foglio);
}
