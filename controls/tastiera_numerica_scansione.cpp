/*
 * Builds the fourteen-key numeric keypad on the shared scanning base, loads its design data, and
 * maps a chosen key to a window's step with Esegui. Three flags drive it: help shown, the freeze,
 * and key 13 enabled. impostaTastiVariabili copies them to the widgets and the scan logic, while
 * AttivaAvanti, DisattivaAvanti and SelezionaCestino change the highlight directly.
 */
#include "controls/tastiera_numerica_scansione.h"

#include "controls/tasto_scansione.h"

namespace {
QList<TastieraScansione::Faccia> facceNumeriche()
{
    QList<TastieraScansione::Faccia> f;
    // The digit faces come first, so a digit key's number equals its digit; the four image faces
    // then take 10 to 13, matching the enum.
    for (int i = 0; i <= 9; ++i)
        f.append({QString::number(i), QString()});
    f.append({QString(), QString::fromLatin1(ImmaginiTasti::Cestino)});
    f.append({QString(), QString::fromLatin1(ImmaginiTasti::Aiuto)});
    f.append({QString(), QString::fromLatin1(ImmaginiTasti::Conferma)});
    f.append({QString(), QString::fromLatin1(ImmaginiTasti::Avanti)});
    return f;
}
} // namespace

TastieraNumericaScansione::TastieraNumericaScansione(QWidget *parent, const DatiProgetto &dati)
    : TastieraScansione(facceNumeriche(), QStringLiteral("PulsanteNumero"), QSize(8370, 615), QPoint(2040, 1680),
                        parent)
{
    CaricaProprieta(dati);
}

void TastieraNumericaScansione::Esegui(int16_t QualeTasto, const Passi &passi)
{
    auto esegui = [](const std::function<void()> &passo) {
        if (passo)
            passo();
    };
    switch (QualeTasto) {
    case TastoCestino:
        esegui(passi.cestino);
        break;
    case TastoAiuto:
        esegui(passi.aiuto);
        break;
    case TastoConferma:
        esegui(passi.conferma);
        break;
    case TastoAvanti:
        esegui(passi.avanti);
        break;
    default:
        // The range check keeps a number with no case, such as 14 or −1, from reaching cifra; key
        // 7 runs cifra(7).
        if (QualeTasto >= 0 && QualeTasto <= 9 && passi.cifra)
            passi.cifra(QualeTasto);
        break;
    }
}

void TastieraNumericaScansione::setAiutoVisibile(bool Visibile)
{
    m_aiutoVisibile = Visibile;
    proprietaCambiata(QStringLiteral("AiutoVisibile"));
}

void TastieraNumericaScansione::setAvantiAttivo(bool Visibile)
{
    m_avantiAttivo = Visibile;
    proprietaCambiata(QStringLiteral("AvantiAttivo"));
}

void TastieraNumericaScansione::impostaTastiVariabili()
{
    TastoScansione *aiuto = m_tasti[TastoAiuto];
    aiuto->setVisible(m_aiutoVisibile);
    aiuto->setEnabled(m_aiutoVisibile);
    // Key 13 stays visible when disabled; only the help key is hidden.
    m_tasti[TastoAvanti]->setEnabled(m_avantiAbilitato);
    m_logica.ImpostaUtilizzabile(TastoAiuto, m_aiutoVisibile);
    m_logica.ImpostaUtilizzabile(TastoAvanti, m_avantiAbilitato);
    // This keypad's scan starts and wraps at key 0, and the freeze follows AvantiAttivo.
    m_logica.ImpostaPrimo(0);
    m_logica.ImpostaBloccata(m_avantiAttivo);
}

void TastieraNumericaScansione::AttivaAvanti()
{
    setAvantiAttivo(true);
    segnaTastiDipinti();
    m_avantiAbilitato = true;
    m_tasti[TastoAvanti]->setEnabled(true);
    // This must come before ImpostaPosizione: while key 13 is still unusable, the search from 13
    // wraps to key 0 and the highlight would land there.
    m_logica.ImpostaUtilizzabile(TastoAvanti, true);
    m_logica.ImpostaPosizione(TastoAvanti);
    aggiorna();
}

void TastieraNumericaScansione::DisattivaAvanti()
{
    m_avantiAbilitato = false;
    m_tasti[TastoAvanti]->setEnabled(false);
    // Made unusable before the freeze ends, so no later step stops on the disabled key.
    m_logica.ImpostaUtilizzabile(TastoAvanti, false);
    setAvantiAttivo(false);   // the layout pass puts the highlight on key 0
}

void TastieraNumericaScansione::SelezionaCestino()
{
    segnaTastiDipinti();
    // Nothing in this file makes key 10 unusable, so the highlight lands on it exactly.
    m_logica.ImpostaPosizione(TastoCestino);
    aggiorna();
}

void TastieraNumericaScansione::UserControl_InitProperties()
{
    setColoreSfondo(SfondoPredefinito);
    setColoreScansione(ScansionePredefinita);
    setAiutoVisibile(true);
    setScansioneAutomatica(false);
    setTempoScansione(TempoPredefinito);
    setAvantiAttivo(true);
}

void TastieraNumericaScansione::UserControl_ReadProperties(const DatiProgetto &PropBag)
{
    setColoreSfondo(PropBag.leggiDouble(QStringLiteral("ColoreSfondo"), SfondoPredefinito));
    setColoreScansione(PropBag.leggiDouble(QStringLiteral("ColoreScansione"), ScansionePredefinita));
    setAiutoVisibile(PropBag.leggiBool(QStringLiteral("AiutoVisibile"), true));
    setScansioneAutomatica(PropBag.leggiBool(QStringLiteral("ScansioneAutomatica"), false));
    setTempoScansione(PropBag.leggiIntero16(QStringLiteral("TempoScansione"), TempoPredefinito));
    // A missing key takes the default given with it, the same one passed when writing.
    setAvantiAttivo(PropBag.leggiBool(QStringLiteral("AvantiAttivo"), true));
}

void TastieraNumericaScansione::UserControl_WriteProperties(DatiProgetto &PropBag) const
{
    PropBag.WriteProperty(QStringLiteral("ColoreSfondo"), ColoreSfondo(), SfondoPredefinito);
    PropBag.WriteProperty(QStringLiteral("ColoreScansione"), ColoreScansione(), ScansionePredefinita);
    PropBag.WriteProperty(QStringLiteral("AiutoVisibile"), AiutoVisibile(), true);
    PropBag.WriteProperty(QStringLiteral("ScansioneAutomatica"), ScansioneAutomatica(), false);
    PropBag.WriteProperty(QStringLiteral("TempoScansione"), TempoScansione(), TempoPredefinito);
    PropBag.WriteProperty(QStringLiteral("AvantiAttivo"), AvantiAttivo(), true);
}
