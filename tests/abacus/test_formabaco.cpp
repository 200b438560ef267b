// The abacus mouse window: whole additions built by clicks on the movie's
// beads, the exchange buttons and the answer box; input during an exchange;
// the bin, "avanti" and "Esci" in the middle of an exchange.
#include "controls/testo_input_numerico.h"
#include "exercises/abacus/animazione_cambio.h"
#include "exercises/abacus/filmato_abaco.h"
#include "exercises/abacus/formabaco.h"
#include "frame/casuale.h"
#include "frame/numeri.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/filmato.h"
#include "platform/gestore_finestre.h"
#include "tests/abacus/palco_prova.h"
#include "tests/support/messaggi_prova.h"
#include "tests/support/support.h"
#include "tests/support/tasti_prova.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <cmath>

namespace {

// Stands for the main menu that "Esci" shows.
class MenuSegnaposto : public Form {
public:
    MenuSegnaposto() : Form(QStringLiteral("FormMenu"), 9000, 6000) {}
};

class FormAbacoProva : public ConFinestre<StatoPulito> {
protected:
    void SetUp() override
    {
        ConFinestre::SetUp();
        menuPrincipale = SostituisciFinestra(QStringLiteral("FormMenu"), [] { return new MenuSegnaposto; });
        TestiESuoniDelProgramma(suoni);   // the fixed texts: signs, blank, number pattern
        TitoloEsercizio = QStringLiteral("Abaco - entro 99 - con cambio");
    }
    void TearDown() override
    {
        ConFinestre::TearDown();
        SostituisciFinestra(QStringLiteral("FormMenu"), menuPrincipale);
    }

    // Opens the window for a kind, as the abacus menu does.
    FormAbaco *apri(int tipo, bool timer = false)
    {
        TipoEsercizio = int16_t(tipo);
        Form *f = CreaFinestra(QStringLiteral("FormAbaco"));
        auto *a = dynamic_cast<FormAbaco *>(f);
        if (!a) {
            ADD_FAILURE() << "FormAbaco is not registered";
            delete f;
            return nullptr;
        }
        a->animazione()->impostaTimerAttivo(timer);
        GestoreFinestre::istanza().mostra(a);
        finestra = a;
        return a;
    }

    FilmatoAbaco *filmato() const { return dynamic_cast<FilmatoAbaco *>(finestra->ShockwaveFlash1()->filmato()); }

    // A click of the mouse on a clip of the movie, where the window shows it.
    void clicca(const QString &clip)
    {
        ShockwaveFlash *p = finestra->ShockwaveFlash1();
        const QRectF area = p->areaScena();
        const QSizeF s = filmato()->dimensioneScena();
        const QPointF c = FilmatoAbaco::rettangoloClip(clip).center();
        const QPoint punto(int(area.x() + c.x() * area.width() / s.width()),
                           int(area.y() + c.y() * area.height() / s.height()));
        QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, punto);
    }

    // A shown tray bead of the row ("" when the tray shows none).
    QString pallinaNelVassoio(int riga, bool piuAlta = false) const
    {
        for (int n = 0; n < PosizioniPerRiga; ++n) {
            const int i = piuAlta ? PosizioniPerRiga - 1 - n : n;
            if (filmato()->visibile(NomeClipVassoio(riga, i)))
                return NomeClipVassoio(riga, i);
        }
        return QString();
    }

    int perAsta(int riga) const
    {
        int n = 0;
        for (int i = 0; i < PosizioniPerRiga; ++i)
            n += filmato()->visibile(NomeClipAsta(riga, i)) ? 1 : 0;
        return n;
    }
    int nelVassoio(int riga) const
    {
        int n = 0;
        for (int i = 0; i < PosizioniPerRiga; ++i)
            n += filmato()->visibile(NomeClipVassoio(riga, i)) ? 1 : 0;
        return n;
    }

    // The movie shows what the model holds, with opaque beads.
    void controllaFilmato() const
    {
        const ModelloAbaco &m = finestra->modello();
        for (int r = PrimaRiga; r <= UltimaRiga; ++r) {
            EXPECT_EQ(perAsta(r), m.conteggio(r)) << "row " << r;
            for (int i = 0; i < m.conteggio(r); ++i)
                EXPECT_TRUE(filmato()->visibile(NomeClipAsta(r, i)));
            EXPECT_EQ(m.conteggio(r) + m.pallineNelVassoio(r), 10);
            for (int i = 0; i < PosizioniPerRiga; ++i) {
                const QString c = NomeClipVassoio(r, i);
                if (filmato()->visibile(c)) {
                    EXPECT_GE(filmato()->alfa(c), 99) << c.toStdString();
                }
            }
        }
    }

