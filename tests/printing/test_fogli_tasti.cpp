// The Zefirpad key sheets: every square over the touch zone of its key in the
// family's grid (the table the link decodes touches with), the layout at the
// sizes of real screens, what each square shows, and the sheet's life: handed
// to the print dialog once, gone as soon as the dialog returns.
#include "controls/griglia_tocco.h"
#include "frame/finestra_esercizio.h"
#include "frame/registro_finestre.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"
#include "printing/cattura_finestra.h"
#include "printing/fogli_tasti.h"
#include "printing/formstampafoglio.h"
#include "printing/frmavviastampa.h"
#include "printing/motore_stampa.h"
#include "printing/stampa_foglio.h"
#include "tests/printing/fogli_attesi.h"
#include "tests/printing/test_dialogo_stampa_finto.h"
#include "tests/support/messaggi_prova.h"
#include "tests/support/support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// ---------------------------------------------------------------- the sheets and the touch zones

// How far a key's touch zone reaches beyond its square, by row of keys: cells
// above the square and cells below it. Across, every zone is its square.
struct ZoneDelFoglio {
    const DescrizioneFoglio &(*foglio)();
    std::vector<int> sopra;
    std::vector<int> sotto;
};

const ZoneDelFoglio kZone[] = {
    // The bar and number windows: the zones of the first two rows begin one
    // cell above their squares, the last row's ends one cell below.
    {FoglioNumeri, {1, 1, 0, 0}, {0, 0, 0, 1}},
    {FoglioNumeri2, {1, 1, 0, 0}, {0, 0, 0, 1}},
    // The block windows: squares and zones coincide.
    {FoglioLU, {0, 0, 0}, {0, 0, 0}},
    {FoglioPLU, {0, 0, 0}, {0, 0, 0}},
    // The abacus: the first row's zones one cell above, the last row's one below.
    {FoglioAbaco, {1, 0, 0}, {0, 0, 1}},
};

TEST(FogliTasti, OgniQuadratoStaSullaZonaDelSuoTasto)
{
    for (const ZoneDelFoglio &z : kZone) {
        const DescrizioneFoglio &f = z.foglio();
        SCOPED_TRACE(f.nome.toStdString());
        ASSERT_NE(f.griglia, nullptr);
        const GrigliaTocco &g = *f.griglia;
        ASSERT_EQ(int(f.tasti.size()), g.numeroTasti());
        ASSERT_EQ(z.sopra.size(), g.righe.size());
        for (std::size_t i = 0; i < f.tasti.size(); ++i) {
            SCOPED_TRACE("square " + std::to_string(i));
            const TastoFoglio &t = f.tasti[i];
            const int tasto = int(i) + 1;
            const int riga = g.RigaDelTasto(tasto), colonna = g.ColonnaDelTasto(tasto);
            const IntervalloTocco across = CelleCoperte(t.colonna, f.larghezzaTasto);
            const IntervalloTocco down = CelleCoperte(t.riga, f.altezzaTasto);
            EXPECT_EQ(across.primo, g.colonne[colonna].primo);
            EXPECT_EQ(across.ultimo, g.colonne[colonna].ultimo);
            EXPECT_EQ(down.primo - z.sopra[riga], g.righe[riga].primo);
            EXPECT_EQ(down.ultimo + z.sotto[riga], g.righe[riga].ultimo);
            // Every cell under the square is decoded as its key.
            for (int y = down.primo; y <= down.ultimo; ++y)
                for (int x = across.primo; x <= across.ultimo; ++x)
                    ASSERT_EQ(g.Tasto(x, y), tasto) << "cell " << x << "," << y;
            // The square lies on the sheet.
            EXPECT_GE(across.primo, 1);
            EXPECT_LE(across.ultimo, ColonneFoglio);
            EXPECT_GE(down.primo, 1);
            EXPECT_LE(down.ultimo, RigheFoglio);
        }
    }
}

