#include "frame/stato.h"

#include "frame/lingua.h"
#include "platform/msgbox.h"
#include "platform/traduzioni_qt.h"

#include <limits>

bool SuoniAttivi = true;
bool CursoreSistema = false;
int16_t ModalitaInput = InputMouse;
int16_t DurataPassoScansione = 4;

int16_t NumeroEsatti = 0;
int16_t NumeroErrati = 0;
int32_t NumeroDaTrovare = 0;
int32_t NumeroMassimo = 0;
QString TitoloEsercizio;
int16_t TipoEsercizio = 0;
int16_t Totale = 0;
int16_t Addendo1 = 0;
int16_t Addendo2 = 0;

QString TestoErrati, TestoEsatti, Spazio, MessaggioTastieraCollegata, TitoloStampaBarre, Trattino,
    TitoloBarre10, TitoloBarre20, TitoloStampaHLU, TitoloSenzaCambio, TitoloUnCambio, TitoloDueCambi,
    TitoloConESenzaCambio, TitoloStampaLU, TitoloSoloUnita, TitoloConCambio, TitoloSoloDecine,
    TitoloSoloCentinaia, TitoloCambioUnita, TitoloCambioDecine, SegnoPiu, SegnoUguale, FormatoNumero,
    DomandaFoglioTastiera, IstruzioneBarraRossa, IstruzioneBarraGialla, IstruzioneBarraVerde;

void InizializzaImpostazioni()
{
    SuoniAttivi = true;
    CursoreSistema = false;
    ModalitaInput = InputMouse;
    DurataPassoScansione = 4;
}

void CaricaTestiCondivisi()
{
    TestoErrati = MLSGetString(QStringLiteral("0002"));
    TestoEsatti = MLSGetString(QStringLiteral("0003"));
    Spazio = QStringLiteral(" ");
    MessaggioTastieraCollegata = MLSGetString(QStringLiteral("0004"));
    TitoloStampaBarre = MLSGetString(QStringLiteral("0005"));
    Trattino = QStringLiteral(" - ");
    TitoloBarre10 = MLSGetString(QStringLiteral("0006"));
    TitoloBarre20 = MLSGetString(QStringLiteral("0007"));
    TitoloStampaHLU = MLSGetString(QStringLiteral("0008"));
    TitoloSenzaCambio = MLSGetString(QStringLiteral("0009"));
    TitoloUnCambio = MLSGetString(QStringLiteral("0010"));
    TitoloDueCambi = MLSGetString(QStringLiteral("0011"));
    TitoloConESenzaCambio = MLSGetString(QStringLiteral("0012"));
    TitoloStampaLU = MLSGetString(QStringLiteral("0013"));
    TitoloSoloUnita = MLSGetString(QStringLiteral("0014"));
    TitoloConCambio = MLSGetString(QStringLiteral("0015"));
    TitoloSoloDecine = MLSGetString(QStringLiteral("0016"));
    TitoloSoloCentinaia = MLSGetString(QStringLiteral("0017"));
    TitoloCambioUnita = MLSGetString(QStringLiteral("0018"));
    TitoloCambioDecine = MLSGetString(QStringLiteral("0019"));
    SegnoPiu = QStringLiteral(" + ");
    SegnoUguale = QStringLiteral(" = ");
    FormatoNumero = QStringLiteral("# ##0");
    DomandaFoglioTastiera = MLSGetString(QStringLiteral("0020"));
    IstruzioneBarraRossa = MLSGetString(QStringLiteral("0021"));
    IstruzioneBarraGialla = MLSGetString(QStringLiteral("0022"));
    IstruzioneBarraVerde = MLSGetString(QStringLiteral("0023"));
    // The program's questions answer in its own language (read when asked,
    // so a change of language holds at once).
    ImpostaDidascaliePulsanti([](QMessageBox::StandardButton pulsante) {
        if (pulsante == QMessageBox::Yes)
            return TestoMessaggio(QStringLiteral("PulsanteSi"), QStringLiteral("&Sì"));
        if (pulsante == QMessageBox::No)
            return TestoMessaggio(QStringLiteral("PulsanteNo"), QStringLiteral("&No"));
        return QString();
    });
}

QString MessaggioFoglioNonDisponibile()
{
    return TestoMessaggio(QStringLiteral("FoglioNonDisponibile"),
                          QStringLiteral("Il foglio dei tasti non è ancora disponibile."));
}

void AzzeraStatoCondiviso()
{
    InizializzaImpostazioni();
    LinguaCorrente.clear();
    ImpostaLinguaQt(QString());
    ImpostaDidascaliePulsanti({});
    NumeroEsatti = NumeroErrati = 0;
    NumeroDaTrovare = NumeroMassimo = 0;
    TitoloEsercizio.clear();
    TipoEsercizio = Totale = Addendo1 = Addendo2 = 0;
    for (QString *t : {&TestoErrati, &TestoEsatti, &Spazio, &MessaggioTastieraCollegata, &TitoloStampaBarre,
                       &Trattino, &TitoloBarre10, &TitoloBarre20, &TitoloStampaHLU, &TitoloSenzaCambio,
                       &TitoloUnCambio, &TitoloDueCambi, &TitoloConESenzaCambio, &TitoloStampaLU,
                       &TitoloSoloUnita, &TitoloConCambio, &TitoloSoloDecine, &TitoloSoloCentinaia,
                       &TitoloCambioUnita, &TitoloCambioDecine, &SegnoPiu, &SegnoUguale, &FormatoNumero,
                       &DomandaFoglioTastiera, &IstruzioneBarraRossa, &IstruzioneBarraGialla,
                       &IstruzioneBarraVerde})
        t->clear();
}

void IncrementaConteggio(int16_t &conteggio)
{
    if (conteggio < std::numeric_limits<int16_t>::max())
        ++conteggio;
}
