// The five exercise menus: what each button writes into the shared state, the
// window it opens in each input mode, the exercise title, the counters reset
// at load, the back buttons, windows not available yet, double clicks.
#include "frame/formmenuabaco.h"
#include "frame/formmenubarre.h"
#include "frame/formmenunumeri.h"
#include "frame/formmenuplu.h"
#include "frame/formmenutabella.h"
#include "frame/lingua.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "platform/cursore.h"
#include "platform/didascalie.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"
#include "tests/support/messaggi_prova.h"
#include "tests/support/support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

// Readable texts in failure messages (this file only).
[[maybe_unused]] static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

#include <functional>
#include <map>
#include <optional>

namespace {

// What an opened window found in the shared state when it was built.
struct Apertura {
    QString finestra;
    int16_t tipo;
    int32_t massimo;
    QString titolo;
};

// A stand-in for an exercise window of a family that is not under test.
class FinestraSegnaposto : public Form {
public:
    FinestraSegnaposto(const QString &nome, QList<Apertura> &aperture, std::function<void()> alCaricamento)
        : Form(nome, 3000, 2000), m_aperture(aperture), m_alCaricamento(std::move(alCaricamento))
    {
    }
    void Form_Load() override
    {
        m_aperture.append({nome(), TipoEsercizio, NumeroMassimo, TitoloEsercizio});
        registraLayout();
        if (m_alCaricamento)
            m_alCaricamento();
    }

private:
    QList<Apertura> &m_aperture;
    std::function<void()> m_alCaricamento;
};

const QStringList kFinestreEsercizi = {
    "FormBarre10",        "FormBarre10Scansione",        "FormBarre10ZF",       "FormBarre20",
    "FormBarre20Scansione", "FormBarre20ZF",             "FormNumeriTotale",    "FormNumeriTotaleScansione",
    "FormNumeriTotaleZF", "FormNumeriAddendo",           "FormNumeriAddendoScansione", "FormNumeriAddendoZF",
    "FormTabella",        "FormLU",                      "FormLUScansione",     "FormLUZF",
    "FormHLU",            "FormHLUScansione",            "FormHLUZF",           "FormAbaco",
    "FormAbacoScansione", "FormAbacoZF",                 "FormMenu",
};

// The run-time texts of the title, each recognisable, and a few translated captions.
const char *const kLingua =
    "[Strings]\n"
    "0024=\"<T10> \"\n0025=\"<T20> \"\n0026=\"<T99> \"\n0027=\"<T999> \"\n0028=\"<T9999> \"\n"
    "0029=\"<A10> \"\n0030=\"<A20> \"\n0031=\"Numeri: \"\n"
    "0036=\"<B99> \"\n0037=\"<B999> \"\n0038=\"<B9999> \"\n0039=\"Abaco: \"\n"
    "[FormMenuNumeri]\n"
    "Command1(12).Caption=\" exchange at the tens\"\n"
    "Command2(1).Caption=make &ten\n"
    "Label1.Caption=Numbers\n"
    "[FormMenuAbaco]\n"
    "Command1(15).Caption=\" no exchange\"\n"
    "[Messaggi]\n"
    "EsercizioNonDisponibile=Not yet!\n"
    "[FormMenuBarre]\n"
    "Command4.Caption=Up to 20\n";

class MenuEserciziProva : public ConFinestre<StatoPulito> {
protected:
    void SetUp() override
    {
        ConFinestre::SetUp();
        scriviFile("Prova.lng", kLingua);
        scriviFile("LangSetting.ini", "[Language]\nCurrentLanguage=Prova\n");
        LeggiLinguaCorrente();   // as start-up does
        ASSERT_EQ(LinguaCorrente, "Prova");
        for (const QString &n : kFinestreEsercizi)
            registraSegnaposto(n);
    }
    void TearDown() override
    {
        ConFinestre::TearDown();
        for (auto it = vecchie.begin(); it != vecchie.end(); ++it)
            SostituisciFinestra(it->first, it->second);
        vecchie.clear();
    }