    QPushButton *pulsanteCambio(int riga) const
    {
        switch (riga) {
        case RigaUnita:
            return finestra->PulsanteCambioUDa();
        case RigaDecine:
            return finestra->PulsanteCambioDaH();
        default:
            return finestra->PulsanteCambioHK();
        }
    }

    // Ten beads of a rod for one of the next: its button, then the fades to the end.
    void cambia(int riga)
    {
        QPushButton *b = pulsanteCambio(riga);
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << "row " << riga;
        QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_TRUE(finestra->cambioInCorso());
        int passi = 0;
        while (finestra->cambioInCorso() && passi < 1000) {
            finestra->animazione()->tick();
            ++passi;
        }
        EXPECT_EQ(passi, 200);
        controllaFilmato();
    }

    // One bead onto a rod by a click on a tray bead; an exchange first when
    // the tray is empty (a full rod above is exchanged before).
    void unaPallina(int riga)
    {
        if (pallinaNelVassoio(riga).isEmpty()) {
            const int alta = RigaSuperiore(riga);
            if (alta != RigaMigliaia && finestra->modello().conteggio(alta) == 10)
                cambia(alta);
            cambia(riga);
        }
        const int prima = finestra->modello().valore();
        clicca(pallinaNelVassoio(riga));
        const int peso = riga == RigaMigliaia ? 1000 : riga == RigaCentinaia ? 100 : riga == RigaDecine ? 10 : 1;
        ASSERT_EQ(finestra->modello().valore(), prima + peso);
    }

    void costruisciSomma()
    {
        for (int addendo : {int(Addendo1), int(Addendo2)})
            for (int r = UltimaRiga; r >= PrimaRiga; --r)
                for (int q = 0; q < CifraDi(addendo, r); ++q) {
                    unaPallina(r);
                    if (HasFatalFailure())
                        return;
                }
        for (int r = UltimaRiga; r > PrimaRiga; --r)
            if (finestra->modello().conteggio(r) == 10) {
                const int alta = RigaSuperiore(r);
                if (alta != RigaMigliaia && finestra->modello().conteggio(alta) == 10)
                    cambia(alta);
                cambia(r);
            }
    }

    void digita(const QString &testo)
    {
        QLineEdit *e = finestra->TestoInput()->CasellaInput();
        QTest::keyClicks(e, testo);
        QTest::keyClick(e, Qt::Key_Return);
    }

    QStringList suoni;
    FormAbaco *finestra = nullptr;
    CostruttoreForm menuPrincipale;
    MessaggiDiProva messaggi;
};

TEST_F(FormAbacoProva, IlMenuDellAbacoLaApreNelModoMouse)
{
    EXPECT_TRUE(FinestraRegistrata(QStringLiteral("FormAbaco")));
    ModalitaInput = InputMouse;
    Form *menu = CreaFinestra(QStringLiteral("FormMenuAbaco"));
    ASSERT_NE(menu, nullptr);
    GestoreFinestre::istanza().mostra(menu);
    auto *b = menu->ctl<QPushButton>(QStringLiteral("Command1"), 17);
    ASSERT_NE(b, nullptr);
    b->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *a = dynamic_cast<FormAbaco *>(GestoreFinestre::istanza().trova(QStringLiteral("FormAbaco")));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(TipoEsercizio, 17);
    EXPECT_EQ(GestoreFinestre::istanza().attiva(), a);
}

