/*
 * Reads the printable page of the printer in use and runs the print dialog for a captured window.
 * FoglioStampa selects the printer in use through the MotoreStampa singleton, falling back to the
 * system's default printer when that fails. It then applies a forced orientation and reads the
 * sheet size. Its result is recorded in UltimoFoglioFallito, which StampaFCPB reads to stop at
 * once after a failure. StampaFCPB keeps at most one dialog alive through the static pointer
 * behind Aperto(). It captures the object, blocks in a local event loop until the dialog unloads
 * or is destroyed, then deletes the dialog and empties the engine's Immagine.
 */
#include "printing/stampa_foglio.h"

#include "printing/cattura_finestra.h"
#include "printing/frmavviastampa.h"
#include "printing/motore_stampa.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {
// Two of these go between a message and its error description, leaving a blank line between them.
const QString A_CAPO = QStringLiteral("\r\n");

// A QPointer becomes null by itself when the dialog is deleted, so after any delete Aperto() reads
// as "no dialog open" even where it is not reset.
QPointer<frmAvviaStampa> &Aperto()
{
    static QPointer<frmAvviaStampa> d;
    return d;
}

void Centra(QWidget *w)
{
    // Uses the window's own screen, else the primary one; with no screen at all the window stays
    // where it is.
    QScreen *s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    // The frame geometry includes the window's decorations, so the whole window is centred and not
    // only its client area.
    QRect r = w->frameGeometry();
    r.moveCenter(s->availableGeometry().center());
    w->move(r.topLeft());
}
} // namespace

frmAvviaStampa *DialogoStampaAperto() { return Aperto(); }

bool FoglioStampa(int &Larghezza, int &Altezza, int Orientamento)
{
    MotoreStampa &m = MotoreStampa::istanza();
    Larghezza = Altezza = -1;
    // Set before any step, so every early return leaves it true; only the successful end clears
    // it.
    m.UltimoFoglioFallito = true;
    QString nome = m.NomeStampante;
    if (!m.SelezionaStampante(nome)) {
        // The printer in use has gone: the default printer takes its place
        // (the name in use is never emptied).
        const QString predefinita = SistemaStampaCorrente().predefinita();
        // There is no fallback when no printer was in use, when there is no default, or when the
        // default is the printer that just failed. Example: in-use "A" is gone and the default is
        // "B", so B is tried and, if it is selected, becomes NomeStampante.
        if (m.NomeStampante.isEmpty() || predefinita.isEmpty() || predefinita == m.NomeStampante)
            return false;
        nome = predefinita;
        if (!m.SelezionaStampante(nome))
            return false;
    }
    m.NomeStampante = nome;
    // This check comes after the printer is selected and its name stored, so a bad orientation
    // still leaves the new printer in use.
    if (Orientamento != 0 && Orientamento != 1 && Orientamento != 2) {
        MessaggioStampa(nullptr, TestoStampa("OrientamentoErrato", QStringLiteral("Orientamento errato")),
                        TestoStampa("Titolo.Documento", QStringLiteral(" Errore nella stampa del documento.")));
        return false;
    }
    // Orientation 0 leaves the kept orientation as it was.
    if (Orientamento == 1 || Orientamento == 2) {
        m.ImpostazioniStampante.orientamento = Orientamento;
        m.ApplicaImpostazioni();
    }
    int o = 0, l = 0, a = 0;
    if (!m.LeggiDimensioniFoglio(l, a, o)) {
        MessaggioFoglioIlleggibile(nullptr);
        return false;
    }
    Larghezza = l;
    Altezza = a;
    m.UltimoFoglioFallito = false;
    return true;
}