    void registraSegnaposto(const QString &nome, std::function<void()> alCaricamento = {})
    {
        CostruttoreForm vecchio = SostituisciFinestra(nome, [this, nome, alCaricamento]() -> Form * {
            return new FinestraSegnaposto(nome, aperture, alCaricamento);
        });
        if (vecchie.find(nome) == vecchie.end())
            vecchie[nome] = vecchio;
    }
    void rimuoviFinestra(const QString &nome)
    {
        CostruttoreForm vecchio = SostituisciFinestra(nome, {});
        if (vecchie.find(nome) == vecchie.end())
            vecchie[nome] = vecchio;
    }

    Form *mostraMenu(const QString &nome)
    {
        Form *menu = CreaFinestra(nome);
        if (!menu) {
            ADD_FAILURE() << "menu not registered: " << nome.toStdString();
            return nullptr;
        }
        GestoreFinestre::istanza().mostra(menu);
        return menu;
    }

    static QPushButton *bottone(Form *menu, const QString &nome, int indice)
    {
        auto *b = menu->ctl<QPushButton>(nome, indice);
        if (!b)
            ADD_FAILURE() << "no button " << nome.toStdString() << "(" << indice << ")";
        return b;
    }

    std::map<QString, CostruttoreForm> vecchie;
    QList<Apertura> aperture;
    MessaggiDiProva messaggi;
};

struct CasoPulsante {
    const char *menu;
    const char *pulsante;
    int indice;                     // -1: not an array element
    std::optional<int16_t> tipo;    // TipoEsercizio written (nullopt: left as it was)
    std::optional<int32_t> massimo; // NumeroMassimo written
    const char *titolo;             // expected TitoloEsercizio (nullptr: not written)
    const char *finestre[3];        // mouse, scanning, Zefirpad
};

#define TOT(k, t) {"FormMenuNumeri", "Command1", k, k, {}, t, {"FormNumeriTotale", "FormNumeriTotaleScansione", "FormNumeriTotaleZF"}}
#define ADD(k, t) {"FormMenuNumeri", "Command2", k, k, {}, t, {"FormNumeriAddendo", "FormNumeriAddendoScansione", "FormNumeriAddendoZF"}}
#define ABA(k, t) {"FormMenuAbaco", "Command1", k, k, {}, t, {"FormAbaco", "FormAbacoScansione", "FormAbacoZF"}}
#define LU(n, k) {"FormMenuPLU", n, -1, k, {}, nullptr, {"FormLU", "FormLUScansione", "FormLUZF"}}
#define HLU(n, k) {"FormMenuPLU", n, -1, k, {}, nullptr, {"FormHLU", "FormHLUScansione", "FormHLUZF"}}
#define TAB(k) {"FormMenuTabella", "Command2", k, k, {}, nullptr, {"FormTabella", "FormTabella", "FormTabella"}}

const CasoPulsante kCasi[] = {
    {"FormMenuBarre", "Command2", -1, {}, 10, nullptr, {"FormBarre10", "FormBarre10Scansione", "FormBarre10ZF"}},
    {"FormMenuBarre", "Command4", -1, {}, 20, nullptr, {"FormBarre20", "FormBarre20Scansione", "FormBarre20ZF"}},
    TOT(1, "Numeri: <T10> contarello"),
    TOT(2, "Numeri: <T20> addendi entro il 10"),
    TOT(3, "Numeri: <T20> 10 + ...."),
    TOT(4, "Numeri: <T20> addendo > 10"),
    TOT(5, "Numeri: <T99> senza cambio"),
    TOT(6, "Numeri: <T99> con il cambio"),
    TOT(7, "Numeri: <T99> con e senza cambio"),
    TOT(8, "Numeri: <T99> aggiungi solo unità"),
    TOT(9, "Numeri: <T99> aggiungi solo decine"),
    TOT(10, "Numeri: <T999>  senza cambio"),
    TOT(11, "Numeri: <T999>  cambio alle unità"),
    TOT(12, "Numeri: <T999>  exchange at the tens"),
    TOT(13, "Numeri: <T999>  con un cambio"),
    TOT(14, "Numeri: <T999> con due cambi"),
    TOT(15, "Numeri: <T999>  con e senza cambi"),
    TOT(16, "Numeri: <T999>  aggiungi solo unità"),
    TOT(17, "Numeri: <T999>  aggiungi solo decine"),
    TOT(18, "Numeri: <T999> aggiungi solo centinaia"),
    TOT(19, "Numeri: <T9999>  senza cambio"),
    TOT(20, "Numeri: <T9999>  con un cambio"),
    TOT(21, "Numeri: <T9999> con due cambi"),
    TOT(22, "Numeri: <T9999> con tre cambi"),
    TOT(23, "Numeri: <T9999>  con e senza cambi"),
    TOT(24, "Numeri: <T9999>  aggiungi solo unità"),
    TOT(25, "Numeri: <T9999>  aggiungi solo decine"),
    TOT(26, "Numeri: <T9999> aggiungi solo centinaia"),
    TOT(27, "Numeri: <T9999> aggiungi solo migliaia"),
    ADD(1, "Numeri: <A10> make ten"),
    ADD(2, "Numeri: <A10> trova un addendo"),
    ADD(3, "Numeri: <A20> 10 + ... = 18"),
    ADD(4, "Numeri: <A20> completa il 20"),
    TAB(0), TAB(1), TAB(5), TAB(6), TAB(10),
    LU("Command2", 1), LU("Command3", 2), LU("Command4", 3), LU("Command14", 4), LU("Command5", 5),
    HLU("Command9", 1), HLU("Command11", 2), HLU("Command12", 3), HLU("Command8", 4), HLU("Command10", 5),
    HLU("Command7", 6), HLU("Command15", 7), HLU("Command6", 8), HLU("Command13", 9),
    ABA(1, "Abaco: <B99> senza cambio"),
    ABA(2, "Abaco: <B99> con il cambio"),
    ABA(3, "Abaco: <B99> con e senza cambio"),
    ABA(4, "Abaco: <B99> aggiungi solo unità"),
    ABA(5, "Abaco: <B99> aggiungi solo decine"),
    ABA(6, "Abaco: <B999>  senza cambio"),
    ABA(7, "Abaco: <B999>  cambio alle unità"),
    ABA(8, "Abaco: <B999>  cambio alle decine"),
    ABA(9, "Abaco: <B999>  con un cambio"),
    ABA(10, "Abaco: <B999> con due cambi"),
    ABA(11, "Abaco: <B999>  con e senza cambi"),
    ABA(12, "Abaco: <B999>  aggiungi solo unità"),
    ABA(13, "Abaco: <B999>  aggiungi solo decine"),
    ABA(14, "Abaco: <B999> aggiungi solo centinaia"),
    ABA(15, "Abaco: <B9999>  no exchange"),
    ABA(16, "Abaco: <B9999>  con un cambio"),
    ABA(17, "Abaco: <B9999> con due cambi"),
    ABA(18, "Abaco: <B9999> con tre cambi"),
    ABA(19, "Abaco: <B9999>  con e senza cambi"),
    ABA(20, "Abaco: <B9999>  aggiungi solo unità"),
    ABA(21, "Abaco: <B9999>  aggiungi solo decine"),
    ABA(22, "Abaco: <B9999> aggiungi solo centinaia"),
    ABA(23, "Abaco: <B9999> aggiungi solo migliaia"),
};

} // namespace

