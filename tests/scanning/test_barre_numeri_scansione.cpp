// What the bar and number scanning windows do beyond the table: where the
// keypad and the answer box go, the keys' meanings, the colours of the
// answer box over the first addend, the empty confirmation of the bars, the
// help, the kind menu, and a wrong answer in the number windows.
#include "tests/scanning/righe_barre_numeri.h"

#include "controls/tastiera_numerica_scansione.h"
#include "controls/tasto_scansione.h"
#include "controls/testo_input_numerico.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "platform/cursore.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

namespace {

using Tasto = TastieraNumericaScansione;

const QString kBarre20 = QStringLiteral("FormBarre20Scansione");
const QString kBarre10 = QStringLiteral("FormBarre10Scansione");
const QString kTotale = QStringLiteral("FormNumeriTotaleScansione");
const QString kAddendo = QStringLiteral("FormNumeriAddendoScansione");

QColor ColoreTesto(const QWidget *w) { return w->palette().color(QPalette::Text); }
QColor ColoreEtichetta(const QWidget *w) { return w->palette().color(QPalette::WindowText); }

class BarreScansione : public ProvaScansione {
protected:
    FinestraBarreScansione *apriBarre(const QString &nome, int massimo, int16_t modalita,
                                      std::vector<double> casuali = kCasuali)
    {
        if (!apri(RigaBarre("barre", nome, massimo, modalita, std::move(casuali))))
            return nullptr;
        return qobject_cast<FinestraBarreScansione *>(finestra);
    }
    // The pupil's key, chosen with the switches.
    bool tasto(int t) { return pilota->scegliTasto(t); }
};

class NumeriScansione : public ProvaScansione {
protected:
    FinestraNumeriScansione *apriNumeri(const QString &nome, int livello, int16_t modalita = InputScansioneManuale,
                                        std::vector<double> casuali = kCasuali)
    {
        if (!apri(RigaNumeri("numeri", nome, livello, modalita, std::move(casuali))))
            return nullptr;
        return qobject_cast<FinestraNumeriScansione *>(finestra);
    }
    bool tasto(int t) { return pilota->scegliTasto(t); }
};

} // namespace

TEST(RegistroScansione, LeQuattroFinestreSonoRegistrate)
{
    for (const QString &nome : {kBarre20, kBarre10, kTotale, kAddendo})
        EXPECT_TRUE(FinestraRegistrata(nome)) << nome.toStdString();
}

// ---------------------------------------------------------------- bars

TEST_F(BarreScansione, AttivazionePosaTastieraECasella)
{
    DurataPassoScansione = 10;
    for (int16_t modalita : {InputScansioneManuale, InputScansioneAutomatica}) {
        for (const auto &[nome, massimo] : {std::pair{kBarre20, 20}, std::pair{kBarre10, 10}}) {
            SCOPED_TRACE(nome.toStdString() + (modalita == InputScansioneManuale ? " stepped" : " automatic"));
            FinestraBarreScansione *f = apriBarre(nome, massimo, modalita);
            ASSERT_NE(f, nullptr);
            TastieraNumericaScansione *t = f->TastieraNumericaScansione1();
            const QLabel *segnaposto = f->LabelDimensioneTastiera();
            EXPECT_TRUE(segnaposto->isHidden());
            EXPECT_EQ(t->x(), segnaposto->x());
            EXPECT_EQ(t->y(), segnaposto->y());
            EXPECT_EQ(t->width(), segnaposto->width());
            EXPECT_TRUE(t->isVisible());
            EXPECT_TRUE(t->AiutoVisibile());
            EXPECT_TRUE(t->attivata());
            EXPECT_FALSE(t->AvantiAttivo());
            EXPECT_FALSE(t->AvantiAbilitato());
            EXPECT_EQ(t->posizioneEvidenziata(), 0);
            EXPECT_EQ(t->ScansioneAutomatica(), modalita == InputScansioneAutomatica);
            // Stepped scanning leaves the step length alone.
            EXPECT_EQ(t->TempoScansione(), modalita == InputScansioneAutomatica ? 10 : 4);
            // The answer box: empty, locked, never focused, over the open slot.
            CasellaRisposta *box = f->TestoInput();
            EXPECT_TRUE(box->text().isEmpty());
            EXPECT_TRUE(box->bloccata());
            EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
            EXPECT_EQ(box->maxLength(), 2);
            EXPECT_EQ(box->geometry(), f->Label4(4)->geometry());
            EXPECT_EQ(f->PulsanteAiuto(), nullptr);
            EXPECT_EQ(f->PulsanteAvanti(), nullptr);
            EXPECT_EQ(f->opzioni().puntatore, FinestraEsercizio::Puntatore::Mai);
            EXPECT_EQ(f->elementiAiuto(Barra::Somma), massimo);
            EXPECT_TRUE(f->TestoLog().contains(massimo == 20 ? TitoloBarre20 : TitoloBarre10));
            chiudi();
        }
    }
}

