// The number windows FormNumeriTotale and FormNumeriAddendo driven by keys
// and clicks as a pupil drives them: the opening, right and wrong answers at
// every group of levels, a pupil with only a keyboard going on after a wrong
// answer, the answer box's limits, the log, a new activation, the number
// menu opening them.
#include "tests/support/support.h"
#include "controls/testo_input_numerico.h"
#include "exercises/numbers/finestra_numeri_mouse.h"
#include "exercises/numbers/formnumeriaddendo.h"
#include "exercises/numbers/formnumeritotale.h"
#include "frame/menu_esercizi.h"
#include "prova_numeri.h"
#include "tests/support/casuale_prova.h"
#include "tests/support/tasti_prova.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window and level with the addition every draw gives there, and what the
// window writes of it, blank by blank.
struct Caso {
    const char *nome;
    int livello;
    int a1, a2;
    const char *domanda;    // the question on show
    const char *risposta;   // the right number, typed
    const char *casella;    // the answer box showing it once confirmed
    const char *risolta;    // the solved operation, shown and logged
};

void PrintTo(const Caso &c, std::ostream *os) { *os << c.nome << " " << c.livello; }

// The entry box's text of a confirmed whole value.
QString Raggruppato(long long n)
{
    QString s = QString::number(n);
    for (qsizetype i = s.size() - 3; i > 0; i -= 3)
        s.insert(i, QLatin1Char(' '));
    return s;
}

class FinestreNumeri : public FinestreNumeriProva {
protected:
    FinestraNumeriMouse *apriNumeri(const char *nome, int livello)
    {
        return apri<FinestraNumeriMouse>(QString::fromLatin1(nome), livello);
    }

    // Keys go where the keyboard focus is, as a pupil's keys do.
    static void tasti(FinestraNumeriMouse *f, const QString &testo)
    {
        for (QChar c : testo) {
            QWidget *w = f->focusWidget();
            ASSERT_NE(w, nullptr);
            QTest::keyClick(w, c.toLatin1());
        }
    }
    static void tasto(FinestraNumeriMouse *f, Qt::Key k)
    {
        QWidget *w = f->focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, k);
    }
    static void invio(FinestraNumeriMouse *f) { tasto(f, Qt::Key_Return); }

    static bool totale(const FinestraNumeriMouse *f) { return f->modello().tipo() == TipoNumeri::Totale; }
    // A wrong number that fits the box.
    static int sbagliato(const FinestraNumeriMouse *f)
    {
        const int c = f->modello().numeroCercato();
        return c == 0 ? 1 : c - 1;
    }
    static int16_t lunghezzaAttesa(const FinestraNumeriMouse *f, int livello)
    {
        if (!totale(f) || livello <= 9)
            return 2;
        return livello <= 18 ? 3 : 5;
    }
};

class FinestraNumeriLivelli : public FinestreNumeri, public testing::WithParamInterface<Caso> {};

// Loading and activation: counters as found, the smiling face, the log
// heading, the answer box placed over its placeholder with its font size
// and the level's length, empty and focused, the question shown.
TEST_P(FinestraNumeriLivelli, Apertura)
{
    NumeroEsatti = 3;   // the menu sets them to 0; the window shows what it finds
    SempreLAddizione(GetParam().a1, GetParam().a2);
    FinestraNumeriMouse *f = apriNumeri(GetParam().nome, GetParam().livello);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->EtichettaEsatti()->text(), "Esatte:  3");
    EXPECT_EQ(f->EtichettaErrati()->text(), "Errate:  0");
    EXPECT_FALSE(f->ImgSi()->isHidden());
    EXPECT_TRUE(f->ImgNo()->isHidden());
    EXPECT_EQ(f->TestoLog(), "\r\nSolo numeri - prova\r\n\r\n");
    EXPECT_TRUE(f->PulsanteAvanti()->isVisible());
    EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());

    TestoInputNumerico *box = f->TestoInput();
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(f->TestoInputInvisibile()->isHidden());
    EXPECT_EQ(box->geometry(), f->TestoInputInvisibile()->geometry());
    // The font size is the placeholder's as the resizer left it: 36 or 20
    // points when the client area has its designed size.
    EXPECT_EQ(box->DimensioneTesto(), f->dimensioneSegnaposto());
    const QSize scarto = f->dimensioneProgetto() - f->cliente()->size();
    f->resize(f->size() + scarto);
    ASSERT_EQ(f->cliente()->size(), f->dimensioneProgetto());
    EXPECT_EQ(box->DimensioneTesto(), totale(f) ? 36 : 20);
    EXPECT_EQ(box->geometry(), f->TestoInputInvisibile()->geometry());
    EXPECT_EQ(box->MaxLength(), lunghezzaAttesa(f, GetParam().livello));
    EXPECT_TRUE(box->Enabled());
    EXPECT_FALSE(box->VistaOutput());
    EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(f->focusWidget(), box->CasellaInput());

    EXPECT_EQ(f->modello().numeroCercato(), QString::fromLatin1(GetParam().risposta).toInt());
    EXPECT_EQ(f->EtOperazione()->text(), QString::fromUtf8(GetParam().domanda));
    EXPECT_EQ(f->EtOperazione()->text().contains("____"), !totale(f));
}

