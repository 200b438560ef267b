#include "controls/finestra_zf.h"

#include "controls/collegamento_zf.h"
#include "frame/finestra_esercizio.h"

#include <QMessageBox>

PresaZefirpad::PresaZefirpad(FinestraEsercizio *finestra, const GrigliaTocco &griglia,
                             std::function<void(int)> interpretaSegnale, const QString &foglio)
    : QObject(finestra), m_finestra(finestra), m_griglia(griglia),
      m_interpretaSegnale(std::move(interpretaSegnale)), m_foglio(foglio)
{
}

PresaZefirpad::~PresaZefirpad() = default;

// Placeholder until the link lands: no link, touches come only from tests.
void PresaZefirpad::Apri() {}
void PresaZefirpad::RichiediTocco() {}
void PresaZefirpad::Chiudi() {}
void PresaZefirpad::MenuFoglio_Click() {}
void PresaZefirpad::mostraTastieraCollegata() {}

bool PresaZefirpad::TastieraCollegata() const { return false; }

void PresaZefirpad::DecodificaSegnali(int CoorX, int CoorY)
{
    if (m_interpretaSegnale)
        m_interpretaSegnale(m_griglia.Tasto(CoorX, CoorY));
}