// No control of the scanning bar windows carries a pointer of its own: the
// log panel's buttons too show the system's arrow, whatever the teacher chose.
TEST_F(BarreScansione, NessunControlloHaUnPuntatoreProprio)
{
    for (bool sistema : {false, true}) {
        for (const auto &[nome, massimo] : {std::pair{kBarre20, 20}, std::pair{kBarre10, 10}}) {
            SCOPED_TRACE(nome.toStdString() + (sistema ? " system pointer" : " own pointer"));
            CursoreSistema = sistema;
            FinestraBarreScansione *f = apriBarre(nome, massimo, InputScansioneManuale);
            ASSERT_NE(f, nullptr);
            for (const QWidget *w : f->findChildren<QWidget *>())
                EXPECT_FALSE(HaCursoreProprio(w)) << w->objectName().toStdString();
            f->mnuStampa()->trigger();
            for (const QWidget *b : {static_cast<QWidget *>(f->CommandStampa()), static_cast<QWidget *>(f->CommandChiudi())}) {
                EXPECT_TRUE(b->isVisible());
                EXPECT_EQ(b->cursor().shape(), Qt::ArrowCursor) << b->objectName().toStdString();
            }
            chiudi();
        }
    }
}

TEST_F(BarreScansione, CifreCestinoEConfermaVuota)
{
    // 4 + 4, the 8 covered; then 1 + 2, the 3 covered.
    FinestraBarreScansione *f = apriBarre(kBarre20, 20, InputScansioneManuale, {0.35, 0.6, 0.1, 0.5});
    ASSERT_NE(f, nullptr);
    TastieraNumericaScansione *t = f->TastieraNumericaScansione1();
    CasellaRisposta *box = f->TestoInput();
    ASSERT_EQ(f->RispostaEsatta(), 8);

    // An empty box confirms as the answer 0: wrong, the highlight on the bin.
    ASSERT_TRUE(tasto(Tasto::TastoConferma));
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_EQ(suoni, QStringList{QStringLiteral("no")});
    EXPECT_EQ(t->posizioneEvidenziata(), Tasto::TastoCestino);
    EXPECT_FALSE(t->AvantiAttivo());

    // Two digits at most; a wrong one-digit answer keeps its digit, and a
    // further digit is appended.
    ASSERT_TRUE(tasto(1));
    ASSERT_TRUE(tasto(Tasto::TastoConferma));
    EXPECT_EQ(NumeroErrati, 2);
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    ASSERT_TRUE(tasto(2));
    ASSERT_TRUE(tasto(3));
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    ASSERT_TRUE(tasto(Tasto::TastoCestino));
    EXPECT_TRUE(box->text().isEmpty());

    // A leading zero: 0 then 8 is the answer 8. The box keeps the digits
    // over the open slot, which stays empty under it.
    ASSERT_TRUE(tasto(0));
    ASSERT_TRUE(tasto(8));
    ASSERT_TRUE(tasto(Tasto::TastoConferma));
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(box->text(), QStringLiteral("08"));
    EXPECT_TRUE(f->Label4(4)->text().isEmpty());
    EXPECT_EQ(f->n3()->text(), QStringLiteral(" 8"));
    EXPECT_TRUE(t->AvantiAttivo());
    EXPECT_EQ(t->posizioneEvidenziata(), Tasto::TastoAvanti);
    EXPECT_EQ(suoni.last(), QStringLiteral("si"));

    // Solved: Space does not move the frozen highlight; Enter draws the next.
    pilota->spazio();
    EXPECT_EQ(t->posizioneEvidenziata(), Tasto::TastoAvanti);
    pilota->invio();
    EXPECT_FALSE(t->AvantiAttivo());
    EXPECT_EQ(t->posizioneEvidenziata(), 0);
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(f->RispostaEsatta(), 3);
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, 2);
}