// A right answer typed and confirmed with Enter; then the solved addition
// takes nothing more, and Enter on "avanti" starts the next one.
TEST_P(FinestraNumeriLivelli, RispostaGiusta)
{
    const Caso &c = GetParam();
    const QString domanda = QString::fromUtf8(c.domanda);
    const QString completa = QString::fromUtf8(c.risolta);
    SempreLAddizione(c.a1, c.a2);
    FinestraNumeriMouse *f = apriNumeri(c.nome, c.livello);
    ASSERT_NE(f, nullptr);
    QString log = QStringLiteral("\r\nSolo numeri - prova\r\n\r\n");
    for (int giro = 0; giro < 3; ++giro) {
        SCOPED_TRACE(giro);
        EXPECT_EQ(f->EtOperazione()->text(), domanda);
        tasti(f, QString::fromLatin1(c.risposta));
        EXPECT_TRUE(suoni.isEmpty());   // typing is not answering
        invio(f);
        EXPECT_EQ(NumeroEsatti, giro + 1);
        EXPECT_EQ(NumeroErrati, 0);
        EXPECT_EQ(suoni, QStringList{"si"});
        EXPECT_EQ(f->EtichettaEsatti()->text(), QString("Esatte:  %1").arg(giro + 1));
        EXPECT_FALSE(f->ImgSi()->isHidden());
        EXPECT_TRUE(f->ImgNo()->isHidden());
        EXPECT_EQ(f->EtOperazione()->text(), completa);
        log += completa + "\r\n";
        EXPECT_EQ(f->TestoLog(), log);
        EXPECT_EQ(f->TestoLog().count("\r\n"), 3 + giro + 1);
        EXPECT_FALSE(f->TestoInput()->Enabled());
        EXPECT_TRUE(f->TestoInput()->VistaOutput());
        EXPECT_EQ(f->TestoInput()->CasellaOutput()->text(), QString::fromUtf8(c.casella));
        EXPECT_TRUE(f->PulsanteAvanti()->isEnabled());
        EXPECT_EQ(f->focusWidget(), f->PulsanteAvanti());

        // The solved addition cannot be counted twice: Enter and digits in
        // the box, a click or keys on the shown value do nothing.
        QTest::keyClick(f->TestoInput()->CasellaInput(), Qt::Key_Return);
        QTest::mouseClick(f->TestoInput()->CasellaOutput(), Qt::LeftButton);
        QTest::keyClick(f->TestoInput()->CasellaOutput(), Qt::Key_5);
        QTest::keyClick(f->TestoInput()->CasellaOutput(), Qt::Key_Return);
        f->TestoInput()->TerminaInserimento();
        EXPECT_TRUE(f->TestoInput()->VistaOutput());
        EXPECT_EQ(NumeroEsatti, giro + 1);
        EXPECT_EQ(NumeroErrati, 0);
        EXPECT_EQ(f->TestoLog(), log);
        suoni.clear();

        // Enter on "avanti": the next addition, the box open and focused; the
        // release of that Enter, reaching the box, confirms nothing.
        f->PulsanteAvanti()->setFocus();
        QTest::keyPress(f->PulsanteAvanti(), Qt::Key_Return);
        EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());
        EXPECT_TRUE(f->TestoInput()->Enabled());
        EXPECT_FALSE(f->TestoInput()->VistaOutput());
        EXPECT_EQ(f->TestoInput()->Text(), "");
        EXPECT_EQ(f->focusWidget(), f->TestoInput()->CasellaInput());
        EXPECT_EQ(f->EtOperazione()->text(), domanda);
        QTest::keyRelease(f->TestoInput()->CasellaInput(), Qt::Key_Return);
        EXPECT_TRUE(suoni.isEmpty());
        // The face of the last answer stays.
        EXPECT_FALSE(f->ImgSi()->isHidden());
    }
}

