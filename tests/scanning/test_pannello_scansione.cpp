// The log panel of every scanning window after the teacher's mouse: a click
// on "Stampa" prints and a click in the log text selects, and each takes the
// focus; the pupil's switches still close the panel, once however long they
// are held, and never print.
#include "tests/scanning/pilota_scansione.h"

#include "exercises/abacus/formabacoscansione.h"
#include "frame/casuale.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "platform/gestore_finestre.h"
#include "tests/support/messaggi_prova.h"
#include "tests/support/stampante_prova.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <functional>

namespace {

// The teacher's click on a control of the panel, from the window system.
void ClicDellInsegnante(FinestraEsercizio *f, QWidget *controllo)
{
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, controllo->mapTo(f, controllo->rect().center()));
}

// Opens the panel, clicks a control of it with the mouse, then presses each
// switch in each way: the panel closes on every press and nothing is
// printed (with no printer, a print is a message). dopo: what the window
// shows once the panel closed.
void InterruttoriDopoIlMouse(FinestraEsercizio *f, PilotaScansione &pilota, MessaggiDiProva &messaggi,
                             const std::function<void()> &dopo)
{
    using Pressione = PilotaScansione::Pressione;
    for (QWidget *cliccato : {static_cast<QWidget *>(f->CommandStampa()), static_cast<QWidget *>(f->TestoStampa())}) {
        for (Qt::Key tasto : {Qt::Key_Space, Qt::Key_Return}) {
            for (Pressione come : {Pressione::Tocco, Pressione::TenutoRipetuto, Pressione::TenutoX11}) {
                SCOPED_TRACE(cliccato->objectName().toStdString() + (tasto == Qt::Key_Space ? " Space " : " Enter ") +
                             std::to_string(int(come)));
                f->mnuStampa()->trigger();
                ASSERT_TRUE(f->pannelloStampaAperto());
                ClicDellInsegnante(f, cliccato);
                ASSERT_TRUE(cliccato->hasFocus());
                EXPECT_EQ(messaggi.size(), cliccato == f->CommandStampa() ? 1 : 0) << "the mouse prints";
                messaggi.clear();
                pilota.premi(tasto, come);
                EXPECT_FALSE(f->pannelloStampaAperto());
                EXPECT_TRUE(messaggi.isEmpty()) << messaggi.testi().join('|').toStdString();
                EXPECT_NE(pilota.attiva(), nullptr) << "the keypad runs again";
                dopo();
            }
        }
    }
}

} // namespace

// Closing the panel starts a new addition: one per press.
TEST_P(FinestreScansione, DopoIlMouseSulPannelloGliInterruttoriLoChiudonoSenzaStampare)
{
    const StampantePredefinitaDiProva nessuna;
    MessaggiDiProva messaggi;
    ASSERT_TRUE(apri());
    int addizioni = esercizio->addizioni();
    InterruttoriDopoIlMouse(finestra, *pilota, messaggi, [&] {
        EXPECT_EQ(esercizio->addizioni(), ++addizioni);
        addizioni = esercizio->addizioni();
    });
}

// The abacus window: closing the panel starts its keypad again on the same
// addition.
class AbacoPannello : public FinestreDiProva, public testing::WithParamInterface<int16_t> {};

TEST_P(AbacoPannello, DopoIlMouseSulPannelloGliInterruttoriLoChiudonoSenzaStampare)
{
    const StampantePredefinitaDiProva nessuna;
    MessaggiDiProva messaggi;
    ModalitaInput = GetParam();
    TipoEsercizio = 2;
    TitoloEsercizio = QStringLiteral("Abaco");
    InizializzaCasuale(7);
    auto *f = qobject_cast<FormAbacoScansione *>(CreaFinestra(QStringLiteral("FormAbacoScansione")));
    ASSERT_TRUE(f);
    GestoreFinestre::istanza().mostra(f);
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f, 2000));
    PilotaScansione pilota(f, GetParam() == InputScansioneAutomatica);
    const QString operazione = f->EtOperazione()->text();
    InterruttoriDopoIlMouse(f, pilota, messaggi, [&] { EXPECT_EQ(f->EtOperazione()->text(), operazione); });
}

INSTANTIATE_TEST_SUITE_P(Abaco, AbacoPannello, testing::Values(InputScansioneManuale, InputScansioneAutomatica),
                         [](const testing::TestParamInfo<int16_t> &info) {
                             return std::string(info.param == InputScansioneManuale ? "Manuale" : "Automatica");
                         });