TEST_F(FormAbacoProva, LAttivazionePosaFilmatoCasellaEPrimaAddizione)
{
    TitoloEsercizio = QStringLiteral("Abaco - entro 9.999 - con due cambi");
    ASSERT_TRUE(apri(17));
    FormAbaco *f = finestra;
    EXPECT_EQ(f->ShockwaveFlash1()->geometry(), f->Label1()->geometry());
    EXPECT_FALSE(f->Label1()->isVisible());
    ASSERT_NE(filmato(), nullptr);
    EXPECT_TRUE(f->ShockwaveFlash1()->Movie().endsWith(QStringLiteral("/swf/abaco.swf")));
    // The answer box at the right end of the addition, overlapping it by 20 twips.
    const QRect op = f->EtOperazione()->geometry();
    const QRect box = f->TestoInput()->geometry();
    EXPECT_TRUE(f->TestoInput()->isVisible());
    EXPECT_EQ(box.top(), op.top());
    EXPECT_NEAR(box.left(), op.left() + op.width() - 20 / 15.0, 1.5);
    EXPECT_NEAR(box.width(), op.width() / 2.0, 1.5);
    EXPECT_EQ(box.height(), op.height());
    // The addition's font size (24 pt as designed, as the resizer scaled it).
    EXPECT_EQ(f->TestoInput()->DimensioneTesto(), std::lround(f->EtOperazione()->font().pixelSize() * 72.0 / 96.0));
    EXPECT_NEAR(f->TestoInput()->DimensioneTesto(), 24 * std::min(f->scalaX(), f->scalaY()), 1.0);
    EXPECT_EQ(f->TestoInput()->MaxLength(), 5);
    // The exchange buttons of the kind, all disabled on an empty abacus.
    for (QPushButton *b : {(QPushButton *)f->PulsanteCambioUDa(), (QPushButton *)f->PulsanteCambioDaH(),
                           (QPushButton *)f->PulsanteCambioHK()}) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_FALSE(b->isEnabled());
    }
    EXPECT_TRUE(f->PulsanteAvanti()->isVisible());
    EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());
    EXPECT_TRUE(f->ImgSi()->isVisible());
    EXPECT_FALSE(f->ImgNo()->isVisible());
    EXPECT_EQ(f->EtOperazione()->text(),
              FormattaNumero(Addendo1, QStringLiteral("# ##0")) + QStringLiteral(" + ") +
                  FormattaNumero(Addendo2, QStringLiteral("# ##0")) + QStringLiteral(" = "));
    EXPECT_EQ(f->TestoLog(), QStringLiteral("\r\nAbaco - entro 9.999 - con due cambi\r\n\r\n"));
    EXPECT_EQ(nelVassoio(RigaMigliaia), 9);
    EXPECT_EQ(nelVassoio(RigaCentinaia), 10);
    EXPECT_EQ(f->modello().valore(), 0);
    EXPECT_TRUE(f->TestoInput()->Enabled());
}

// Whole additions of every kind, built by clicks on the beads and the
// exchange buttons, then answered right.
TEST_F(FormAbacoProva, UnAddizioneInteraAClicPoiLaRispostaGiusta)
{
    for (int k : {2, 3, 7, 8, 10, 14, 16, 18, 19, 23}) {
        SCOPED_TRACE(k);
        InizializzaCasuale(unsigned(77 + k));
        ASSERT_TRUE(apri(k));
        for (int giro = 0; giro < 3; ++giro) {
            costruisciSomma();
            if (HasFatalFailure())
                return;
            EXPECT_EQ(finestra->modello().valore(), Totale) << Addendo1 << " + " << Addendo2;
            for (int r = PrimaRiga; r <= UltimaRiga; ++r)
                EXPECT_EQ(finestra->modello().conteggio(r), CifraDi(Totale, r));
            const int16_t esatti = NumeroEsatti;
            suoni.clear();
            const QString operazione = finestra->EtOperazione()->text();
            digita(QString::number(Totale));
            EXPECT_EQ(NumeroEsatti, esatti + 1);
            EXPECT_EQ(suoni, QStringList{QStringLiteral("si")});
            EXPECT_TRUE(finestra->ImgSi()->isVisible());
            EXPECT_TRUE(finestra->PulsanteAvanti()->isEnabled());
            EXPECT_FALSE(finestra->TestoInput()->Enabled());
            EXPECT_TRUE(finestra->TestoLog().endsWith(operazione + QStringLiteral(" ") +
                                                      FormattaNumero(Totale, QStringLiteral("### ### ##0")).trimmed() +
                                                      QStringLiteral("\r\n")));
            EXPECT_EQ(finestra->EtOperazione()->text(), operazione);
            QTest::mouseClick(finestra->PulsanteAvanti(), Qt::LeftButton);
            EXPECT_EQ(finestra->modello().valore(), 0);
            EXPECT_TRUE(finestra->TestoInput()->Enabled());
            EXPECT_EQ(finestra->TestoInput()->Text(), QString());
            EXPECT_FALSE(finestra->PulsanteAvanti()->isEnabled());
        }
        ScaricaFinestreDiProva();
    }
}