bool StampaFCPB(QWidget *Oggetto, int X, int Y, int W, int H, int Orientamento, const QString &Titolo)
{
    if (Aperto())
        return false;
    MotoreStampa &m = MotoreStampa::istanza();
    // FoglioStampa has said already that no printer can be used.
    if (m.UltimoFoglioFallito && W == -1 && H == -1)
        return false;
    if (m.NomeStampante.isEmpty()) {
        QString nome;
        // With no printer named yet, the engine picks one and its name is kept.
        if (!m.SelezionaStampante(nome))
            return false;
        m.NomeStampante = nome;
    }

    QString testo;
    int codice = 0;
    // Guards the object, which may be destroyed while the dialog loads, before it is captured.
    QPointer<QWidget> oggetto(Oggetto);
    if (!Oggetto) {
        testo = TestoStampa("OggettoErrato", QStringLiteral("L' oggetto da stampare\\ne' di tipo errato."));
        // Each error code is turned into text by DescrizioneErrore and appended to the message.
        codice = 445;
    } else if (W <= 0 || H <= 0) {
        testo = TestoStampa("ParametriErrati", QStringLiteral("Parametri errati.\\n\\nLa larghezza e l' altezza di "
                                                              "stampa\\nrichieste devono essere > 0."));
        codice = 5;
    }

    QPointer<frmAvviaStampa> d;
    if (codice == 0) {
        d = new frmAvviaStampa(Oggetto->window());
        // The dialog is registered before it loads, so a call made meanwhile finds it open and
        // returns false.
        Aperto() = d;
        d->carica();
        d->OggettoDaStampare = Oggetto;
        d->CeOggetto = true;
        d->scriviCasella(d->txtPrX, X);
        d->scriviCasella(d->txtPrY, Y);
        // The width and height boxes always start at 400 × 280, whatever W and H are; only their
        // ratio is kept, in Proporzione.
        d->txtPrW->setText(QStringLiteral("400"));
        d->txtPrH->setText(QStringLiteral("280"));
        d->Proporzione = float(W) / float(H);
        // The picture is made for the kept ratio, at least as large as an A3
        // sheet, so a print up to that size comes out at full resolution.
        const double scala = std::max(1.0, 420.0 / std::max(W, H));
        if (!oggetto || !CatturaOggetto(oggetto, QSizeF(W * scala, H * scala))) {
            testo = TestoStampa("CatturaFallita", QStringLiteral("Si e' verificata una condizione\\ninaspettata "
                                                                 "elaborando l' immagine."));
            codice = 482;
        }
    }
    if (codice != 0) {
        MessaggioStampa(Oggetto ? Oggetto->window() : nullptr,
                        testo + A_CAPO + A_CAPO + DescrizioneErrore(codice),
                        TestoStampa("Titolo.Documento", QStringLiteral(" Errore nella stampa del documento.")));
        // Deleting the dialog also empties Aperto(), since it is a QPointer.
        if (d) {
            d->chiudi();
            delete d;
        }
        m.Immagine = QImage();
        return false;
    }
    d->NomeDocumento = Titolo.isEmpty() ? Oggetto->window()->objectName() : Titolo;
    d->OrientamentoRichiesto = Orientamento;

    // Pending events may close the dialog, hence the checks of d and chiusa() that follow.
    QCoreApplication::processEvents();
    if (d && !d->chiusa()) {
        QEventLoop ciclo;
        // The loop ends when the dialog unloads or is deleted; that is what makes this call wait
        // until the dialog has closed.
        QObject::connect(d, &Form::scaricamento, &ciclo, &QEventLoop::quit);
        QObject::connect(d, &QObject::destroyed, &ciclo, &QEventLoop::quit);
        d->setWindowModality(Qt::ApplicationModal);
        Centra(d);
        d->show();
        d->raise();
        d->activateWindow();
        d->Form_Activate();
        // Tests act on the dialog from inside its loop.
        QTimer::singleShot(0, d, [d] {
            if (d && !d->chiusa())
                OsservaDialogoProva(*d);
        });
        // Form_Activate may already have closed the dialog, in which case the loop is not entered.
        if (d && !d->chiusa())
            ciclo.exec();
    }
    if (d) {
        d->chiudi();
        delete d;
    }
    m.Immagine = QImage();
    Aperto() = nullptr;
    // True also when the user closed the dialog without printing.
    return true;
}