TEST_F(BarreScansione, ConfermaVuotaGiustaSeIlPrimoAddendoCopertoEZero)
{
    // Kind 2, the coin on the first addend (2), 7 drawn, first addend 0.
    FinestraBarreScansione *f = apriBarre(kBarre10, 10, InputScansioneAutomatica, {0.5});
    ASSERT_NE(f, nullptr);
    SorgenteCiclica({0.75, 0.65, 0.01});
    f->mnuGiallaVerde()->trigger();
    ASSERT_EQ(f->modello().coperta(), Barra::Addendo1);
    ASSERT_EQ(f->RispostaEsatta(), 0);
    ASSERT_TRUE(tasto(Tasto::TastoConferma));
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, 0);
    EXPECT_EQ(f->n1()->text(), QStringLiteral(" 0"));
    EXPECT_TRUE(f->TestoLog().endsWith(QStringLiteral("     0 +  7 =  7\r\n")));
}

// Every digit is written in the colour of its bar: the number slots and the
// answer box over the open one, on the first addition after an activation
// and on every later one, whatever drew it (a kind item, the next key).
TEST_F(BarreScansione, OgniCifraNelColoreDellaSuaBarra)
{
    const QColor azzurro(0, 255, 255), verde(0, 192, 0), rosso(255, 0, 0);
    // The coin always on the first addend (fractions of 0.5 and above).
    for (const auto &[nome, massimo] : {std::pair{kBarre20, 20}, std::pair{kBarre10, 10}}) {
        SCOPED_TRACE(nome.toStdString());
        FinestraBarreScansione *f = apriBarre(nome, massimo, InputScansioneManuale, {0.75});
        ASSERT_NE(f, nullptr);
        int addizione = 1;
        const auto colori = [&](const QColor &casella) {
            SCOPED_TRACE(addizione);
            EXPECT_EQ(ColoreTesto(f->TestoInput()), casella);
            EXPECT_EQ(ColoreEtichetta(f->Label4(0)), azzurro);
            EXPECT_EQ(ColoreEtichetta(f->Label4(2)), verde);
            EXPECT_EQ(ColoreEtichetta(f->Label4(4)), rosso);
        };
        // The first addition after loading covers the sum.
        ASSERT_EQ(f->modello().coperta(), Barra::Somma);
        colori(rosso);

        // From the second addition on the first addend is covered: by F2,
        // by F3, by the next key after a right answer, and again after a
        // new activation.
        QTest::keyClick(f, Qt::Key_F2);
        ++addizione;
        ASSERT_EQ(f->modello().coperta(), Barra::Addendo1);
        EXPECT_EQ(f->TestoInput()->geometry(), f->Label4(0)->geometry());
        colori(azzurro);
        QTest::keyClick(f, Qt::Key_F3);
        ++addizione;
        ASSERT_EQ(f->modello().coperta(), Barra::Addendo1);
        colori(azzurro);
        ASSERT_TRUE(pilota->scegliTasti(esercizio->rispostaGiusta()));
        ASSERT_EQ(NumeroEsatti, 1);
        colori(azzurro);
        ASSERT_TRUE(tasto(Tasto::TastoAvanti));
        ++addizione;
        ASSERT_EQ(f->modello().coperta(), Barra::Addendo1);
        colori(azzurro);
        f->Form_Activate();
        ++addizione;
        ASSERT_EQ(f->modello().coperta(), Barra::Addendo1);
        colori(azzurro);
        QTest::keyClick(f, Qt::Key_F2);
        ++addizione;
        colori(azzurro);
        EXPECT_EQ(f->modello().addizioniDisegnate(), addizione);
        NumeroEsatti = 0;
        chiudi();
    }
}

