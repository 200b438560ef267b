/*
 * Start-up runs in a fixed order: a second instance only shows an error message and returns false;
 * otherwise settings, the random seed and the shared texts are set up before the splash window is
 * created and shown.
 */
#include "frame/avvio.h"

#include "frame/casuale.h"
#include "frame/lingua.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"
#include "platform/istanza_unica.h"
#include "platform/msgbox.h"

bool Main(IstanzaUnica &istanza)
{
    if (!istanza.prima()) {
        QString testo = MLSGetString(QStringLiteral("0001"));
        // Without a text for key "0001", a built-in message is shown instead.
        if (testo.isEmpty())
            testo = QStringLiteral("Contarello è già in funzione.");
        AggiornaLinguaQt();
        MsgBox(nullptr, testo, QMessageBox::Ok, QMessageBox::Critical, QStringLiteral("Error"));
        return false;
    }
    InizializzaImpostazioni();
    InizializzaCasuale();
    SuoniAttivi = true;
    CaricaTestiCondivisi();
    // The language has been read with the first text: Qt's dialogs speak it too.
    AggiornaLinguaQt();
    // The splash window is shown only when CreaFinestra returns one; start-up still reports
    // success otherwise.
    if (Form *avvio = CreaFinestra(QStringLiteral("FormAvvio")))
        GestoreFinestre::istanza().mostra(avvio);
    return true;
}