// What each square shows: a square is hidden exactly where its key does
// nothing in the windows that show the sheet.
TEST(FogliTasti, CosaMostraOgniQuadrato)
{
    struct Atteso {
        const DescrizioneFoglio &(*foglio)();
        // By square: "" hidden, a digit or letter, or the picture's control and file.
        std::vector<const char *> tasti;
    };
    const Atteso casi[] = {
        {FoglioNumeri,
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "", "", "Image4 cestino", "Image1 aiuto",
          "Image2 conferma", "Image3 avanti"}},
        {FoglioNumeri2,
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "", "", "Image4 cestino", "", "Image2 conferma",
          "Image3 avanti"}},
        {FoglioLU,
         {"", "da", "u", "", "", "Image4 cambio_u_da", "Image1 cestino", "Image2 conferma", "Image3 avanti"}},
        {FoglioPLU,
         {"h", "da", "u", "", "Image5 cambio_da_h", "Image4 cambio_u_da", "Image1 cestino", "Image2 conferma",
          "Image3 avanti"}},
        {FoglioAbaco,
         {"k", "h", "da", "u", "", "Image6 cambio_h_k", "Image5 cambio_da_h", "Image4 cambio_u_da", "",
          "Image1 cestino", "Image2 conferma", "Image3 avanti"}},
    };
    for (const Atteso &a : casi) {
        const DescrizioneFoglio &f = a.foglio();
        SCOPED_TRACE(f.nome.toStdString());
        ASSERT_EQ(f.tasti.size(), a.tasti.size());
        for (std::size_t i = 0; i < f.tasti.size(); ++i) {
            const TastoFoglio &t = f.tasti[i];
            QString visto;
            if (t.contenuto == ContenutoTasto::Immagine)
                visto = t.nomeImmagine + " " + QFileInfo(t.immagine).baseName();
            else if (t.contenuto != ContenutoTasto::Nascosto)
                visto = t.testo;
            EXPECT_EQ(visto.toStdString(), a.tasti[i]) << "square " << i;
            if (t.contenuto == ContenutoTasto::Immagine) {
                EXPECT_TRUE(QFile::exists(t.immagine)) << t.immagine.toStdString();
            }
        }
    }
    // The place values have one colour and one label index on every sheet.
    struct Lettera {
        const char *testo;
        QColor colore;
    };
    const Lettera lettere[] = {{"k", QColor(255, 255, 0)},
                               {"h", QColor(0, 255, 0)},
                               {"da", QColor(255, 0, 0)},
                               {"u", QColor(0, 255, 255)}};
    for (const DescrizioneFoglio *f : {&FoglioLU(), &FoglioPLU(), &FoglioAbaco()}) {
        for (const TastoFoglio &t : f->tasti) {
            if (t.contenuto != ContenutoTasto::Lettera)
                continue;
            for (const Lettera &l : lettere) {
                if (t.testo == QLatin1String(l.testo)) {
                    EXPECT_EQ(t.colore, l.colore) << f->nome.toStdString() << " " << l.testo;
                }
            }
        }
    }
    // Label3(i) is the letter of square i.
    EXPECT_EQ(FoglioLU().tasti[1].indiceEtichetta, 1);
    EXPECT_EQ(FoglioLU().tasti[2].indiceEtichetta, 2);
    EXPECT_EQ(FoglioPLU().tasti[0].indiceEtichetta, 0);
    EXPECT_EQ(FoglioAbaco().tasti[3].indiceEtichetta, 3);
}

// ---------------------------------------------------------------- the layout at real sizes

TEST(FogliTasti, UnitaDelFoglio)
{
    struct Caso {
        int larghezza, altezza;   // twips
        int x, y;
    };
    const Caso casi[] = {
        {15360, 11520, 640, 500},    // 1024 x 768 pixels
        {19200, 15360, 800, 667},    // 1280 x 1024: 15360 / 23 = 667.8, truncated
        {28800, 16200, 1200, 704},   // 1920 x 1080
        {23, 22, 0, 0},              // smaller than the grid
        {-15, -15, 0, 0},            // no size
    };
    for (const Caso &c : casi) {
        const UnitaFoglio u = UnitaDelFoglio(c.larghezza, c.altezza);
        EXPECT_EQ(u.x, c.x) << c.larghezza;
        EXPECT_EQ(u.y, c.y) << c.altezza;
    }
    // At 1024 x 768 the grid's 24 columns end at the right edge and its 23
    // rows 20 twips above the bottom.
    const UnitaFoglio u = UnitaDelFoglio(15360, 11520);
    EXPECT_EQ(ColonneFoglio * u.x, 15360);
    EXPECT_EQ(RigheFoglio * u.y, 11500);
}

// The squares at the screen sizes the sheets are described at (twips): left
// edges by column, top edges by row, every square's width and height.
struct MisuraDescritta {
    const DescrizioneFoglio &(*foglio)();
    int larghezza, altezza;   // the window, twips
    std::vector<int> sinistre, alti;
    int lato, altezzaQuadrato;

    QRect quadrato(std::size_t i) const
    {
        const std::size_t colonne = sinistre.size();
        return QRect(sinistre[i % colonne], alti[i / colonne], lato, altezzaQuadrato);
    }
};

const MisuraDescritta kMisureDescritte[] = {
    // 1024 x 768 pixels.
    {FoglioNumeri, 15360, 11520, {640, 4480, 8320, 12160}, {1000, 3500, 6000, 8500}, 2560, 2000},
    {FoglioNumeri2, 15360, 11520, {640, 4480, 8320, 12160}, {1000, 3500, 6000, 8500}, 2560, 2000},
    {FoglioLU, 15360, 11520, {640, 5760, 10880}, {500, 4000, 7500}, 3840, 3000},
    {FoglioPLU, 15360, 11520, {640, 5760, 10880}, {500, 4000, 7500}, 3840, 3000},
    {FoglioAbaco, 15360, 11520, {640, 4480, 8320, 12160}, {1000, 4500, 8000}, 2560, 2500},
    // 1280 x 1024 pixels.
    {FoglioNumeri, 19200, 15360, {800, 5600, 10400, 15200}, {1334, 4669, 8004, 11339}, 3200, 2668},
    {FoglioLU, 19200, 15360, {800, 7200, 13600}, {667, 5336, 10005}, 4800, 4002},
    {FoglioAbaco, 19200, 15360, {800, 5600, 10400, 15200}, {1334, 6003, 10672}, 3200, 3335},
};