TEST_F(BarreScansione, AiutoEMenuDelTipo)
{
    FinestraBarreScansione *f = apriBarre(kBarre20, 20, InputScansioneManuale);
    ASSERT_NE(f, nullptr);
    TastieraNumericaScansione *t = f->TastieraNumericaScansione1();
    ASSERT_TRUE(tasto(Tasto::TastoAiuto));
    EXPECT_FALSE(f->Line1()->isHidden());
    int quadretti = 0;
    for (Barra b : {Barra::Addendo1, Barra::Addendo2, Barra::Somma})
        for (int i = 0; i < f->elementiAiuto(b); ++i)
            quadretti += !f->aiuto(b, i)->isHidden();
    EXPECT_EQ(quadretti, 2 * f->modello().totale());
    EXPECT_EQ(NumeroEsatti + NumeroErrati, 0);
    EXPECT_TRUE(suoni.isEmpty());

    // A kind item at any moment, a solved addition too: a new addition, the
    // help hidden, the keypad scanning from key 0 with its next key off.
    ASSERT_TRUE(pilota->scegliTasti(esercizio->rispostaGiusta()));
    ASSERT_TRUE(t->AvantiAttivo());
    const int addizioni = f->modello().addizioniDisegnate();
    for (QAction *voce : {f->mnuTutteBarre(), f->mnuRossa(), f->mnuGiallaVerde()}) {
        voce->trigger();
        EXPECT_TRUE(voce->isChecked());
        EXPECT_FALSE(t->AvantiAttivo());
        EXPECT_FALSE(t->AvantiAbilitato());
        EXPECT_EQ(t->posizioneEvidenziata(), 0);
        EXPECT_TRUE(f->Line1()->isHidden());
        EXPECT_TRUE(f->TestoInput()->text().isEmpty());
    }
    EXPECT_EQ(f->modello().addizioniDisegnate(), addizioni + 3);
    EXPECT_EQ(NumeroEsatti, 1);
    // After a wrong answer the scan goes on from the bin, and skips the
    // next key while it is off: from 12 back to 0.
    ASSERT_TRUE(tasto(Tasto::TastoConferma));
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_EQ(t->posizioneEvidenziata(), Tasto::TastoCestino);
    pilota->spazio();
    EXPECT_EQ(t->posizioneEvidenziata(), Tasto::TastoAiuto);
    pilota->spazio();
    EXPECT_EQ(t->posizioneEvidenziata(), Tasto::TastoConferma);
    pilota->spazio();
    EXPECT_EQ(t->posizioneEvidenziata(), 0);
}

TEST_F(BarreScansione, UnaNuovaAttivazioneRicominciaIlLog)
{
    FinestraBarreScansione *f = apriBarre(kBarre10, 10, InputScansioneManuale);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(pilota->scegliTasti(esercizio->rispostaGiusta()));
    ASSERT_EQ(righeLog().size(), 5);
    f->Form_Activate();
    EXPECT_EQ(righeLog().size(), 4) << "the heading alone";
    EXPECT_EQ(f->elementiAiuto(Barra::Addendo1), 10);
    EXPECT_TRUE(f->TastieraNumericaScansione1()->attivata());
    EXPECT_FALSE(f->TastieraNumericaScansione1()->AvantiAttivo());
}

// ---------------------------------------------------------------- numbers

TEST_F(NumeriScansione, AttivazionePosaCasellaETastieraSenzaAiuto)
{
    for (const QString &nome : {kTotale, kAddendo}) {
        SCOPED_TRACE(nome.toStdString());
        FinestraNumeriScansione *f = apriNumeri(nome, 1);
        ASSERT_NE(f, nullptr);
        TastieraNumericaScansione *t = f->TastieraNumericaScansione1();
        const QLabel *segnaposto = f->LabelPerTastieraNumerica();
        EXPECT_TRUE(segnaposto->isHidden());
        EXPECT_EQ(t->geometry().topLeft(), segnaposto->geometry().topLeft());
        EXPECT_EQ(t->width(), segnaposto->width());
        EXPECT_TRUE(t->isVisible());
        EXPECT_FALSE(t->AiutoVisibile());
        EXPECT_TRUE(t->Tasto(Tasto::TastoAiuto)->isHidden());
        EXPECT_EQ(f->PulsanteAvanti(), nullptr);
        TestoInputNumerico *box = f->TestoInput();
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->geometry(), f->TestoInputInvisibile()->geometry());
        EXPECT_EQ(box->DimensioneTesto(), 20);
        EXPECT_EQ(box->MaxLength(), 2);
        // The help key is skipped: from the bin straight to the confirm key.
        ASSERT_TRUE(tasto(Tasto::TastoCestino));
        pilota->spazio();
        EXPECT_EQ(t->posizioneEvidenziata(), Tasto::TastoConferma);
        chiudi();
    }
}

