// Pictures of the block windows for a person to look at: every stage of one
// exercise of FormLU and of FormHLU at 1024 x 768 and 1920 x 1080, and one
// exchange animation frame by frame. Runs only when CONTARELLO_SCHERMATE names
// a folder to write the PNG files to.
#include "exercises/blocks/casella_totale.h"
#include "exercises/blocks/formhlu.h"
#include "exercises/blocks/formlu.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/attendi.h"
#include "platform/filmato.h"
#include "platform/gestore_finestre.h"
#include "tests/support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Fixture for the picture run. SetUp fills cartellaUscita, and Esercizio sets duranteAttesa so
// that the wait hook can step animations while the exercise runs.
class Schermate : public StatoPulito {
protected:
    void SetUp() override
    {
        cartellaUscita = qEnvironmentVariable("CONTARELLO_SCHERMATE");
        // GTEST_SKIP returns from SetUp before StatoPulito::SetUp runs, so TearDown checks the
        // same empty folder name and does nothing in that case.
        if (cartellaUscita.isEmpty())
            GTEST_SKIP() << "set CONTARELLO_SCHERMATE to a folder to take the pictures";
        QDir().mkpath(cartellaUscita);
        StatoPulito::SetUp();
        // The Italian texts, from the language file that lies next to the tests.
        QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Italiano.lng"),
                    cartella() + QStringLiteral("/Italiano.lng"));
        LinguaCorrente = QStringLiteral("Italiano");
        CaricaTestiCondivisi();
        GestoreFinestre::istanza().impostaMassimizza(false);
        ImpostaRegistroSuoni([](const QString &) {});
        // Every wait of the program comes here. It does nothing until Esercizio sets
        // duranteAttesa, so the waits in the first three stages pass at once.
        ImpostaAttesaProva([this](double s) {
            if (duranteAttesa)
                duranteAttesa(s);
        });
    }
    void TearDown() override
    {
        if (cartellaUscita.isEmpty())
            return;
        // The test hooks are cleared and the windows unloaded before the base teardown restores
        // the shared state.
        ImpostaAttesaProva({});
        ImpostaRegistroSuoni({});
        ScaricaFinestreDiProva();
        StatoPulito::TearDown();
    }

    void Salva(QWidget *w, const QString &nome)
    {
        // Pending events, such as the resize and repaints, are handled first, so the grab shows
        // the window as it now stands.
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->grab().save(cartellaUscita + QLatin1Char('/') + nome + QStringLiteral(".png")));
    }

    // One click per unit of each digit. For n = 247 that is two hundreds clicks, four tens clicks
    // and seven units clicks. From 1000 up, n / 100 exceeds 9; for example, 1234 gives twelve
    // hundreds clicks.
    static void Costruisci(FinestraBlocchiMouse *f, int n)
    {
        for (int i = 0; i < n / 100; ++i)
            f->PulsanteH_Click();
        for (int i = 0; i < n / 10 % 10; ++i)
            f->PulsanteDa_Click();
        for (int i = 0; i < n % 10; ++i)
            f->PulsanteU_Click();
    }

    void Esercizio(const QString &nome, int tipo, QSize dimensione)
    {
        TipoEsercizio = int16_t(tipo);
        // Being a QPointer, f reads as null if the window is destroyed, so ASSERT_TRUE also
        // catches a failed creation.
        QPointer<FinestraBlocchiMouse> f = qobject_cast<FinestraBlocchiMouse *>(CreaFinestra(nome));
        ASSERT_TRUE(f);
        GestoreFinestre::istanza().mostra(f);
        f->resize(dimensione);
        // With their timers off, the three movies advance only when duranteAttesa steps them frame
        // by frame.
        for (int i = 1; i <= 3; ++i)
            f->findChild<ShockwaveFlash *>(QStringLiteral("ShockwaveFlash%1").arg(i))->impostaTimerAttivo(false);
        // For example, "FormLU_1024x768_", so both sizes of both forms write distinct files.
        const QString base = QStringLiteral("%1_%2x%3_").arg(nome).arg(dimensione.width()).arg(dimensione.height());
        // Read before any click. The answer typed at the end is a1 + a2.
        const int a1 = f->modello().Addendo1(), a2 = f->modello().Addendo2();
        Costruisci(f, a1);
        Salva(f, base + QStringLiteral("1_addendo1"));
        f->PulsanteConferma_Click();
        Costruisci(f, a2);
        Salva(f, base + QStringLiteral("2_addendi"));
        f->PulsanteConferma_Click();
        Salva(f, base + QStringLiteral("3_unione"));
        int passo = 0;
        // Each wait plays the ShockwaveFlash3 movie to its end. At width 1024 it saves every sixth
        // frame, named with passo and the frame padded to three digits, so frame 12 of the first
        // exchange is "anim0_012". passo is incremented only after the click returns, so the first
        // exchange writes anim0.
        duranteAttesa = [&](double) {
            ShockwaveFlash *sw = f->ShockwaveFlash3();
            int n = 0;
            while (sw->filmato()->inRiproduzione()) {
                if (n % 6 == 0 && dimensione.width() == 1024)
                    Salva(sw, base + QStringLiteral("anim%1_%2").arg(passo).arg(n, 3, 10, QLatin1Char('0')));
                sw->filmato()->avanza();
                ++n;
            }
        };
        // Each exchange button is pressed only when the exercise shows it. That makes stages 4 and
        // 5 optional.
        if (f->PulsanteCambioUDa()->isVisible()) {
            f->PulsanteCambioUDa_Click();
            ++passo;
            Salva(f, base + QStringLiteral("4_dopo_cambio_unita"));
        }
        // This form may have no hundreds exchange button, so the pointer is checked before
        // isVisible.
        if (f->PulsanteCambioDaH() && f->PulsanteCambioDaH()->isVisible()) {
            f->PulsanteCambioDaH_Click();
            ++passo;
            Salva(f, base + QStringLiteral("5_dopo_cambio_lunghi"));
        }
        f->TestoInput()->setText(QString::number(a1 + a2));
        // Key code 13 submits the typed sum, which leads to the solved view.
        f->TestoInput_KeyUp(13, 0);
        Salva(f, base + QStringLiteral("6_risolto"));
        // Each size starts from a fresh window.
        ScaricaFinestreDiProva();
    }

    QString cartellaUscita;
    std::function<void(double)> duranteAttesa;
};
} // namespace

// Both sizes in turn; each writes its own set of numbered stage pictures.
TEST_F(Schermate, FormLU)
{
    for (QSize s : {QSize(1024, 768), QSize(1920, 1080)})
        Esercizio(QStringLiteral("FormLU"), 2, s);
}

TEST_F(Schermate, FormHLU)
{
    for (QSize s : {QSize(1024, 768), QSize(1920, 1080)})
        Esercizio(QStringLiteral("FormHLU"), 5, s);
}