// A wrong answer with only the keyboard: the value stays shown and keeps
// the focus; Enter goes back to typing without counting, Enter again counts
// again; a digit goes back to typing and replaces the wrong number; the
// right number then counts.
TEST_P(FinestraNumeriLivelli, RispostaSbagliataSoloTastiera)
{
    FinestraNumeriMouse *f = apriNumeri(GetParam().nome, GetParam().livello);
    ASSERT_NE(f, nullptr);
    const int cercato = f->modello().numeroCercato();
    const QString domanda = f->EtOperazione()->text();
    const int errato = sbagliato(f);
    tasti(f, QString::number(errato));
    invio(f);
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_EQ(NumeroEsatti, 0);
    EXPECT_EQ(f->EtichettaErrati()->text(), "Errate:  1");
    EXPECT_TRUE(f->ImgSi()->isHidden());
    EXPECT_FALSE(f->ImgNo()->isHidden());
    EXPECT_EQ(suoni, QStringList{"no"});
    EXPECT_TRUE(f->TestoInput()->VistaOutput());
    EXPECT_EQ(f->TestoInput()->CasellaOutput()->text(), Raggruppato(errato));
    EXPECT_EQ(f->EtOperazione()->text(), domanda);
    EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());
    EXPECT_EQ(f->TestoLog().count("\r\n"), 3);   // the heading alone
    // The keyboard is not left behind.
    ASSERT_EQ(f->focusWidget(), f->TestoInput()->CasellaOutput());

    // Enter: back to typing with the typed text, nothing counted.
    invio(f);
    EXPECT_FALSE(f->TestoInput()->VistaOutput());
    EXPECT_EQ(f->TestoInput()->Text(), QString::number(errato));
    EXPECT_EQ(f->focusWidget(), f->TestoInput()->CasellaInput());
    EXPECT_EQ(NumeroErrati, 1);
    // Enter again: the same number confirmed again, counted again.
    invio(f);
    EXPECT_EQ(NumeroErrati, 2);
    EXPECT_EQ(suoni, (QStringList{"no", "no"}));
    ASSERT_EQ(f->focusWidget(), f->TestoInput()->CasellaOutput());

    // Digits: back to typing, the wrong number replaced.
    tasti(f, QString::number(cercato));
    EXPECT_FALSE(f->TestoInput()->VistaOutput());
    EXPECT_EQ(f->TestoInput()->Text(), QString::number(cercato));
    invio(f);
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, 2);
    EXPECT_FALSE(f->ImgSi()->isHidden());
    EXPECT_TRUE(f->ImgNo()->isHidden());
    EXPECT_EQ(f->focusWidget(), f->PulsanteAvanti());

    // Backspace after another wrong answer clears the box.
    QTest::keyClick(f->PulsanteAvanti(), Qt::Key_Space);
    tasti(f, QString::number(sbagliato(f)));
    invio(f);
    EXPECT_EQ(NumeroErrati, 3);
    tasto(f, Qt::Key_Backspace);
    EXPECT_FALSE(f->TestoInput()->VistaOutput());
    EXPECT_EQ(f->TestoInput()->Text(), "");
    tasti(f, QString::number(f->modello().numeroCercato()));
    invio(f);
    EXPECT_EQ(NumeroEsatti, 2);
}