// The same squares at 1024 x 768 pixels for the sheet of that name.
const MisuraDescritta &A1024(const QString &nome)
{
    for (const MisuraDescritta &m : kMisureDescritte)
        if (m.larghezza == 15360 && m.foglio().nome == nome)
            return m;
    ADD_FAILURE() << "no size described for " << nome.toStdString();
    return kMisureDescritte[0];
}

TEST(FogliTasti, DisposizioneAlleMisureDegliSchermi)
{
    for (const MisuraDescritta &c : kMisureDescritte) {
        const DescrizioneFoglio &f = c.foglio();
        SCOPED_TRACE(f.nome.toStdString() + " at " + std::to_string(c.larghezza));
        const auto d = DisponiFoglio(f, c.larghezza, c.altezza);
        const std::size_t colonne = c.sinistre.size();
        ASSERT_EQ(d.size(), colonne * c.alti.size());
        for (std::size_t i = 0; i < d.size(); ++i)
            EXPECT_EQ(d[i].quadrato, c.quadrato(i)) << "square " << i;
    }
}

// A screen far wider than 16-bit twips can hold (4000 x 3000 pixels is 60000
// x 45000 twips, units of 2500 x 1956 twips): the squares still lie where the
// units put them.
TEST(FogliTasti, SchermiGrandiNonTraboccano)
{
    for (const fogli_attesi::FoglioAtteso &a : fogli_attesi::kFogli) {
        SCOPED_TRACE(a.nome);
        const DescrizioneFoglio *f = FoglioDiNome(QString::fromLatin1(a.nome));
        ASSERT_NE(f, nullptr);
        const auto d = DisponiFoglio(*f, 60000, 45000);
        ASSERT_EQ(int(d.size()), a.numero());
        for (int i = 0; i < a.numero(); ++i) {
            EXPECT_EQ(d[i].quadrato, a.quadrato(i, 2500, 1956)) << "square " << i;
            EXPECT_EQ(d[i].visibile, a.visibile(i)) << "square " << i;
            EXPECT_LE(d[i].quadrato.right(), 60000);
        }
    }
}

TEST(FogliTasti, EtichettaCentrata)
{
    // Half the difference, truncated toward zero: a label larger than its
    // square by 3 twips moves 1 twip out, not 2.
    EXPECT_EQ(ScostamentoCentrato(2000, 2003), -1);
    EXPECT_EQ(ScostamentoCentrato(2000, 2004), -2);
    EXPECT_EQ(ScostamentoCentrato(2000, 1000), 500);
    EXPECT_EQ(ScostamentoCentrato(2001, 1000), 500);
}

TEST(FogliTasti, TitoloDellaStampa)
{
    EXPECT_EQ(TitoloStampaFoglio(), QStringLiteral("Stampa foglio 'Esercitazioni sulle contarello' tastiera Zefirpad"));
}

// ---------------------------------------------------------------- the windows

// A stand-in for the Zefirpad window under the sheet: it counts its activations.
class FinestraSotto : public Form {
public:
    FinestraSotto() : Form(QStringLiteral("FinestraSotto"), 6000, 4000) {}
    void Form_Activate() override { ++attivazioni; }
    int attivazioni = 0;
};

struct Chiamata {
    QPointer<QWidget> oggetto;
    int x = 0, y = 0, w = 0, h = 0, orientamento = 0;
    QString titolo;
};

class FinestreFogli : public FinestreDiProva {
protected:
    void SetUp() override
    {
        FinestreDiProva::SetUp();
        // A printer whose printable A4 landscape page is 287 x 200 mm.
        impostaChiamate(287, 200, nullptr);
    }
    void TearDown() override
    {
        ImpostaStampaFoglioProva({});
        FinestreDiProva::TearDown();
    }

    // dentro: what the dialog does while it is open over the sheet.
    void impostaChiamate(int larghezza, int altezza, std::function<void(QWidget *)> dentro)
    {
        ChiamateStampaFoglio c;
        c.FoglioStampa = [this, larghezza, altezza](int &l, int &a, int orientamento) {
            ++foglioStampa;
            orientamentoChiesto = orientamento;
            l = larghezza;
            a = altezza;
            return larghezza > 0;
        };
        c.StampaFCPB = [this, dentro](QWidget *o, int x, int y, int w, int h, int orientamento, const QString &t) {
            chiamate.push_back({o, x, y, w, h, orientamento, t});
            if (auto *f = qobject_cast<FormStampaFoglio *>(o)) {
                stampatoDentro = f->Stampato();
                scaricatoDentro = f->scaricata();
            }
            if (dentro)
                dentro(o);
            return w > 0 && h > 0;
        };
        ImpostaStampaFoglioProva(std::move(c));
    }