// Every exercise button, in every input mode: the state written before the
// window is built, the window of the mode, the menu closed, counts 0.
TEST_F(MenuEserciziProva, OgniPulsanteScriveLaSceltaEApreLaFinestraDellaModalita)
{
    const char *nomiModalita[] = {"mouse", "scansione manuale", "scansione automatica", "Zefirpad"};
    for (const CasoPulsante &c : kCasi) {
        for (int modalita = 0; modalita < 4; ++modalita) {
            SCOPED_TRACE(std::string(c.menu) + " " + c.pulsante + "(" + std::to_string(c.indice) + "), " +
                         nomiModalita[modalita]);
            ModalitaInput = int16_t(modalita);
            TipoEsercizio = 77;
            NumeroMassimo = 77;
            TitoloEsercizio = "vecchio";
            NumeroEsatti = 5;
            NumeroErrati = 6;
            aperture.clear();
            QPointer<Form> menu = mostraMenu(c.menu);
            ASSERT_TRUE(menu);
            EXPECT_EQ(NumeroEsatti, 0);
            EXPECT_EQ(NumeroErrati, 0);
            QPushButton *b = bottone(menu, c.pulsante, c.indice);
            ASSERT_TRUE(b);
            EXPECT_TRUE(b->isVisible());
            QTest::mouseClick(b, Qt::LeftButton);
            ASSERT_EQ(aperture.size(), 1);
            const Apertura &a = aperture.first();
            const int colonna = modalita == 0 ? 0 : modalita == 3 ? 2 : 1;
            EXPECT_EQ(a.finestra, c.finestre[colonna]);
            EXPECT_EQ(a.tipo, c.tipo.value_or(77));
            EXPECT_EQ(a.massimo, c.massimo.value_or(77));
            if (c.titolo) {
                EXPECT_EQ(a.titolo, QString::fromUtf8(c.titolo));
            } else {
                EXPECT_EQ(a.titolo, "vecchio");   // only the number and abacus menus write a title
            }
            EXPECT_TRUE(!menu || menu->scaricata());
            ASSERT_TRUE(GestoreFinestre::istanza().attiva());
            EXPECT_EQ(GestoreFinestre::istanza().attiva()->nome(), c.finestre[colonna]);
            ScaricaFinestreDiProva();
        }
    }
}