// After a wrong answer a click on the shown value goes back to typing with
// the typed text; confirmed unchanged it counts again, corrected it is right.
TEST_P(FinestraNumeriLivelli, ClicSulValoreSbagliato)
{
    FinestraNumeriMouse *f = apriNumeri(GetParam().nome, GetParam().livello);
    ASSERT_NE(f, nullptr);
    const QString errato = QString::number(sbagliato(f));
    tasti(f, errato);
    invio(f);
    QTest::mouseClick(f->TestoInput()->CasellaOutput(), Qt::LeftButton);
    EXPECT_FALSE(f->TestoInput()->VistaOutput());
    EXPECT_EQ(f->TestoInput()->Text(), errato);
    QTest::keyClick(f->TestoInput()->CasellaInput(), Qt::Key_Return);
    EXPECT_EQ(NumeroErrati, 2);
    QTest::mouseClick(f->TestoInput()->CasellaOutput(), Qt::LeftButton);
    QLineEdit *input = f->TestoInput()->CasellaInput();
    input->end(false);
    for (int i = 0; i < errato.size(); ++i)
        QTest::keyClick(input, Qt::Key_Backspace);
    QTest::keyClicks(input, QString::number(f->modello().numeroCercato()));
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, 2);
}

// Enter on an empty box counts nothing; the box takes the level's length.
TEST_P(FinestraNumeriLivelli, CasellaVuotaELunghezza)
{
    FinestraNumeriMouse *f = apriNumeri(GetParam().nome, GetParam().livello);
    ASSERT_NE(f, nullptr);
    invio(f);
    EXPECT_EQ(NumeroEsatti + NumeroErrati, 0);
    EXPECT_TRUE(suoni.isEmpty());
    EXPECT_FALSE(f->TestoInput()->VistaOutput());
    const int n = lunghezzaAttesa(f, GetParam().livello);
    tasti(f, QStringLiteral("1234567").left(n + 1));
    EXPECT_EQ(f->TestoInput()->Text(), QStringLiteral("1234567").left(n));
    // Letters and signs are not typed.
    tasto(f, Qt::Key_Backspace);
    tasti(f, QStringLiteral("a-+ "));
    EXPECT_EQ(f->TestoInput()->Text(), QStringLiteral("1234567").left(n - 1));
}

// An addition each level can draw. Numbers below 1 000 take a leading blank,
// longer ones a blank before their last three digits; the total windows add
// the box's text after a blank, the addend windows write the whole operation.
const Caso kCasi[] = {
    {"FormNumeriTotale", 1, 3, 4, " 3 +  4 = ", "7", "7", " 3 +  4 =  7"},
    {"FormNumeriTotale", 2, 7, 5, " 7 +  5 = ", "12", "12", " 7 +  5 =  12"},
    {"FormNumeriTotale", 4, 13, 6, " 13 +  6 = ", "19", "19", " 13 +  6 =  19"},
    {"FormNumeriTotale", 5, 23, 35, " 23 +  35 = ", "58", "58", " 23 +  35 =  58"},
    {"FormNumeriTotale", 9, 34, 50, " 34 +  50 = ", "84", "84", " 34 +  50 =  84"},
    {"FormNumeriTotale", 10, 215, 253, " 215 +  253 = ", "468", "468", " 215 +  253 =  468"},
    {"FormNumeriTotale", 14, 178, 278, " 178 +  278 = ", "456", "456", " 178 +  278 =  456"},
    {"FormNumeriTotale", 18, 123, 400, " 123 +  400 = ", "523", "523", " 123 +  400 =  523"},
    {"FormNumeriTotale", 19, 2406, 3333, "2 406 + 3 333 = ", "5739", "5 739", "2 406 + 3 333 =  5 739"},
    {"FormNumeriTotale", 22, 1687, 2945, "1 687 + 2 945 = ", "4632", "4 632", "1 687 + 2 945 =  4 632"},
    {"FormNumeriTotale", 27, 999, 1000, " 999 + 1 000 = ", "1999", "1 999", " 999 + 1 000 =  1 999"},
    {"FormNumeriAddendo", 1, 4, 6, " 4 + ____ =  10", "6", "6", " 4 +  6 =  10"},
    {"FormNumeriAddendo", 2, 3, 4, " 3 + ____ =  7", "4", "4", " 3 +  4 =  7"},
    {"FormNumeriAddendo", 3, 10, 7, " 10 + ____ =  17", "7", "7", " 10 +  7 =  17"},
    {"FormNumeriAddendo", 4, 8, 12, " 8 + ____ =  20", "12", "12", " 8 +  12 =  20"},
};
INSTANTIATE_TEST_SUITE_P(Livelli, FinestraNumeriLivelli, testing::ValuesIn(kCasi));