    // The sheet of that name opened over a window, as the key-sheet menu
    // does after its Yes: the window under it stays loaded.
    QPointer<FormStampaFoglio> apri(const QString &nome, QSize misura = QSize(1024, 768))
    {
        if (!sotto) {
            sotto = new FinestraSotto;
            GestoreFinestre::istanza().mostra(sotto);
        }
        auto *f = qobject_cast<FormStampaFoglio *>(CreaFinestra(nome));
        EXPECT_NE(f, nullptr) << nome.toStdString();
        if (!f)
            return nullptr;
        f->resize(misura);
        QPointer<FormStampaFoglio> guardia(f);
        GestoreFinestre::istanza().mostra(f);
        // The activation has ended: the sheet goes from the event loop.
        caricatoDopoMostra = guardia && !guardia->scaricata();
        sottoDopoMostra = sotto ? sotto->attivazioni : -1;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !guardia || guardia->scaricata(); }, 5000));
        return guardia;
    }

    // A sheet laid out at a size, loaded but never activated.
    std::unique_ptr<FormStampaFoglio> senzaStampa(const QString &nome, QSize misura)
    {
        std::unique_ptr<FormStampaFoglio> f(qobject_cast<FormStampaFoglio *>(CreaFinestra(nome)));
        if (!f)
            return f;
        f->carica();
        f->setAttribute(Qt::WA_DontShowOnScreen);
        f->show();
        f->resize(misura);
        QCoreApplication::processEvents();
        f->Disponi();
        return f;
    }

    int foglioStampa = 0;
    int orientamentoChiesto = 0;
    std::vector<Chiamata> chiamate;
    bool stampatoDentro = false;
    bool scaricatoDentro = true;
    bool caricatoDopoMostra = false;
    int sottoDopoMostra = -1;
    QPointer<FinestraSotto> sotto;
};

TEST_F(FinestreFogli, OgniFoglioERegistrato)
{
    for (const QString &nome : NomiFogli()) {
        EXPECT_TRUE(FinestraRegistrata(nome)) << nome.toStdString();
        std::unique_ptr<Form> f(CreaFinestra(nome));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->nome(), nome);
        EXPECT_TRUE(f->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(f->cliente()->palette().color(QPalette::Window), QColor(Qt::white));
    }
}

// The first activation hands the sheet to the print dialog once, with the
// printable page of the printer in landscape; when the dialog returns the
// sheet unloads itself and the window under it is activated again.
TEST_F(FinestreFogli, StampaUnaVoltaPoiSiChiude)
{
    for (const QString &nome : NomiFogli()) {
        SCOPED_TRACE(nome.toStdString());
        chiamate.clear();
        foglioStampa = 0;
        const int attivazioniSotto = sotto ? sotto->attivazioni : 1;
        QPointer<FormStampaFoglio> f = apri(nome);
        EXPECT_EQ(foglioStampa, 1);
        EXPECT_EQ(orientamentoChiesto, 2);
        ASSERT_EQ(chiamate.size(), 1u);
        const Chiamata &c = chiamate[0];
        EXPECT_EQ(c.oggetto, f.data());
        EXPECT_EQ(c.x, 0);
        EXPECT_EQ(c.y, 0);
        EXPECT_EQ(c.w, 287);
        EXPECT_EQ(c.h, 200);
        EXPECT_EQ(c.orientamento, 0);
        EXPECT_EQ(c.titolo, QStringLiteral("Stampa foglio 'Esercitazioni sulle contarello' tastiera Zefirpad"));
        // Marked before the dialog opened, still on the screen inside it.
        EXPECT_TRUE(stampatoDentro);
        EXPECT_FALSE(scaricatoDentro);
        // Gone as soon as its activation has ended, and only then the window
        // under it runs its activation again, once.
        EXPECT_TRUE(caricatoDopoMostra);
        ASSERT_TRUE(sotto);
        EXPECT_EQ(sottoDopoMostra, attivazioniSotto);
        EXPECT_TRUE(!f || f->scaricata());
        EXPECT_EQ(sotto->attivazioni, attivazioniSotto + 1);
        EXPECT_EQ(GestoreFinestre::istanza().attiva(), sotto.data());
    }
}