TEST_F(FormAbacoProva, DecideSoloLaRispostaScritta)
{
    ASSERT_TRUE(apri(16));
    // The abacus shows the total, the typed number is wrong.
    costruisciSomma();
    ASSERT_EQ(finestra->modello().valore(), Totale);
    suoni.clear();
    digita(QString::number(Totale + 1));
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_EQ(NumeroEsatti, 0);
    EXPECT_EQ(suoni, QStringList{QStringLiteral("no")});
    EXPECT_TRUE(finestra->ImgNo()->isVisible());
    EXPECT_FALSE(finestra->ImgSi()->isVisible());
    EXPECT_FALSE(finestra->TestoInput()->VistaOutput());   // back to typing, the text kept
    EXPECT_EQ(finestra->TestoInput()->Text(), QString::number(Totale + 1));
    EXPECT_FALSE(finestra->PulsanteAvanti()->isEnabled());
    // An empty abacus and a right number with leading zeros: right.
    QTest::mouseClick(finestra->PulsanteCestino(), Qt::LeftButton);
    EXPECT_EQ(finestra->modello().valore(), 0);
    finestra->TestoInput()->setText(QString());
    ASSERT_LE(QString::number(Totale).size(), 4);
    digita(QStringLiteral("0") + QString::number(Totale));
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_TRUE(finestra->PulsanteAvanti()->isEnabled());
    // A solved addition takes no more typing.
    EXPECT_FALSE(finestra->TestoInput()->CasellaInput()->isEnabled());
    EXPECT_TRUE(finestra->TestoInput()->VistaOutput());
}

TEST_F(FormAbacoProva, DieciUnitaAbilitanoIlLoroCambioEUnaToltaLoDisabilita)
{
    ASSERT_TRUE(apri(2));
    for (int i = 0; i < 9; ++i)
        clicca(pallinaNelVassoio(RigaUnita));
    EXPECT_FALSE(finestra->PulsanteCambioUDa()->isEnabled());
    clicca(pallinaNelVassoio(RigaUnita));
    EXPECT_EQ(finestra->modello().PallineUnita(), 10);
    EXPECT_TRUE(finestra->PulsanteCambioUDa()->isEnabled());
    EXPECT_EQ(nelVassoio(RigaUnita), 0);
    // A click on any rod bead takes the top one back.
    clicca(QStringLiteral("u2"));
    EXPECT_EQ(finestra->modello().PallineUnita(), 9);
    EXPECT_FALSE(filmato()->visibile(QStringLiteral("u9")));
    EXPECT_TRUE(filmato()->visibile(QStringLiteral("u2")));
    EXPECT_FALSE(finestra->PulsanteCambioUDa()->isEnabled());
    finestra->PulsanteCambioUDa_Click();   // refused: nothing, no sound
    EXPECT_FALSE(finestra->cambioInCorso());
    clicca(pallinaNelVassoio(RigaUnita));
    const int decineNelVassoio = nelVassoio(RigaDecine);
    cambia(RigaUnita);
    EXPECT_EQ(finestra->modello().PallineUnita(), 0);
    EXPECT_EQ(nelVassoio(RigaUnita), 10);
    EXPECT_EQ(finestra->modello().PallineDecine(), 1);
    EXPECT_EQ(nelVassoio(RigaDecine), decineNelVassoio - 1);
    EXPECT_FALSE(finestra->PulsanteCambioUDa()->isEnabled());
    EXPECT_TRUE(suoni.isEmpty());
}

TEST_F(FormAbacoProva, NoveDecineEDieciUnitaLascianoDieciDecineColPulsanteAbilitato)
{
    ASSERT_TRUE(apri(10));
    for (int i = 0; i < 9; ++i)
        clicca(pallinaNelVassoio(RigaDecine));
    for (int i = 0; i < 10; ++i)
        clicca(pallinaNelVassoio(RigaUnita));
    EXPECT_FALSE(finestra->PulsanteCambioDaH()->isEnabled());
    cambia(RigaUnita);
    EXPECT_EQ(finestra->modello().PallineDecine(), 10);
    EXPECT_TRUE(finestra->PulsanteCambioDaH()->isEnabled());
    EXPECT_FALSE(finestra->cambioInCorso());   // no chain with the mouse
    cambia(RigaDecine);
    EXPECT_EQ(finestra->modello().valore(), 100);
}