// The additions of the examples, drawn by a scripted source.
TEST_F(FinestreNumeri, EsempiScritti)
{
    // Total level 2: R(11) twice, 7 and 5.
    CopioneCasuale({Per(7, 11), Per(5, 11)});
    FinestraNumeriMouse *f = apriNumeri("FormNumeriTotale", 2);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->EtOperazione()->text(), " 7 +  5 = ");
    tasti(f, "12");
    invio(f);
    EXPECT_EQ(f->EtOperazione()->text(), " 7 +  5 =  12");
    EXPECT_EQ(f->TestoLog(), "\r\nSolo numeri - prova\r\n\r\n 7 +  5 =  12\r\n");
    GestoreFinestre::istanza().scaricaTutte();
    NumeroEsatti = 0;

    // 0 + 0: 0 is the right answer.
    CopioneCasuale({0.0, 0.0});
    f = apriNumeri("FormNumeriTotale", 2);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->EtOperazione()->text(), " 0 +  0 = ");
    tasti(f, "0");
    invio(f);
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(f->EtOperazione()->text(), " 0 +  0 =  0");
    GestoreFinestre::istanza().scaricaTutte();
    NumeroEsatti = 0;

    // Addend level 3: 10 + 0 = 10, the sought addend 0.
    CopioneCasuale({0.0});
    f = apriNumeri("FormNumeriAddendo", 3);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->EtOperazione()->text(), " 10 + ____ =  10");
    tasti(f, "0");
    invio(f);
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(f->EtOperazione()->text(), " 10 +  0 =  10");
    GestoreFinestre::istanza().scaricaTutte();

    // Addend level 2 (total first, R(10) + 1 then R(total)): 7 + 5 = 12 is
    // beyond it; 3 + 4 = 7 instead, and its completed operation.
    CopioneCasuale({Per(6, 10), Per(3, 7)});
    f = apriNumeri("FormNumeriAddendo", 2);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->EtOperazione()->text(), " 3 + ____ =  7");
    tasti(f, "4");
    invio(f);
    EXPECT_EQ(f->EtOperazione()->text(), " 3 +  4 =  7");
}

// An input window of the family meets the moments in this order, and sees
// at each what the steps before it have done: the answer box placed before
// PosaInput; the last addition still on show at PreparaNuovoEsercizio, the
// pending events after it; the new question, the emptied box and its length
// at DopoNuovoEsercizio; the completed operation and its log line at
// DopoRispostaGiusta.
class NumeriConDiario : public FinestraNumeriCasella {
public:
    explicit NumeriConDiario(QStringList &diario)
        : FinestraNumeriCasella(QStringLiteral("FormNumeriDiario"), TipoNumeri::Totale, DisegnoNumeri(),
                                FormNumeriTotale::Casella(), OpzioniPer(Famiglia::Numeri)),
          m_diario(diario)
    {
    }

protected:
    void PosaInput() override { nota("PosaInput"); }
    void DopoAttivazione() override { nota("DopoAttivazione"); }
    void PreparaNuovoEsercizio() override { nota("PreparaNuovoEsercizio"); }
    void DopoNuovoEsercizio() override { nota("DopoNuovoEsercizio"); }
    void DopoRispostaGiusta() override { nota("DopoRispostaGiusta"); }
    void DopoRispostaSbagliata() override { nota("DopoRispostaSbagliata"); }

private:
    // The moment, the question, the box (shown, text, length), "avanti"
    // enabled, the log's lines.
    void nota(const char *momento)
    {
        m_diario << QStringLiteral("%1 [%2] casella:%3 [%4] %5 avanti:%6 righe:%7")
                        .arg(QString::fromLatin1(momento), EtOperazione()->text())
                        .arg(TestoInput()->isVisible())
                        .arg(TestoInput()->Text())
                        .arg(TestoInput()->MaxLength())
                        .arg(PulsanteAvanti()->isEnabled())
                        .arg(TestoLog().count(QStringLiteral("\r\n")));
    }