// The activation that reaches the sheet while the dialog is still open (the
// dialog unloading itself hands the front back to the sheet) starts no second
// print and leaves the sheet to close when the dialog has returned.
TEST_F(FinestreFogli, UnaAttivazioneDentroLaStampaNonStampaDiNuovo)
{
    int attivazioniDentro = 0;
    impostaChiamate(287, 200, [&](QWidget *o) {
        auto *f = qobject_cast<FormStampaFoglio *>(o);
        ASSERT_NE(f, nullptr);
        f->Form_Activate();
        f->Form_Activate();
        ++attivazioniDentro;
        EXPECT_FALSE(f->scaricata());
        EXPECT_TRUE(f->inStampa());
    });
    QPointer<FormStampaFoglio> f = apri(QStringLiteral("FormStampaFoglioNumeri"));
    EXPECT_EQ(attivazioniDentro, 1);
    EXPECT_EQ(foglioStampa, 1);
    EXPECT_EQ(chiamate.size(), 1u);
    EXPECT_TRUE(!f || f->scaricata());
}

// A modal dialog shown and unloaded through the window manager, as the print
// dialog is: unloading it hands the front back to the sheet (an activation
// inside StampaFCPB), then the sheet goes and the window under it is
// activated once.
class DialogoProva : public Form {
public:
    DialogoProva() : Form(QStringLiteral("DialogoProva"), 3000, 2000) {}
    void Form_Activate() override
    {
        ++attivazioni;
        QTimer::singleShot(0, this, [this] { GestoreFinestre::istanza().scarica(this); });
    }
    int attivazioni = 0;
};

TEST_F(FinestreFogli, DialogoModaleDelGestore)
{
    int attivazioniDialogo = 0;
    int attivoDopoDialogo = 0;
    impostaChiamate(287, 200, [&](QWidget *o) {
        auto *d = new DialogoProva;
        QPointer<DialogoProva> g(d);
        GestoreFinestre::istanza().mostraModale(d);
        attivazioniDialogo = 1;
        // The sheet is the active window again, still on the screen.
        attivoDopoDialogo = GestoreFinestre::istanza().attiva() == o ? 1 : 0;
        EXPECT_FALSE(qobject_cast<Form *>(o)->scaricata());
    });
    QPointer<FormStampaFoglio> f = apri(QStringLiteral("FormStampaPLU"));
    EXPECT_EQ(attivazioniDialogo, 1);
    EXPECT_EQ(attivoDopoDialogo, 1);
    EXPECT_EQ(chiamate.size(), 1u);
    EXPECT_EQ(foglioStampa, 1);
    EXPECT_TRUE(!f || f->scaricata());
    ASSERT_TRUE(sotto);
    EXPECT_EQ(sotto->attivazioni, 2);   // when it opened, and when the sheet went
    EXPECT_EQ(GestoreFinestre::istanza().attiva(), sotto.data());
}

// No usable printer: FoglioStampa gives -1 and -1 and StampaFCPB returns
// without a dialog. The sheet, full-screen and without border, closes at once
// instead of waiting for an activation that never comes.
TEST_F(FinestreFogli, SenzaStampanteSiChiudeSubito)
{
    impostaChiamate(-1, -1, nullptr);
    QPointer<FormStampaFoglio> f = apri(QStringLiteral("FormStampaAbaco"));
    ASSERT_EQ(chiamate.size(), 1u);
    EXPECT_EQ(chiamate[0].w, -1);
    EXPECT_EQ(chiamate[0].h, -1);
    EXPECT_TRUE(!f || f->scaricata());
    EXPECT_EQ(GestoreFinestre::istanza().attiva(), sotto.data());
    // The next Yes loads a new sheet, which prints again.
    QPointer<FormStampaFoglio> g = apri(QStringLiteral("FormStampaAbaco"));
    EXPECT_EQ(chiamate.size(), 2u);
    EXPECT_EQ(foglioStampa, 2);
    EXPECT_TRUE(!g || g->scaricata());
}