TEST_F(MenuEserciziProva, IlTitoloRipartiDaCapoAOgniAttivazione_SenzaTestiRestaLaDidascalia)
{
    // Activation starts the title from "0031" / "0039".
    TitoloEsercizio = "avanzo";
    mostraMenu("FormMenuNumeri");
    EXPECT_EQ(TitoloEsercizio, "Numeri: ");
    ScaricaFinestreDiProva();
    mostraMenu("FormMenuAbaco");
    EXPECT_EQ(TitoloEsercizio, "Abaco: ");
    ScaricaFinestreDiProva();

    // Without language texts the title is the caption alone.
    scriviFile("LangSetting.ini", "[Language]\nCurrentLanguage=Nessuna\n");
    LinguaCorrente.clear();
    Form *menu = mostraMenu("FormMenuNumeri");
    ASSERT_TRUE(menu);
    EXPECT_EQ(TitoloEsercizio, "");
    QTest::mouseClick(bottone(menu, "Command1", 12), Qt::LeftButton);
    ASSERT_EQ(aperture.size(), 1);
    EXPECT_EQ(aperture[0].titolo, " cambio alle decine");
}

TEST_F(MenuEserciziProva, UnaFinestraCheNonCeAncoraDaUnMessaggioEIlMenuResta)
{
    rimuoviFinestra("FormAbacoZF");
    ModalitaInput = InputTastieraZF;
    TipoEsercizio = 3;
    QPointer<Form> menu = mostraMenu("FormMenuAbaco");
    ASSERT_TRUE(menu);
    QTest::mouseClick(bottone(menu, "Command1", 15), Qt::LeftButton);
    QTest::mouseClick(bottone(menu, "Command1", 16), Qt::LeftButton);
    EXPECT_TRUE(aperture.isEmpty());
    ASSERT_EQ(messaggi.size(), 2);
    EXPECT_EQ(messaggi[0].testo, "Not yet!");   // from the language file
    EXPECT_EQ(messaggi[0].icona, QMessageBox::Information);
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->scaricata());
    EXPECT_EQ(GestoreFinestre::istanza().attiva(), menu);
    EXPECT_EQ(TipoEsercizio, 3);                 // nothing written
    EXPECT_EQ(TitoloEsercizio, "Abaco: ");       // and no half title left behind

    // Another mode works from the same menu, with a clean title.
    ModalitaInput = InputMouse;
    QTest::mouseClick(bottone(menu, "Command1", 15), Qt::LeftButton);
    ASSERT_EQ(aperture.size(), 1);
    EXPECT_EQ(aperture[0].finestra, "FormAbaco");
    EXPECT_EQ(aperture[0].titolo, "Abaco: <B9999>  no exchange");

    // Without a language file the message is the Italian one.
    ScaricaFinestreDiProva();
    messaggi.clear();
    ModalitaInput = InputTastieraZF;
    LinguaCorrente.clear();
    scriviFile("LangSetting.ini", "[Language]\nCurrentLanguage=Nessuna\n");
    menu = mostraMenu("FormMenuAbaco");
    QTest::mouseClick(bottone(menu, "Command1", 1), Qt::LeftButton);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].testo.startsWith("Questo esercizio non è ancora disponibile")) << messaggi[0].testo.toStdString();
}