TEST_F(FormAbacoProva, SenzaCambiNessunPulsanteSiVede)
{
    for (int k : {1, 6, 15}) {
        ASSERT_TRUE(apri(k));
        for (QPushButton *b : {(QPushButton *)finestra->PulsanteCambioUDa(), (QPushButton *)finestra->PulsanteCambioDaH(),
                               (QPushButton *)finestra->PulsanteCambioHK()})
            EXPECT_FALSE(b->isVisible());
        for (int i = 0; i < 10; ++i)
            clicca(pallinaNelVassoio(RigaUnita));
        EXPECT_EQ(finestra->modello().PallineUnita(), 10);
        EXPECT_FALSE(finestra->PulsanteCambioUDa()->isVisible());
        ScaricaFinestreDiProva();
    }
    ASSERT_TRUE(apri(4));
    EXPECT_EQ(nelVassoio(RigaMigliaia), 0);
    EXPECT_EQ(nelVassoio(RigaCentinaia), 0);
    EXPECT_TRUE(finestra->PulsanteCambioUDa()->isVisible());
    EXPECT_FALSE(finestra->PulsanteCambioDaH()->isVisible());
}

TEST_F(FormAbacoProva, IlVassoioDelleMigliaiaOffreNovePalline)
{
    ASSERT_TRUE(apri(20));
    EXPECT_EQ(nelVassoio(RigaMigliaia), 9);
    for (int i = 0; i < 9; ++i)
        clicca(pallinaNelVassoio(RigaMigliaia));
    EXPECT_EQ(finestra->modello().PallineMigliaia(), 9);
    EXPECT_EQ(nelVassoio(RigaMigliaia), 0);
    // A command the movie could not raise: the hidden reserve, another row's bead.
    finestra->ShockwaveFlash1_FSCommand(QStringLiteral("ka0"), QStringLiteral("migliaioinattesa"));
    finestra->ShockwaveFlash1_FSCommand(QStringLiteral("ua3"), QStringLiteral("migliaioinattesa"));
    finestra->ShockwaveFlash1_FSCommand(QStringLiteral("ua3"), QStringLiteral("UNITAINATTESA"));
    finestra->ShockwaveFlash1_FSCommand(QStringLiteral("ua3"), QString());
    EXPECT_EQ(finestra->modello().valore(), 9000);
    controllaFilmato();
}

TEST_F(FormAbacoProva, IClicDuranteUnCambioNonCambianoNulla)
{
    ASSERT_TRUE(apri(18));
    for (int i = 0; i < 9; ++i) {
        clicca(pallinaNelVassoio(RigaCentinaia));
        clicca(pallinaNelVassoio(RigaDecine));
    }
    for (int i = 0; i < 10; ++i)
        clicca(pallinaNelVassoio(RigaUnita));
    clicca(pallinaNelVassoio(RigaMigliaia));
    clicca(pallinaNelVassoio(RigaDecine));   // ten tens too
    ASSERT_TRUE(finestra->PulsanteCambioDaH()->isEnabled());
    QTest::mouseClick(finestra->PulsanteCambioUDa(), Qt::LeftButton);
    ASSERT_FALSE(finestra->cambioInCorso()) << "refused: the tens hold ten";
    QTest::mouseClick(finestra->PulsanteCambioDaH(), Qt::LeftButton);
    ASSERT_TRUE(finestra->cambioInCorso());
    for (int i = 0; i < 60; ++i)
        finestra->animazione()->tick();
    // Every exchange button waits for the end.
    EXPECT_FALSE(finestra->PulsanteCambioUDa()->isEnabled());
    EXPECT_FALSE(finestra->PulsanteCambioDaH()->isEnabled());
    const int valore = finestra->modello().valore();
    QSignalSpy comandi(finestra->ShockwaveFlash1(), &ShockwaveFlash::FSCommand);
    for (const QString &c : {QStringLiteral("u3"), QStringLiteral("k0"), QStringLiteral("da5"),
                             QStringLiteral("daa2"), QStringLiteral("ha9"), QStringLiteral("ka5")})
        clicca(c);
    EXPECT_GT(comandi.size(), 0) << "the movie raised its commands";
    finestra->PulsanteCambioUDa_Click();
    finestra->PulsanteCambioDaH_Click();
    finestra->PulsanteCambioHK_Click();
    finestra->InserisciUnita(QStringLiteral("ua0"));
    finestra->RimuoviMigliaio();
    EXPECT_EQ(finestra->modello().valore(), valore);
    EXPECT_EQ(finestra->modello().rigaCambio(), int(RigaDecine));
    // The exchange ends as it would have without the clicks.
    for (int i = 0; i < 140; ++i)
        finestra->animazione()->tick();
    EXPECT_FALSE(finestra->cambioInCorso());
    EXPECT_EQ(finestra->modello().valore(), valore);
    EXPECT_EQ(finestra->modello().PallineDecine(), 0);
    EXPECT_EQ(finestra->modello().PallineCentinaia(), 10);
    EXPECT_EQ(finestra->modello().PallineUnita(), 10);
    EXPECT_TRUE(finestra->PulsanteCambioHK()->isEnabled());
    EXPECT_TRUE(finestra->PulsanteCambioUDa()->isEnabled());
    EXPECT_FALSE(finestra->PulsanteCambioDaH()->isEnabled());
    controllaFilmato();
    // Typing the answer is not abacus input: it goes on during an exchange.
    QTest::mouseClick(finestra->PulsanteCambioHK(), Qt::LeftButton);
    ASSERT_TRUE(finestra->cambioInCorso());
    digita(QString::number(Totale));
    EXPECT_EQ(NumeroEsatti, 1);
}