// The sheet cannot be captured for the print (its picture finds no memory):
// the print dialog says so and is never shown, the sheet closes at once, and
// the window under it goes on; the next Yes prints as usual.
TEST_F(FinestreFogli, UnaCatturaFallitaChiudeIlFoglio)
{
    SistemaFinto sistema;
    StampanteFinta laser;
    laser.nome = QStringLiteral("Laser");
    laser.cartaPredefinita = QPageSize(QPageSize::A3);
    sistema.elenco = {laser};
    sistema.nomePredefinita = laser.nome;
    SistemaFintoInUso uso(sistema);
    MotoreStampa::istanza().Azzera();
    // The sheets' own calls of the print dialog, not the test's.
    ImpostaStampaFoglioProva({});
    MessaggiDiProva messaggi;
    int dialoghi = 0;
    ImpostaOsservatoreDialogoProva([&](frmAvviaStampa &d) {
        ++dialoghi;
        d.cmdChiudi->click();
    });
    auto ripristina = qScopeGuard([] {
        ImpostaMemoriaCatturaProva(0);
        ImpostaOsservatoreDialogoProva({});
        MotoreStampa::istanza().Azzera();
    });

    ImpostaMemoriaCatturaProva(1);
    QPointer<FormStampaFoglio> f = apri(QStringLiteral("FormStampaLU"));
    EXPECT_EQ(dialoghi, 0);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0].titolo, QStringLiteral(" Errore nella stampa del documento."));
    EXPECT_EQ(messaggi[0].testo, QStringLiteral("Si e' verificata una condizione\r\n"
                                                "inaspettata elaborando l' immagine.\r\n\r\nErrore della stampante."));
    EXPECT_EQ(messaggi[0].icona, QMessageBox::Critical);
    EXPECT_TRUE(caricatoDopoMostra);
    EXPECT_TRUE(!f || f->scaricata());
    EXPECT_EQ(DialogoStampaAperto(), nullptr);
    ASSERT_TRUE(sotto);
    EXPECT_EQ(sotto->attivazioni, 2);   // when it opened, and when the sheet went
    EXPECT_EQ(GestoreFinestre::istanza().attiva(), sotto.data());

    ImpostaMemoriaCatturaProva(0);
    QPointer<FormStampaFoglio> g = apri(QStringLiteral("FormStampaLU"));
    EXPECT_EQ(dialoghi, 1);
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(!g || g->scaricata());
    EXPECT_EQ(sotto->attivazioni, 3);
    EXPECT_EQ(GestoreFinestre::istanza().attiva(), sotto.data());
}