TEST_F(MenuEserciziProva, UnDoppioClicApreUnaSolaFinestra)
{
    Form *menu = mostraMenu("FormMenuPLU");
    ASSERT_TRUE(menu);
    QPushButton *b = bottone(menu, "Command9", -1);
    b->click();
    b->click();
    EXPECT_EQ(aperture.size(), 1);
    ScaricaFinestreDiProva();

    // A second click dispatched while the next window is still loading.
    aperture.clear();
    QPointer<Form> numeri = mostraMenu("FormMenuNumeri");
    QPushButton *c = bottone(numeri, "Command1", 5);
    registraSegnaposto("FormNumeriTotale", [c] {
        if (c)
            c->click();
    });
    c->click();
    EXPECT_EQ(aperture.size(), 1);
    EXPECT_TRUE(!numeri || numeri->scaricata());
}

TEST_F(MenuEserciziProva, IPulsantiIndietroTornanoAlMenuPrincipale)
{
    struct Indietro {
        const char *menu, *pulsante;
        int indice;
    };
    const Indietro casi[] = {{"FormMenuBarre", "Command1", -1},  {"FormMenuNumeri", "Command1", 0},
                             {"FormMenuNumeri", "Command2", 0},  {"FormMenuTabella", "Command1", -1},
                             {"FormMenuPLU", "Command1", -1},    {"FormMenuAbaco", "Command1", 0}};
    for (const Indietro &c : casi) {
        SCOPED_TRACE(std::string(c.menu) + " " + c.pulsante);
        aperture.clear();
        TipoEsercizio = 42;
        QPointer<Form> menu = mostraMenu(c.menu);
        QPushButton *b = bottone(menu, c.pulsante, c.indice);
        ASSERT_TRUE(b);
        b->click();
        ASSERT_EQ(aperture.size(), 1);
        EXPECT_EQ(aperture[0].finestra, "FormMenu");
        EXPECT_EQ(TipoEsercizio, 42);
        EXPECT_TRUE(!menu || menu->scaricata());
        ScaricaFinestreDiProva();
    }
}

