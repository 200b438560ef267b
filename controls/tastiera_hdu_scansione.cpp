/*
 * Builds the six-key place-value keypad on the shared scanning base, from faces listed in key
 * order, and loads its design data. The two visibility setters record a flag and report the change
 * by name. impostaTastiVariabili then copies the flags to the "k" and "h" widgets and to the scan
 * logic, marking hidden keys unusable and moving the wrap point to PrimoPulsante.
 */
#include "controls/tastiera_hdu_scansione.h"

#include "controls/tasto_scansione.h"

namespace {
QList<TastieraScansione::Faccia> facceHDU()
{
    // The list index is the key number, so this order must match TastoK .. TastoConferma; the bin
    // and the tick have only an image.
    return {
        {QStringLiteral("k"), QString()},
        {QStringLiteral("h"), QString()},
        {QStringLiteral("da"), QString()},
        {QStringLiteral("u"), QString()},
        {QString(), QString::fromLatin1(ImmaginiTasti::Cestino)},
        {QString(), QString::fromLatin1(ImmaginiTasti::Conferma)},
    };
}
} // namespace

TastieraHDUScansione::TastieraHDUScansione(QWidget *parent, const DatiProgetto &dati)
    : TastieraScansione(facceHDU(), QStringLiteral("Pulsante"), QSize(3660, 615), QPoint(2400, 3720), parent)
{
    // The keys start in the designed light grey.
    segnaTastiDipinti();
    CaricaProprieta(dati);
}

int16_t TastieraHDUScansione::PrimoPulsante() const
{
    if (m_kVisibile)
        return TastoK;
    if (m_hVisibile)
        return TastoH;
    return TastoDa;
}

void TastieraHDUScansione::setKVisibile(bool Visibile)
{
    m_kVisibile = Visibile;
    proprietaCambiata(QStringLiteral("KVisibile"));
}

void TastieraHDUScansione::setHVisibile(bool Visibile)
{
    m_hVisibile = Visibile;
    proprietaCambiata(QStringLiteral("HVisibile"));
}

void TastieraHDUScansione::setProssimo(int16_t posizione)
{
    // ImpostaPosizione clamps the position and skips hidden keys. With "k" hidden the first key is
    // 1, so 0 becomes 1 and 9 becomes 5.
    m_logica.ImpostaPosizione(posizione);
    aggiorna();
}

void TastieraHDUScansione::impostaTastiVariabili()
{
    m_tasti[TastoK]->setVisible(m_kVisibile);
    m_tasti[TastoK]->setEnabled(m_kVisibile);
    m_tasti[TastoH]->setVisible(m_hVisibile);
    m_tasti[TastoH]->setEnabled(m_hVisibile);
    m_logica.ImpostaUtilizzabile(TastoK, m_kVisibile);
    m_logica.ImpostaUtilizzabile(TastoH, m_hVisibile);
    // Set after the usable flags. With both "k" and "h" hidden, the scan runs 2 to 5 and wraps
    // back to 2.
    m_logica.ImpostaPrimo(PrimoPulsante());
    // The freeze is cleared at every call, since this keypad has none.
    m_logica.ImpostaBloccata(false);
}

void TastieraHDUScansione::UserControl_InitProperties()
{
    setColoreSfondo(SfondoPredefinito);
    setColoreScansione(ScansionePredefinita);
    setKVisibile(true);
    setHVisibile(true);
    setScansioneAutomatica(false);
    setTempoScansione(TempoPredefinito);
}

void TastieraHDUScansione::UserControl_ReadProperties(const DatiProgetto &PropBag)
{
    setColoreSfondo(PropBag.leggiDouble(QStringLiteral("ColoreSfondo"), SfondoPredefinito));
    setColoreScansione(PropBag.leggiDouble(QStringLiteral("ColoreScansione"), ScansionePredefinita));
    setKVisibile(PropBag.leggiBool(QStringLiteral("KVisibile"), true));
    setHVisibile(PropBag.leggiBool(QStringLiteral("HVisibile"), true));
    setScansioneAutomatica(PropBag.leggiBool(QStringLiteral("ScansioneAutomatica"), false));
    setTempoScansione(PropBag.leggiIntero16(QStringLiteral("TempoScansione"), TempoPredefinito));
}

void TastieraHDUScansione::UserControl_WriteProperties(DatiProgetto &PropBag) const
{
    // Each default here matches the one used when reading.
    PropBag.WriteProperty(QStringLiteral("ColoreSfondo"), ColoreSfondo(), SfondoPredefinito);
    PropBag.WriteProperty(QStringLiteral("ColoreScansione"), ColoreScansione(), ScansionePredefinita);
    PropBag.WriteProperty(QStringLiteral("KVisibile"), KVisibile(), true);
    PropBag.WriteProperty(QStringLiteral("HVisibile"), HVisibile(), true);
    PropBag.WriteProperty(QStringLiteral("ScansioneAutomatica"), ScansioneAutomatica(), false);
    PropBag.WriteProperty(QStringLiteral("TempoScansione"), TempoScansione(), TempoPredefinito);
}
