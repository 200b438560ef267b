#include "exercises/blocks/finestra_blocchi_zf.h"

#include "controls/finestra_zf.h"
#include "controls/griglia_tocco.h"
#include "frame/stato.h"

#include <QLabel>

namespace {
// The digit colours: flats green, longs red, units blue (legacy colour numbers).
constexpr long ColoriCifre[] = {0x0000C000, 0x000000FF, 0x00FF0000};
} // namespace

FinestraBlocchiZF::FinestraBlocchiZF(const QString &nome, const VarianteBlocchi &variante, const DisegnoZF &disegno)
    : FinestraBlocchiMouse(nome, variante, disegno.mouse), m_z(disegno)
{
    for (int i = 0; i < m_z.Label4.size(); ++i) {
        const QRect &r = m_z.Label4[i];
        auto *l = colloca(new QLabel(QStringLiteral("9")), QStringLiteral("Label4"), i, r.x(), r.y(), r.width(),
                          r.height());
        StileEtichettaCifra(l, Carattere(QStringLiteral("Tahoma"), 36, true), ColoreDaBGR(ColoriCifre[i]),
                            Qt::white);
        l->hide();
        m_cifre.append(l);
    }
    ImpostaPresaTocco(std::make_unique<PresaZefirpad>(this, GrigliaBlocchi(),
                                                      [this](int tasto) { InterpretaSegnaleZF(tasto); }, m_z.foglio),
                      QStringLiteral("mnuStampaZF"));
}

FinestraBlocchiZF::~FinestraBlocchiZF() = default;

void FinestraBlocchiZF::DopoAttivazione()
{
    // The digits share one font size.
    if (m_cifre.size() > 2) {
        m_cifre[2]->setFont(m_cifre[1]->font());
        m_cifre[0]->setFont(m_cifre[1]->font());
    }
}

void FinestraBlocchiZF::InterpretaSegnaleZF(int MessaggioTastieraZF)
{
    for (const TastoZF &t : m_z.tasti) {
        if (t.tasto == MessaggioTastieraZF) {
            PremiSeCliccabile((this->*t.pulsante)());
            return;
        }
    }
}

void FinestraBlocchiZF::mostraCifre(bool si)
{
    for (int i = 0; i < m_cifre.size(); ++i)
        m_cifre[i]->setVisible(si && i >= m_z.primaCifraMostrata);
}

void FinestraBlocchiZF::PreparaNuovoEsercizio()
{
    mostraCifre(false);
    FinestraBlocchiMouse::PreparaNuovoEsercizio();
}

void FinestraBlocchiZF::DopoNuovoEsercizio()
{
    // The digits of the new total, hundreds first; a place above the total
    // holds no digit (the units always do).
    const int totale = modello().Totale();
    int peso = 1;
    for (int i = int(m_cifre.size()) - 1; i >= 0; --i, peso *= 10)
        m_cifre[i]->setText(totale >= peso || peso == 1 ? QString::number(totale / peso % 10) : QString());
}

void FinestraBlocchiZF::OffriProssimoPasso()
{
    if (modello().stadio() != ModelloBlocchi::Stadio::Risolto) {
        // An exchange on offer: its button is shown, without the focus.
        FinestraBlocchiMouse::OffriProssimoPasso();
        return;
    }
    mostraCifre(true);
    EsercizioRisolto(modello().Totale());
}