    QStringList &m_diario;
};

// A diary as one text, a line per note, for a readable failure.
std::string righe(const QStringList &diario) { return diario.join(QLatin1Char('\n')).toStdString(); }

TEST_F(FinestreNumeri, IMomentiInOrdine)
{
    QStringList diario;
    auto evento = [&diario] {
        QMetaObject::invokeMethod(qApp, [&diario] { diario << "evento"; }, Qt::QueuedConnection);
    };
    // Total level 2: 7 + 5, then 3 + 4.
    TipoEsercizio = 2;
    CopioneCasuale({Per(7, 11), Per(5, 11), Per(3, 11), Per(4, 11)});
    auto *f = new NumeriConDiario(diario);
    GestoreFinestre::istanza().mostra(f);
    ASSERT_EQ(GestoreFinestre::istanza().attiva(), f);
    EXPECT_EQ(righe(diario), righe({
                          "PosaInput [] casella:1 [Text1] 0 avanti:1 righe:3",
                          "PreparaNuovoEsercizio [] casella:1 [Text1] 0 avanti:1 righe:3",
                          "DopoNuovoEsercizio [ 7 +  5 = ] casella:1 [] 2 avanti:0 righe:3",
                          "DopoAttivazione [ 7 +  5 = ] casella:1 [] 2 avanti:0 righe:3",
                      }));

    diario.clear();
    for (const char *risposta : {"11", "12"}) {
        f->TestoInput()->setText(QString::fromLatin1(risposta));
        f->TestoInput()->TerminaInserimento();
    }
    EXPECT_EQ(righe(diario), righe({
                          "DopoRispostaSbagliata [ 7 +  5 = ] casella:1 [11] 2 avanti:0 righe:3",
                          "DopoRispostaGiusta [ 7 +  5 =  12] casella:1 [12] 2 avanti:1 righe:4",
                      }));

    diario.clear();
    evento();
    f->PulsanteAvanti()->click();
    EXPECT_EQ(righe(diario), righe({
                          "PreparaNuovoEsercizio [ 7 +  5 =  12] casella:1 [12] 2 avanti:1 righe:4",
                          "evento",
                          "DopoNuovoEsercizio [ 3 +  4 = ] casella:1 [] 2 avanti:0 righe:4",
                      }));
}

// A leading zero: 0 and the total typed within the five places of the
// levels within 9 999 is right, and the operation shows the value.
TEST_F(FinestreNumeri, ZeroIniziale)
{
    SempreLAddizione(2406, 3333);
    FinestraNumeriMouse *f = apriNumeri("FormNumeriTotale", 19);
    ASSERT_NE(f, nullptr);
    tasti(f, "05739");
    invio(f);
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(f->EtOperazione()->text(), "2 406 + 3 333 =  5 739");
    EXPECT_EQ(f->TestoLog(), "\r\nSolo numeri - prova\r\n\r\n2 406 + 3 333 =  5 739\r\n");
}

// The log panel opens over the whole window and closes again; the addition
// stays. "Azzera conteggio" resets the captions and leaves the log.
TEST_F(FinestreNumeri, PannelloEAzzera)
{
    FinestraNumeriMouse *f = apriNumeri("FormNumeriTotale", 5);
    ASSERT_NE(f, nullptr);
    tasti(f, QString::number(f->modello().numeroCercato()));
    invio(f);
    const QString log = f->TestoLog();
    const QString operazione = f->EtOperazione()->text();
    f->mnuStampa()->trigger();
    EXPECT_TRUE(f->pannelloStampaAperto());
    EXPECT_EQ(f->PictureStampa()->geometry(), QRect(0, 0, f->width(), f->height()));
    f->MenuAzzera()->trigger();
    EXPECT_EQ(NumeroEsatti, 0);
    EXPECT_EQ(f->EtichettaEsatti()->text(), "Esatte:  0");
    EXPECT_EQ(f->TestoLog(), log);
    QTest::mouseClick(f->CommandChiudi(), Qt::LeftButton);
    EXPECT_FALSE(f->pannelloStampaAperto());
    EXPECT_EQ(f->EtOperazione()->text(), operazione);
    EXPECT_TRUE(f->PulsanteAvanti()->isEnabled());
}