// An activation that reaches a sheet already printed (before it has gone)
// unloads it and calls nothing.
TEST_F(FinestreFogli, LAttivazioneDopoLaStampaChiude)
{
    auto *f = qobject_cast<FormStampaFoglio *>(CreaFinestra(QStringLiteral("FormStampaLU")));
    ASSERT_NE(f, nullptr);
    QPointer<FormStampaFoglio> g(f);
    GestoreFinestre::istanza().mostra(f);
    ASSERT_TRUE(g);
    EXPECT_TRUE(f->Stampato());
    EXPECT_FALSE(f->scaricata());
    f->Form_Activate();
    EXPECT_TRUE(f->scaricata());
    EXPECT_EQ(chiamate.size(), 1u);
    EXPECT_EQ(foglioStampa, 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(!g || g->scaricata());
}

// The controls as the first activation leaves them at 1024 x 768, in pixels:
// squares, captions, letters and pictures where the layout puts them.
TEST_F(FinestreFogli, ControlliDelleFinestreA1024)
{
    struct Conta {
        const char *nome;
        int visibili, etichette, immagini;
    };
    const Conta conte[] = {
        {"FormStampaFoglioNumeri", 14, 10, 4}, {"FormStampaFoglioNumeri2", 13, 10, 3}, {"FormStampaLU", 6, 2, 4},
        {"FormStampaPLU", 8, 3, 5},           {"FormStampaAbaco", 10, 4, 6},
    };
    for (const Conta &c : conte) {
        SCOPED_TRACE(c.nome);
        auto f = senzaStampa(QString::fromLatin1(c.nome), QSize(1024, 768));
        ASSERT_TRUE(f);
        ASSERT_EQ(f->cliente()->size(), QSize(1024, 768));
        const DescrizioneFoglio &d = f->foglio();
        const fogli_attesi::FoglioAtteso *atteso = fogli_attesi::AttesoDiNome(c.nome);
        ASSERT_NE(atteso, nullptr);
        ASSERT_EQ(int(d.tasti.size()), atteso->numero());
        // 1024 x 768 pixels are 15360 x 11520 twips.
        const MisuraDescritta &misura = A1024(QString::fromLatin1(c.nome));
        int visibili = 0, etichette = 0, immagini = 0;
        for (std::size_t i = 0; i < d.tasti.size(); ++i) {
            const TastoFoglio &t = d.tasti[i];
            auto *q = f->ctl<QuadratoTasto>(QStringLiteral("Shape1"), int(i));
            ASSERT_NE(q, nullptr) << i;
            const QRect twips = misura.quadrato(i);
            EXPECT_EQ(f->disposizione()[i].quadrato, twips) << i;
            // Each edge within half a pixel of where the twips put it.
            EXPECT_LE(std::abs(q->x() * 15 - twips.x()), 8) << i;
            EXPECT_LE(std::abs(q->y() * 15 - twips.y()), 8) << i;
            EXPECT_LE(std::abs((q->x() + q->width()) * 15 - (twips.x() + twips.width())), 8) << i;
            EXPECT_LE(std::abs((q->y() + q->height()) * 15 - (twips.y() + twips.height())), 8) << i;
            EXPECT_EQ(!q->isHidden(), atteso->visibile(int(i))) << i;
            visibili += !q->isHidden();
            if (t.contenuto == ContenutoTasto::Cifra || t.contenuto == ContenutoTasto::Lettera) {
                auto *l = f->ctl<QLabel>(d.nomeEtichette, t.indiceEtichetta);
                ASSERT_NE(l, nullptr) << i;
                EXPECT_FALSE(l->isHidden());
                ++etichette;
                if (t.contenuto == ContenutoTasto::Cifra) {
                    // "0" to "9", without a leading blank, centred on the square.
                    EXPECT_EQ(l->text(), QString::number(int(i)));
                    EXPECT_LE(std::abs(l->geometry().center().x() - q->geometry().center().x()), 1) << i;
                    EXPECT_LE(std::abs(l->geometry().center().y() - q->geometry().center().y()), 1) << i;
                    EXPECT_TRUE(q->geometry().contains(l->geometry())) << i;
                } else {
                    EXPECT_EQ(l->text(), t.testo);
                    EXPECT_EQ(l->geometry(), q->geometry()) << i;
                    EXPECT_EQ(l->palette().color(QPalette::Window), t.colore);
                    EXPECT_TRUE(l->autoFillBackground());
                    // The letter fits its square.
                    const QFontMetrics m(l->font());
                    EXPECT_LE(m.horizontalAdvance(l->text()), l->width()) << i;
                    EXPECT_LE(m.height(), l->height()) << i;
                }
            }
            if (t.contenuto == ContenutoTasto::Immagine) {
                auto *im = f->ctl<ImmagineCornice>(t.nomeImmagine);
                ASSERT_NE(im, nullptr) << i;
                EXPECT_TRUE(im->haImmagine()) << t.immagine.toStdString();
                EXPECT_FALSE(im->isHidden());
                EXPECT_TRUE(q->geometry().contains(im->geometry())) << i;
                // Not a sliver: the picture takes most of its square.
                EXPECT_GE(im->height(), q->height() * 2 / 3) << i;
                ++immagini;
            }
        }
        EXPECT_EQ(visibili, c.visibili);
        EXPECT_EQ(etichette, c.etichette);
        EXPECT_EQ(immagini, c.immagini);
        // The outline is 5 pixels wide on the digit sheets, 9 on the others.
        EXPECT_EQ(f->ctl<QuadratoTasto>(QStringLiteral("Shape1"), 1)->spessore(), atteso->bordoPixel);
    }
    // Squares 10 and 11 never show, nor square 13 on the number windows' sheet.
    auto n2 = senzaStampa(QStringLiteral("FormStampaFoglioNumeri2"), QSize(1280, 1024));
    for (int i : {10, 11, 13})
        EXPECT_TRUE(n2->ctl<QuadratoTasto>(QStringLiteral("Shape1"), i)->isHidden()) << i;
    EXPECT_EQ(n2->ctl<QWidget>(QStringLiteral("Image1")), nullptr);
}

// Every resize lays the sheet out again from its new size: the letters cover
// their squares exactly and the squares move with the units.
TEST_F(FinestreFogli, DopoUnRidimensionamento)
{
    struct Misura {
        QSize pixel;
        int unitaX, unitaY;   // twips: width * 15 \ 24, height * 15 \ 23
    };
    const Misura misure[] = {
        {QSize(1920, 1080), 1200, 704},
        {QSize(1280, 1024), 800, 667},
        {QSize(800, 600), 500, 391},
        {QSize(1754, 1240), 1096, 808},
    };
    const fogli_attesi::FoglioAtteso &abaco = *fogli_attesi::AttesoDiNome("FormStampaAbaco");
    auto f = senzaStampa(QStringLiteral("FormStampaAbaco"), QSize(1024, 768));
    ASSERT_TRUE(f);
    for (const Misura &m : misure) {
        SCOPED_TRACE(std::to_string(m.pixel.width()) + "x" + std::to_string(m.pixel.height()));
        f->resize(m.pixel);
        QCoreApplication::processEvents();
        ASSERT_EQ(f->cliente()->size(), m.pixel);
        for (int i = 0; i < abaco.numero(); ++i) {
            auto *q = f->ctl<QuadratoTasto>(QStringLiteral("Shape1"), i);
            const QRect atteso = abaco.quadrato(i, m.unitaX, m.unitaY);
            EXPECT_EQ(f->disposizione()[i].quadrato, atteso) << i;
            EXPECT_LE(std::abs(q->x() * 15 - atteso.x()), 8) << i;
            EXPECT_LE(std::abs(q->y() * 15 - atteso.y()), 8) << i;
            EXPECT_LE(std::abs((q->x() + q->width()) * 15 - (atteso.x() + atteso.width())), 8) << i;
            EXPECT_LE(std::abs((q->y() + q->height()) * 15 - (atteso.y() + atteso.height())), 8) << i;
            if (i < 4) {
                EXPECT_EQ(f->ctl<QLabel>(QStringLiteral("Label3"), i)->geometry(), q->geometry()) << i;
            }
        }
    }
}

// The sheet drawn as the print dialog captures it, at the pixels of an A4
// landscape page at 150 dots per inch (1754 x 1240 pixels: units of 1096 x
// 808 twips), whatever the size of the sheet on the screen: each outline
// where the units of that size put it, white around it and where a key does
// nothing; the sheet on the screen keeps its own size and layout.
TEST_F(FinestreFogli, DisegnatoAllaMisuraStampata)
{
    const QSize misura(1754, 1240);
    for (const fogli_attesi::FoglioAtteso &a : fogli_attesi::kFogli) {
        SCOPED_TRACE(a.nome);
        const QString nome = QString::fromLatin1(a.nome);
        auto f = senzaStampa(nome, QSize(1024, 768));
        ASSERT_TRUE(f);
        const QImage immagine = RendiFinestra(f.get(), misura);
        ASSERT_EQ(immagine.size(), misura);
        auto scuro = [&](double x, double y) { return qGray(immagine.pixel(int(x), int(y))) < 64; };
        auto bianco = [&](double x, double y) { return immagine.pixel(int(x), int(y)) == qRgb(255, 255, 255); };
        for (int i = 0; i < a.numero(); ++i) {
            const QRect t = a.quadrato(i, 1096, 808);
            const QRectF q(t.x() / 15.0, t.y() / 15.0, t.width() / 15.0, t.height() / 15.0);
            const double mezzoY = q.center().y(), mezzoX = q.center().x();
            const bool visibile = a.visibile(i);
            // Just inside each edge of the square, and just outside it.
            EXPECT_EQ(scuro(q.left() + 2, mezzoY), visibile) << "left of square " << i;
            EXPECT_EQ(scuro(q.right() - 2, mezzoY), visibile) << "right of square " << i;
            EXPECT_EQ(scuro(mezzoX, q.top() + 2), visibile) << "top of square " << i;
            EXPECT_EQ(scuro(mezzoX, q.bottom() - 2), visibile) << "bottom of square " << i;
            EXPECT_TRUE(bianco(q.left() - 3, mezzoY)) << "square " << i;
            EXPECT_TRUE(bianco(q.right() + 3, mezzoY)) << "square " << i;
            EXPECT_TRUE(bianco(mezzoX, q.top() - 3)) << "square " << i;
            EXPECT_TRUE(bianco(mezzoX, q.bottom() + 3)) << "square " << i;
            if (!visibile) {
                EXPECT_TRUE(bianco(mezzoX, mezzoY)) << "square " << i;
            }
        }
        // The sheet on the screen kept its own size and layout.
        EXPECT_EQ(f->cliente()->size(), QSize(1024, 768));
        const MisuraDescritta &schermo = A1024(nome);
        for (int i = 0; i < a.numero(); ++i)
            EXPECT_EQ(f->disposizione()[i].quadrato, schermo.quadrato(i)) << "square " << i;
        EXPECT_LE(std::abs(f->ctl<QuadratoTasto>(QStringLiteral("Shape1"), 1)->x() * 15 - schermo.quadrato(1).x()), 8);
    }
    // Nothing to draw, no picture.
    auto f = senzaStampa(QStringLiteral("FormStampaLU"), QSize(1024, 768));
    EXPECT_TRUE(RendiFinestra(f.get(), QSize()).isNull());
    EXPECT_TRUE(RendiFinestra(nullptr, misura).isNull());
}

// ---------------------------------------------------------------- pictures to look at

// With CONTARELLO_FOGLI_SCATTI set to a folder (and a real display), every
// sheet is shown full-screen as the program shows it, the screen is grabbed
// while the print dialog would be open, and the sheet is rendered as the
// print dialog captures it: at the printed size of an A4 landscape page at
// 150 dots per inch.
TEST_F(FinestreFogli, Scatti)
{
    const QString cartella = qEnvironmentVariable("CONTARELLO_FOGLI_SCATTI");
    if (cartella.isEmpty())
        GTEST_SKIP() << "CONTARELLO_FOGLI_SCATTI not set";
    QDir().mkpath(cartella);
    GestoreFinestre::istanza().impostaMassimizza(true);
    QScreen *schermo = QGuiApplication::primaryScreen();
    const QString misura = QStringLiteral("%1x%2").arg(schermo->size().width()).arg(schermo->size().height());
    for (const QString &nome : NomiFogli()) {
        impostaChiamate(287, 200, [&](QWidget *o) {
            QTest::qWait(700);
            schermo->grabWindow(0).save(cartella + "/" + nome + "_" + misura + ".png");
            o->grab().save(cartella + "/" + nome + "_" + misura + "_finestra.png");
        });
        auto *f = qobject_cast<FormStampaFoglio *>(CreaFinestra(nome));
        GestoreFinestre::istanza().mostra(f);
        QTest::qWait(200);
        auto a4 = senzaStampa(nome, QSize(800, 600));
        const QImage immagine = RendiFinestra(a4.get(), QSize(1754, 1240));
        ASSERT_FALSE(immagine.isNull());
        immagine.save(cartella + "/" + nome + "_A4_150dpi.png");
    }
}

} // namespace