TEST_F(FormAbacoProva, IlCestinoDuranteUnCambioLasciaLAbacoVuoto)
{
    ASSERT_TRUE(apri(2));
    const QString operazione = finestra->EtOperazione()->text();
    for (int i = 0; i < 10; ++i)
        clicca(pallinaNelVassoio(RigaUnita));
    finestra->TestoInput()->CasellaInput()->setFocus();
    QTest::keyClicks(finestra->TestoInput()->CasellaInput(), QStringLiteral("4"));
    QTest::mouseClick(finestra->PulsanteCambioUDa(), Qt::LeftButton);
    for (int i = 0; i < 130; ++i)
        finestra->animazione()->tick();
    QTest::mouseClick(finestra->PulsanteCestino(), Qt::LeftButton);
    EXPECT_FALSE(finestra->cambioInCorso());
    EXPECT_EQ(finestra->modello().valore(), 0);
    EXPECT_EQ(nelVassoio(RigaUnita), 10);
    EXPECT_EQ(nelVassoio(RigaDecine), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(filmato()->alfa(NomeClipVassoio(RigaDecine, i)), 100);
        EXPECT_EQ(filmato()->alfa(NomeClipVassoio(RigaUnita, i)), 100);
    }
    controllaFilmato();
    EXPECT_FALSE(finestra->PulsanteCambioUDa()->isEnabled());
    // The addition and the typed text stay.
    EXPECT_EQ(finestra->EtOperazione()->text(), operazione);
    EXPECT_EQ(finestra->TestoInput()->Text(), QStringLiteral("4"));
    // A late step changes nothing.
    finestra->animazione()->tick();
    EXPECT_EQ(finestra->modello().valore(), 0);
    // And the abacus works on.
    clicca(pallinaNelVassoio(RigaDecine));
    EXPECT_EQ(finestra->modello().valore(), 10);
}

TEST_F(FormAbacoProva, AvantiDuranteUnCambioIniziaUnAddizionePulita)
{
    ASSERT_TRUE(apri(7));
    digita(QString::number(Totale));
    ASSERT_TRUE(finestra->PulsanteAvanti()->isEnabled());
    for (int i = 0; i < 10; ++i)
        clicca(pallinaNelVassoio(RigaUnita));
    QTest::mouseClick(finestra->PulsanteCambioUDa(), Qt::LeftButton);
    for (int i = 0; i < 170; ++i)
        finestra->animazione()->tick();
    ASSERT_TRUE(finestra->cambioInCorso());
    QTest::mouseClick(finestra->PulsanteAvanti(), Qt::LeftButton);
    EXPECT_FALSE(finestra->cambioInCorso());
    EXPECT_EQ(finestra->modello().valore(), 0);
    controllaFilmato();
    for (int r = RigaCentinaia; r <= UltimaRiga; ++r)
        EXPECT_EQ(nelVassoio(r), 10);
    EXPECT_TRUE(finestra->TestoInput()->Enabled());
    EXPECT_EQ(finestra->TestoInput()->Text(), QString());
    EXPECT_FALSE(finestra->PulsanteAvanti()->isEnabled());
    for (int i = 0; i < 50; ++i)
        finestra->animazione()->tick();
    EXPECT_EQ(finestra->modello().valore(), 0);
}