// A new activation (another window of the program closed in front of it)
// empties the log down to its heading and draws a new addition, solved or not.
TEST_F(FinestreNumeri, NuovaAttivazione)
{
    SempreLAddizione(8, 12);
    FinestraNumeriMouse *f = apriNumeri("FormNumeriAddendo", 4);
    ASSERT_NE(f, nullptr);
    tasti(f, QString::number(f->modello().numeroCercato()));
    invio(f);
    ASSERT_EQ(f->TestoLog().count("\r\n"), 4);
    auto *davanti = new Form(QStringLiteral("FormDavanti"), 3000, 2000);
    GestoreFinestre::istanza().mostra(davanti);
    GestoreFinestre::istanza().scarica(davanti);
    EXPECT_EQ(GestoreFinestre::istanza().attiva(), f);
    EXPECT_EQ(f->TestoLog(), "\r\nSolo numeri - prova\r\n\r\n");
    EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());
    EXPECT_TRUE(f->TestoInput()->Enabled());
    EXPECT_EQ(f->TestoInput()->Text(), "");
    EXPECT_EQ(f->EtOperazione()->text(), " 8 + ____ =  20");
    EXPECT_EQ(NumeroEsatti, 1);
}

// Two clicks on "avanti": the second, already queued, runs while the first
// dispatches events; the addition shown is the one checked.
TEST_F(FinestreNumeri, DoppioClicSuAvanti)
{
    FinestraNumeriMouse *f = apriNumeri("FormNumeriTotale", 10);
    ASSERT_NE(f, nullptr);
    tasti(f, QString::number(f->modello().numeroCercato()));
    invio(f);
    QPushButton *avanti = f->PulsanteAvanti();
    const QPointF centro = QRectF(avanti->rect()).center();
    const QPointF globale = avanti->mapToGlobal(centro);
    QCoreApplication::postEvent(avanti, new QMouseEvent(QEvent::MouseButtonPress, centro, globale, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(avanti, new QMouseEvent(QEvent::MouseButtonRelease, centro, globale,
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QTest::mouseClick(avanti, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(avanti->isEnabled());
    // The sum of the addition on screen is taken as right.
    const QString mostrata = f->EtOperazione()->text();
    const auto parti = QRegularExpression(QStringLiteral("^ *(\\d+) \\+ +(\\d+) = $")).match(mostrata);
    ASSERT_TRUE(parti.hasMatch()) << mostrata.toStdString();
    tasti(f, QString::number(parti.captured(1).toInt() + parti.captured(2).toInt()));
    invio(f);
    EXPECT_EQ(NumeroEsatti, 2);
    EXPECT_EQ(NumeroErrati, 0);
}

// The number menu opens the windows of the mouse mode with the level and
// the title; "Esci" goes back to it.
TEST_F(FinestreNumeri, DalMenuNumeri)
{
    struct Voce {
        const char *pulsante;
        int indice;
        const char *finestra;
        const char *fineTitolo;
        int16_t lunghezza;
    };
    const Voce voci[] = {
        {"Command1", 12, "FormNumeriTotale", " cambio alle decine", 3},
        {"Command1", 27, "FormNumeriTotale", "aggiungi solo migliaia", 5},
        {"Command2", 1, "FormNumeriAddendo", "componi il 10", 2},
    };
    ModalitaInput = InputMouse;
    for (const Voce &v : voci) {
        SCOPED_TRACE(v.finestra);
        NumeroEsatti = 4;
        Form *menu = CreaFinestra(QStringLiteral("FormMenuNumeri"));
        ASSERT_NE(menu, nullptr);
        GestoreFinestre::istanza().mostra(menu);
        EXPECT_EQ(NumeroEsatti, 0);
        auto *b = menu->ctl<QPushButton>(QString::fromLatin1(v.pulsante), v.indice);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        auto *f = qobject_cast<FinestraNumeriMouse *>(GestoreFinestre::istanza().attiva());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->objectName(), v.finestra);
        EXPECT_EQ(TipoEsercizio, v.indice);
        EXPECT_TRUE(TitoloEsercizio.endsWith(QString::fromUtf8(v.fineTitolo)));
        EXPECT_EQ(f->TestoLog(), "\r\n" + TitoloEsercizio + "\r\n\r\n");
        EXPECT_EQ(f->TestoInput()->MaxLength(), v.lunghezza);
        EXPECT_EQ(f->EtichettaEsatti()->text(), "Esatte:  0");
        f->mnuEsci()->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NE(GestoreFinestre::istanza().attiva(), nullptr);
        EXPECT_EQ(GestoreFinestre::istanza().attiva()->objectName(), "FormMenuNumeri");
        ScaricaFinestreDiProva();
    }
}

// The window's texts come from its section of the language file.
TEST_F(FinestreNumeri, TestiDellaLingua)
{
    scriviFile(QStringLiteral("English.lng"),
               QByteArray("[FormNumeriTotale]\nMenuAzzera.Caption=&Reset counts\nmnuEsci.Caption=&Exit\n"
                          "PulsanteAvanti.Caption=&next\n"));
    LinguaCorrente = QStringLiteral("English");
    FinestraNumeriMouse *f = apriNumeri("FormNumeriTotale", 1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->MenuAzzera()->text(), "&Reset counts");
    EXPECT_EQ(f->mnuEsci()->text(), "&Exit");
    EXPECT_EQ(f->PulsanteAvanti()->text(), "&next");
    EXPECT_EQ(f->mnuStampa()->text(), "&Stampa");
}

// Held keys as the display server sends them (pairs of a release and a press
// not marked as repeats) act once: a held Enter after a wrong typed answer
// counts one wrong answer, after the right one one right answer; a held Enter
// or Space on "avanti" starts one new addition and counts nothing.
TEST_F(FinestreNumeri, UnTastoTenutoContaUnaVolta)
{
    using namespace tasti_prova;
    for (const char *nome : {"FormNumeriTotale", "FormNumeriAddendo"}) {
        NumeroEsatti = NumeroErrati = 0;
        FinestraNumeriMouse *f = apriNumeri(nome, 1);
        ASSERT_NE(f, nullptr);
        unsigned long long t = 100000;
        tasti(f, QString::number(sbagliato(f)));
        t = TieniPremuto(Ingresso(f->focusWidget()), Qt::Key_Return, 20, t);
        EXPECT_EQ(NumeroErrati, 1) << nome;
        EXPECT_EQ(NumeroEsatti, 0) << nome;
        for (Qt::Key tasto : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter}) {
            // Back to typing after the wrong answer, or a new addition.
            f->TestoInput()->TestoPerInput();
            f->TestoInput()->CasellaInput()->clear();
            tasti(f, QString::number(f->modello().numeroCercato()));
            const int esatte = NumeroEsatti;
            t = TieniPremuto(Ingresso(f->focusWidget()), Qt::Key_Return, 20, t);
            EXPECT_EQ(NumeroEsatti, esatte + 1) << nome;
            ASSERT_EQ(f->focusWidget(), f->PulsanteAvanti()) << nome;
            suoni.clear();
            t = TieniPremuto(Ingresso(f->PulsanteAvanti()), tasto, 20, t);
            EXPECT_TRUE(f->TestoInput()->Enabled()) << nome << " key " << tasto;
            EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());
            EXPECT_EQ(f->TestoInput()->Text(), "");
            EXPECT_EQ(f->focusWidget(), f->TestoInput()->CasellaInput());
            EXPECT_EQ(NumeroEsatti, esatte + 1);
            EXPECT_EQ(NumeroErrati, 1);
            EXPECT_TRUE(suoni.isEmpty());
        }
        ScaricaFinestreDiProva();
    }
}

} // namespace