TEST_F(NumeriScansione, CifreFinoAMaxLengthEConfermaVuota)
{
    const struct {
        int livello;
        int16_t lunghezza;
    } casi[] = {{1, 2}, {10, 3}, {19, 5}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.livello);
        FinestraNumeriScansione *f = apriNumeri(kTotale, c.livello, InputScansioneAutomatica, {0.5, 0.3, 0.7});
        ASSERT_NE(f, nullptr);
        TestoInputNumerico *box = f->TestoInput();
        EXPECT_EQ(box->MaxLength(), c.lunghezza);
        // Key 12 on an empty box: nothing counted.
        ASSERT_TRUE(tasto(Tasto::TastoConferma));
        EXPECT_EQ(NumeroErrati + NumeroEsatti, 0);
        EXPECT_TRUE(suoni.isEmpty());
        for (int i = 0; i <= c.lunghezza; ++i)
            ASSERT_TRUE(tasto(7));
        EXPECT_EQ(box->Text(), QString(c.lunghezza, QLatin1Char('7')));
        ASSERT_TRUE(tasto(Tasto::TastoCestino));
        EXPECT_TRUE(box->Text().isEmpty());
        EXPECT_FALSE(box->VistaOutput());
        chiudi();
    }
}

TEST_F(NumeriScansione, DopoUnErroreLaCifraIniziaUnaRispostaInVista)
{
    for (const QString &nome : {kTotale, kAddendo}) {
        SCOPED_TRACE(nome.toStdString());
        // 2 + 2: total 4, second addend 2 (level 2 of the addend: within 10).
        FinestraNumeriScansione *f = apriNumeri(nome, nome == kTotale ? 1 : 2);
        ASSERT_NE(f, nullptr);
        TastieraNumericaScansione *t = f->TastieraNumericaScansione1();
        TestoInputNumerico *box = f->TestoInput();
        const int giusto = f->modello().numeroCercato();
        ASSERT_TRUE(tasto(9));
        ASSERT_TRUE(tasto(Tasto::TastoConferma));
        EXPECT_EQ(NumeroErrati, 1);
        EXPECT_TRUE(box->VistaOutput());
        EXPECT_EQ(box->CasellaOutput()->text(), QStringLiteral("9"));
        EXPECT_FALSE(t->AvantiAttivo());

        // Confirming the shown value again counts it again.
        ASSERT_TRUE(tasto(Tasto::TastoConferma));
        EXPECT_EQ(NumeroErrati, 2);

        // The next digit starts a new answer, in sight.
        ASSERT_TRUE(tasto(giusto));
        EXPECT_FALSE(box->VistaOutput());
        EXPECT_TRUE(box->CasellaInput()->isVisible());
        EXPECT_EQ(box->Text(), QString::number(giusto));
        ASSERT_TRUE(tasto(Tasto::TastoConferma));
        EXPECT_EQ(NumeroEsatti, 1);
        EXPECT_EQ(NumeroErrati, 2);
        EXPECT_TRUE(t->AvantiAttivo());
        EXPECT_EQ(t->posizioneEvidenziata(), Tasto::TastoAvanti);
        EXPECT_TRUE(box->Enabled()) << "the box stays enabled";
        EXPECT_EQ(f->EtOperazione()->text(), QStringLiteral(" 2 +  2 =  4"));
        EXPECT_TRUE(f->TestoLog().endsWith(QStringLiteral(" 2 +  2 =  4\r\n")));
        EXPECT_EQ(suoni, (QStringList{QStringLiteral("no"), QStringLiteral("no"), QStringLiteral("si")}));
        chiudi();
        suoni.clear();
        NumeroEsatti = NumeroErrati = 0;
    }
}