TEST_F(MenuEserciziProva, AspettoProgettato)
{
    Form *numeri = mostraMenu("FormMenuNumeri");
    ASSERT_TRUE(numeri);
    EXPECT_TRUE(numeri->windowFlags() & Qt::FramelessWindowHint);
    // Shown at the design size (tests do not maximize): twips / 15 = pixels.
    EXPECT_EQ(numeri->ctl<QPushButton>("Command1", 12)->geometry(), QRect(352, 208, 100, 45));
    EXPECT_EQ(numeri->ctl<QPushButton>("Command1", 0)->geometry(), QRect(520, 408, 268, 45));
    EXPECT_EQ(numeri->ctl<QPushButton>("Command1", 12)->font().pixelSize(), 13);   // 9.75 pt
    EXPECT_EQ(numeri->ctl<QPushButton>("Command1", 0)->font().pixelSize(), 16);    // 12 pt
    EXPECT_FALSE(numeri->ctl<QPushButton>("Command2", 0)->isVisible());
    // Captions keep their designed leading blank unless translated.
    EXPECT_EQ(numeri->ctl<QPushButton>("Command1", 10)->text(), " senza cambio");
    EXPECT_EQ(numeri->ctl<QPushButton>("Command1", 12)->text(), " exchange at the tens");
    auto *titolo = numeri->ctl<QLabel>("Label1");
    ASSERT_TRUE(titolo);
    EXPECT_EQ(titolo->text(), "Numbers");
    EXPECT_EQ(titolo->font().pixelSize(), 29);   // 21.75 pt
    EXPECT_TRUE(titolo->font().bold());
    EXPECT_EQ(titolo->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(numeri->ctl<QLabel>("Label4")->text(), "Entro 9.999");
    EXPECT_EQ(numeri->ctl<QLabel>("Label4")->font().pixelSize(), 11);   // 8.25 pt
    // The gradient is painted at activation.
    EXPECT_FALSE(numeri->cliente()->immagineSfondo().isNull());
    ScaricaFinestreDiProva();

    Form *barre = mostraMenu("FormMenuBarre");
    EXPECT_EQ(barre->ctl<QPushButton>("Command4")->text(), "Up to 20");
    EXPECT_EQ(barre->ctl<QPushButton>("Command2")->geometry(), QRect(16, 80, 172, 61));
    ScaricaFinestreDiProva();
    Form *abaco = mostraMenu("FormMenuAbaco");
    EXPECT_EQ(abaco->ctl<QPushButton>("Command1", 23)->geometry(), QRect(584, 264, 124, 45));
    ScaricaFinestreDiProva();
    Form *plu = mostraMenu("FormMenuPLU");
    EXPECT_EQ(plu->ctl<QPushButton>("Command13")->geometry(), QRect(424, 272, 172, 45));
    EXPECT_EQ(plu->ctl<QPushButton>("Command13")->text(), "aggiungi solo centinaia");
    ScaricaFinestreDiProva();
    Form *tabella = mostraMenu("FormMenuTabella");
    EXPECT_EQ(tabella->ctl<QPushButton>("Command2", 10)->geometry(), QRect(240, 176, 172, 61));
    EXPECT_EQ(tabella->ctl<QPushButton>("Command2", 10)->text(), "Contarello");
}

TEST_F(MenuEserciziProva, IlPuntatoreSegueCursoreSistema)
{
    for (bool sistema : {false, true}) {
        CursoreSistema = sistema;
        for (const char *nome : {"FormMenuBarre", "FormMenuNumeri", "FormMenuTabella", "FormMenuPLU", "FormMenuAbaco"}) {
            SCOPED_TRACE(std::string(nome) + (sistema ? " system" : " own"));
            Form *menu = mostraMenu(nome);
            ASSERT_TRUE(menu);
            int pulsanti = 0;
            for (const auto &c : menu->controlli()) {
                auto *b = qobject_cast<QPushButton *>(c.data());
                if (!b)
                    continue;
                ++pulsanti;
                EXPECT_TRUE(HaCursoreProprio(b));
                EXPECT_EQ(b->testAttribute(Qt::WA_SetCursor), !sistema) << b->objectName().toStdString();
            }
            EXPECT_GT(pulsanti, 2);
            ScaricaFinestreDiProva();
        }
    }
}