TEST_F(FormAbacoProva, EsciDuranteUnCambioTornaAlMenuPrincipale)
{
    ASSERT_TRUE(apri(2, true));   // the real timer
    QPointer<FormAbaco> f(finestra);
    for (int i = 0; i < 10; ++i)
        clicca(pallinaNelVassoio(RigaUnita));
    QTest::mouseClick(finestra->PulsanteCambioUDa(), Qt::LeftButton);
    ASSERT_TRUE(finestra->cambioInCorso());
    EXPECT_TRUE(QTest::qWaitFor([&] { return finestra->animazione()->passiEseguiti() > 2; }, 5000));
    finestra->mnuEsci()->trigger();
    EXPECT_TRUE(f.isNull() || f->scaricata());
    Form *menu = GestoreFinestre::istanza().trova(QStringLiteral("FormMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GestoreFinestre::istanza().attiva(), menu);
    // The exchange's timer does not outlive the window.
    QTest::qWait(100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
}

TEST_F(FormAbacoProva, AzzeraEIlPannelloDelRegistroLascianoStareLAbaco)
{
    ASSERT_TRUE(apri(2));
    NumeroEsatti = 3;
    NumeroErrati = 2;
    for (int i = 0; i < 4; ++i)
        clicca(pallinaNelVassoio(RigaDecine));
    finestra->MenuAzzera()->trigger();
    EXPECT_EQ(NumeroEsatti, 0);
    EXPECT_EQ(NumeroErrati, 0);
    finestra->mnuStampa()->trigger();
    EXPECT_TRUE(finestra->pannelloStampaAperto());
    QTest::mouseClick(finestra->CommandChiudi(), Qt::LeftButton);
    EXPECT_FALSE(finestra->pannelloStampaAperto());
    EXPECT_EQ(finestra->modello().valore(), 40);
}

// Held keys as the display server sends them (pairs of a release and a press
// not marked as repeats) act once: a held Enter in the answer box counts one
// answer, wrong or right; Enter on the focused bin empties the abacus once;
// a held Enter on the focused "avanti" starts one new addition and counts
// nothing.
TEST_F(FormAbacoProva, UnTastoTenutoAgisceUnaVoltaEInvioPremeAvanti)
{
    using namespace tasti_prova;
    ASSERT_TRUE(apri(2));
    QApplication::setActiveWindow(finestra);
    QLineEdit *casella = finestra->TestoInput()->CasellaInput();
    ASSERT_EQ(finestra->focusWidget(), casella);
    QTest::keyClicks(casella, QString::number(Totale + 1));
    unsigned long long t = TieniPremuto(Ingresso(casella), Qt::Key_Return);
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_EQ(NumeroEsatti, 0);
    EXPECT_EQ(suoni, QStringList{QStringLiteral("no")});

    for (int i = 0; i < 3; ++i)
        clicca(pallinaNelVassoio(RigaDecine));
    ASSERT_EQ(finestra->modello().valore(), 30);
    finestra->PulsanteCestino()->setFocus();
    t = TieniPremuto(Ingresso(finestra->PulsanteCestino()), Qt::Key_Return, 20, t);
    EXPECT_EQ(finestra->modello().valore(), 0);

    finestra->TestoInput()->TestoPerInput();
    casella->clear();
    QTest::keyClicks(casella, QString::number(Totale));
    t = TieniPremuto(Ingresso(casella), Qt::Key_Return, 20, t);
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, 1);
    ASSERT_EQ(finestra->focusWidget(), finestra->PulsanteAvanti());
    suoni.clear();
    TieniPremuto(Ingresso(finestra->PulsanteAvanti()), Qt::Key_Return, 20, t);
    EXPECT_FALSE(finestra->PulsanteAvanti()->isEnabled());
    EXPECT_TRUE(finestra->TestoInput()->Enabled());
    EXPECT_EQ(finestra->TestoInput()->Text(), QString());
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_TRUE(suoni.isEmpty());
}

} // namespace
