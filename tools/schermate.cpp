// Pictures of every window of Contarello, for a person to look at: each
// registered window as it opens (and the exercise windows with their print
// panel open), then the stages of one exercise of each family, the keypads
// and the entry box, in each language and at each screen size asked for.
//
//   schermate OUTDIR [--size WxH]... [--lang NAME]...
//
// Without --size the pictures are taken at 1024x768 and 1920x1080, without
// --lang in Italiano and English. Runs on the offscreen platform unless
// QT_QPA_PLATFORM names another (xcb under Xvfb shows real window frames).
// Nothing is printed, played or written next to the program: the language
// files are read from a copy, sounds and message boxes are silenced, waits
// for animations are skipped (the block exchange is drawn frame by frame).
// Clicks are made as the pupil makes them, once the pause that follows the
// opening of a window is over (the program ignores presses inside it).
//
// A stage's picture is taken only when the step before it took effect (the
// help squares shown, the answer in, the window reached...): a picture named
// for a stage it does not show is worse than none. Every picture not taken
// is named at the end, and the exit status is then 1.
#include "controls/tastiera_hdu_scansione.h"
#include "controls/tastiera_numerica_scansione.h"
#include "controls/tasto_scansione.h"
#include "controls/testo_input_numerico.h"
#include "exercises/abacus/animazione_cambio.h"
#include "exercises/abacus/filmato_abaco.h"
#include "exercises/abacus/formabaco.h"
#include "exercises/bars/finestra_barre.h"
#include "exercises/bars/formbarre10.h"
#include "exercises/blocks/finestra_blocchi_mouse.h"
#include "exercises/blocks/casella_totale.h"
#include "exercises/numbers/finestra_numeri_mouse.h"
#include "exercises/numbers/formtabella.h"
#include "frame/casuale.h"
#include "frame/finestra_esercizio.h"
#include "frame/lingua.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/attendi.h"
#include "platform/cartella.h"
#include "platform/filmato.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"
#include "platform/msgbox.h"
#include "printing/formstampafoglio.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

#ifndef CONTARELLO_CARTELLA_PROGRAMMA
#define CONTARELLO_CARTELLA_PROGRAMMA ""
#endif

namespace {

void Uso()
{
    std::fprintf(stderr, "usage: schermate OUTDIR [--size WxH]... [--lang NAME]...\n");
}

void TastoSu(QWidget *w, Qt::Key k)
{
    QKeyEvent p(QEvent::KeyPress, k, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(w, &p);
    QKeyEvent r(QEvent::KeyRelease, k, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(w, &r);
}

class Fotografo {
public:
    Fotografo(const QString &uscita, const QString &origine) : m_uscita(uscita), m_origine(origine) {}

    bool prepara()
    {
        if (!QDir().mkpath(m_uscita)) {
            std::fprintf(stderr, "schermate: cannot make %s\n", qPrintable(m_uscita));
            return false;
        }
        if (!m_programma.isValid())
            return false;
        // The program's files, copied: choosing a language writes LangSetting.ini.
        const QDir origine(m_origine);
        const QStringList file = origine.entryList({QStringLiteral("*.lng")}, QDir::Files);
        if (file.isEmpty()) {
            std::fprintf(stderr, "schermate: no language files in %s (build the program first)\n",
                         qPrintable(m_origine));
            return false;
        }
        for (const QString &f : file)
            QFile::copy(origine.filePath(f), QDir(m_programma.path()).filePath(f));
        ImpostaCartellaProgramma(m_programma.path());
        GestoreFinestre::istanza().impostaMassimizza(false);
        ImpostaRegistroSuoni([](const QString &) {});
        ImpostaGestoreMsgBox([](const RichiestaMessaggio &) { return QMessageBox::Ok; });
        ImpostaAttesaProva([this](double s) {
            if (m_duranteAttesa)
                m_duranteAttesa(s);
        });
        return true;
    }

    void lingua(const QString &nome)
    {
        m_lingua = nome;
        chiudiTutto();
        MLSWriteIniValue(PercorsoImpostazioneLingua(), QStringLiteral("Language"), QStringLiteral("CurrentLanguage"),
                         nome);
        ricomincia();
    }

    // A fresh run's shared state in the current language.
    void ricomincia()
    {
        AzzeraStatoCondiviso();
        InizializzaImpostazioni();
        LinguaCorrente.clear();
        LeggiLinguaCorrente();
        CaricaTestiCondivisi();
        ImpostaSorgenteCasuale({});
        InizializzaCasuale(12345u);
        m_duranteAttesa = {};
    }

    void chiudiTutto()
    {
        GestoreFinestre::istanza().scaricaTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // A picture of w now; a picture that cannot be written is not taken.
    void salva(QWidget *w, const QString &nome)
    {
        QCoreApplication::processEvents();
        const QString percorso = QDir(m_uscita).filePath(nome + QStringLiteral(".png"));
        if (w->grab().save(percorso))
            ++m_scritte;
        else
            nonPresa(nome, QStringLiteral("cannot write %1").arg(percorso));
    }

    // The picture of a stage, when its step took effect: fatto is asked once
    // the events the step left behind have run.
    void fotografa(QWidget *w, const QString &nome, const std::function<bool()> &fatto, const char *attesa)
    {
        QCoreApplication::processEvents();
        if (w && fatto())
            salva(w, nome);
        else
            nonPresa(nome, QString::fromLatin1(attesa));
    }

    // A picture that could not be taken: named now and at the end. A picture
    // of that name from an earlier run would show something else: it goes.
    void nonPresa(const QString &nome, const QString &perche)
    {
        std::fprintf(stderr, "schermate: %s not taken: %s\n", qPrintable(nome), qPrintable(perche));
        m_nonPrese << nome;
        QFile::remove(QDir(m_uscita).filePath(nome + QStringLiteral(".png")));
    }

    void manca(const QString &cosa)
    {
        std::fprintf(stderr, "schermate: %s\n", qPrintable(cosa));
        ++m_errori;
    }

    // A click as the pupil makes it: once the pause that follows the opening
    // of its window is over (the program ignores a press inside it). The
    // wait is bounded: a pause that never ends shows as a step that did not
    // take effect.
    static void cliccaDopoLaPausa(QWidget *w)
    {
        if (!w)
            return;
        auto &gestore = GestoreFinestre::istanza();
        const QDeadlineTimer limite(gestore.pausaClic() + 5000);
        while (gestore.inPausaClic(w) && !limite.hasExpired())
            QTest::qWait(10);
        QTest::mouseClick(w, Qt::LeftButton);
    }

    Form *apri(const QString &nome, QSize schermo)
    {
        Form *f = CreaFinestra(nome);
        if (!f) {
            manca(QStringLiteral("no window %1").arg(nome));
            return nullptr;
        }
        GestoreFinestre::istanza().mostra(f);
        QApplication::setActiveWindow(f);
        f->resize(schermo);
        QCoreApplication::processEvents();
        return f;
    }

    QString base(const QString &nome, QSize s) const
    {
        return QStringLiteral("%1_%2_%3x%4").arg(nome, m_lingua).arg(s.width()).arg(s.height());
    }

    // Every registered window as it opens; an exercise window also with its
    // print panel open.
    void ogniFinestra(QSize schermo)
    {
        for (const QString &nome : FinestreRegistrate()) {
            ricomincia();
            TipoEsercizio = 1;
            NumeroMassimo = 10;
            TitoloEsercizio = nome;
            // A key sheet hands itself to the print dialog when it opens,
            // then unloads itself: its picture is taken there.
            bool foglioPreso = false;
            ImpostaStampaFoglioProva({[](int &, int &, int) { return true; },
                                      [&](QWidget *foglio, int, int, int, int, int, const QString &) {
                                          if (auto *w = foglio->window())
                                              w->resize(schermo);
                                          salva(foglio, base(nome, schermo));
                                          foglioPreso = true;
                                          return true;
                                      }});
            Form *f = apri(nome, schermo);
            ImpostaStampaFoglioProva({});
            QPointer<Form> guardia(f);
            if (foglioPreso) {
                chiudiTutto();
                continue;
            }
            fotografa(guardia, base(nome, schermo), [&] { return guardia->isVisible(); }, "the window did not open");
            if (auto *e = qobject_cast<FinestraEsercizio *>(guardia.data()); e && e->mnuStampa()) {
                e->mnuStampa()->trigger();
                fotografa(guardia, base(nome, schermo) + QStringLiteral("_stampa"),
                          [&] { return e->pannelloStampaAperto(); }, "the print panel did not open");
            }
            chiudiTutto();
        }
    }

    // Whether the bars window shows every help square of its addition.
    static bool aiutoMostrato(const FinestraBarre *f)
    {
        if (!f->modello().haAddizione())
            return false;
        for (Barra b : {Barra::Addendo1, Barra::Addendo2, Barra::Somma}) {
            const int n = f->modello().quadrettiAiuto(b);
            if (n > f->elementiAiuto(b))
                return false;
            for (int i = 0; i < n; ++i)
                if (!f->aiuto(b, i) || !f->aiuto(b, i)->isVisibleTo(f))
                    return false;
        }
        return true;
    }

    // The bar windows: the first addition, the help squares, a right answer.
    void barre(QSize schermo)
    {
        for (const char *nome : {"FormBarre10", "FormBarre20", "FormBarre10Tastiera"}) {
            ricomincia();
            NumeroMassimo = QLatin1String(nome) == QLatin1String("FormBarre20") ? 20 : 10;
            const QString b = base(QStringLiteral("%1_esercizio").arg(QLatin1String(nome)), schermo);
            QPointer<FinestraBarre> f = qobject_cast<FinestraBarre *>(apri(QString::fromLatin1(nome), schermo));
            fotografa(f, b + QStringLiteral("_1_inizio"),
                      [&] { return f->pronta() && f->modello().haAddizione() && !f->modello().risolta(); },
                      "no addition on the board");
            if (f)
                cliccaDopoLaPausa(f->PulsanteAiuto());
            fotografa(f, b + QStringLiteral("_2_aiuto"), [&] { return aiutoMostrato(f); },
                      "the help squares are not shown");
            if (auto *b10 = qobject_cast<FormBarre10 *>(f.data())) {
                cliccaDopoLaPausa(b10->PulsanteNumero(f->RispostaEsatta()));
            } else if (f) {
                QTest::keyClicks(f->TestoInput(), QString::number(f->RispostaEsatta()));
                QTest::keyClick(f->TestoInput(), Qt::Key_Return);
            }
            fotografa(f, b + QStringLiteral("_3_giusta"), [&] { return f->modello().risolta(); },
                      "the answer was not taken");
            chiudiTutto();
        }
    }

    // Opens an exercise from its menu, as the pupil does: the window named
    // atteso, or nullptr when another is in front.
    Form *dalMenu(const QString &menu, const QString &pulsante, int indice, const QString &atteso, QSize schermo)
    {
        Form *m = apri(menu, schermo);
        if (!m)
            return nullptr;
        auto *b = m->ctl<QPushButton>(pulsante, indice);
        if (!b) {
            manca(QStringLiteral("no button %1(%2) in %3").arg(pulsante).arg(indice).arg(menu));
            return nullptr;
        }
        cliccaDopoLaPausa(b);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Form *f = GestoreFinestre::istanza().attiva();
        if (!f || f->objectName() != atteso) {
            std::fprintf(stderr, "schermate: %s(%d) in %s did not open %s\n", qPrintable(pulsante), indice,
                         qPrintable(menu), qPrintable(atteso));
            return nullptr;
        }
        QApplication::setActiveWindow(f);
        f->resize(schermo);
        QCoreApplication::processEvents();
        return f;
    }

    // The number windows: question, typed answer, right, then wrong.
    void numeri(QSize schermo)
    {
        const struct {
            const char *pulsante;
            int indice;
            const char *finestra;
        } livelli[] = {{"Command1", 27, "FormNumeriTotale"},
                       {"Command1", 12, "FormNumeriTotale"},
                       {"Command2", 3, "FormNumeriAddendo"}};
        for (const auto &l : livelli) {
            ricomincia();
            const QString nome = QString::fromLatin1(l.finestra);
            QPointer<FinestraNumeriMouse> f = qobject_cast<FinestraNumeriMouse *>(
                dalMenu(QStringLiteral("FormMenuNumeri"), QString::fromLatin1(l.pulsante), l.indice, nome, schermo));
            const QString b = base(QStringLiteral("%1_%2_esercizio").arg(nome).arg(l.indice), schermo);
            fotografa(f, b + QStringLiteral("_1_domanda"),
                      [&] { return f->modello().haAddizione() && !f->modello().risolta(); }, "no question asked");
            const QString cercato = f ? QString::number(f->modello().numeroCercato()) : QString();
            if (f)
                QTest::keyClicks(f->TestoInput()->CasellaInput(), cercato);
            fotografa(f, b + QStringLiteral("_2_digitata"),
                      [&] {
                          return f->TestoInput()->CasellaInput()->text().remove(QRegularExpression(
                                     QStringLiteral("\\D"))) == cercato;
                      },
                      "the answer is not in the box");
            if (f)
                QTest::keyClick(f->TestoInput()->CasellaInput(), Qt::Key_Return);
            fotografa(f, b + QStringLiteral("_3_giusta"), [&] { return f->modello().risolta(); },
                      "the answer was not taken");
            const int disegnate = f ? f->modello().addizioniDisegnate() : 0;
            const int errate = NumeroErrati;
            if (f) {
                f->PulsanteAvanti()->click();
                QTest::keyClicks(f->TestoInput()->CasellaInput(),
                                 QString::number(f->modello().numeroCercato() + 1));
                QTest::keyClick(f->TestoInput()->CasellaInput(), Qt::Key_Return);
            }
            fotografa(f, b + QStringLiteral("_4_sbagliata"),
                      [&] {
                          return f->modello().addizioniDisegnate() == disegnate + 1 && !f->modello().risolta() &&
                                 NumeroErrati == errate + 1;
                      },
                      "no wrong answer to a new addition");
            chiudiTutto();
        }
    }

    // The hundred square at each level: the question and a right answer
    // after a wrong one.
    void tabella(QSize schermo)
    {
        ricomincia();
        QPointer<FormTabella> f = qobject_cast<FormTabella *>(dalMenu(
            QStringLiteral("FormMenuTabella"), QStringLiteral("Command2"), 10, QStringLiteral("FormTabella"), schermo));
        const struct {
            const char *voce;
            LivelloTabella livello;
            QAction *(FormTabella::*azione)() const;
        } livelli[] = {{"mnuMedia", LivelloTabella::Media, &FormTabella::mnuMedia},
                       {"mnuFacile", LivelloTabella::Facile, &FormTabella::mnuFacile},
                       {"mnudifficile", LivelloTabella::Difficile, &FormTabella::mnudifficile}};
        for (const auto &l : livelli) {
            if (f)
                (f->*l.azione)()->trigger();
            const QString b = base(QStringLiteral("FormTabella_%1").arg(QLatin1String(l.voce)), schermo);
            fotografa(f, b + QStringLiteral("_1_domanda"),
                      [&] {
                          return f->livello() == l.livello && f->modello().haDomanda() && !f->modello().risolta();
                      },
                      "no open question at this level");
            const int giusto = f ? f->modello().NumeroDaTrovare() : 0;
            const int sbagliato = (giusto + 23) % 100;
            if (f) {
                cliccaDopoLaPausa(f->Numero(sbagliato));
                cliccaDopoLaPausa(f->Numero(giusto));
            }
            fotografa(f, b + QStringLiteral("_2_giusta"),
                      [&] {
                          return f->modello().stato(sbagliato) == StatoCella::Sbagliata &&
                                 f->modello().stato(giusto) == StatoCella::Giusta;
                      },
                      "the wrong and the right cell were not taken");
            if (f)
                f->PulsanteAvanti()->click();
        }
        chiudiTutto();
    }

    static void costruisci(FinestraBlocchiMouse *f, int n)
    {
        for (int i = 0; i < n / 100; ++i)
            f->PulsanteH_Click();
        for (int i = 0; i < n / 10 % 10; ++i)
            f->PulsanteDa_Click();
        for (int i = 0; i < n % 10; ++i)
            f->PulsanteU_Click();
    }

    // The block windows: every stage of one exercise, and the exchange
    // animation frame by frame (at the first screen size only).
    void blocchi(QSize schermo, bool animazione)
    {
        using Stadio = ModelloBlocchi::Stadio;
        for (const auto &[nome, tipo] : {std::pair{"FormLU", 2}, std::pair{"FormHLU", 5}}) {
            ricomincia();
            TipoEsercizio = int16_t(tipo);
            const QString b = base(QStringLiteral("%1_esercizio").arg(QLatin1String(nome)), schermo);
            QPointer<FinestraBlocchiMouse> f =
                qobject_cast<FinestraBlocchiMouse *>(apri(QString::fromLatin1(nome), schermo));
            if (!f) {
                for (const char *fase : {"_1_addendo1", "_2_addendi", "_3_unione", "_6_risolto"})
                    nonPresa(b + QLatin1String(fase), QStringLiteral("the window did not open"));
                chiudiTutto();
                continue;
            }
            auto inStadio = [&](std::initializer_list<Stadio> stadi) {
                return [&f, stadi = QList<Stadio>(stadi)] { return stadi.contains(f->modello().stadio()); };
            };
            for (int i = 1; i <= 3; ++i)
                if (auto *sw = f->findChild<ShockwaveFlash *>(QStringLiteral("ShockwaveFlash%1").arg(i)))
                    sw->impostaTimerAttivo(false);
            const int a1 = f->modello().Addendo1(), a2 = f->modello().Addendo2();
            costruisci(f, a1);
            fotografa(f, b + QStringLiteral("_1_addendo1"),
                      [&] { return f->modello().stadio() == Stadio::Addendo1 && f->modello().Costruito(1) == a1; },
                      "the first addend is not built");
            if (f) {
                f->PulsanteConferma_Click();
                costruisci(f, a2);
            }
            fotografa(f, b + QStringLiteral("_2_addendi"),
                      [&] { return f->modello().stadio() == Stadio::Addendo2 && f->modello().Costruito(2) == a2; },
                      "the second addend is not built");
            if (f)
                f->PulsanteConferma_Click();
            fotografa(f, b + QStringLiteral("_3_unione"),
                      inStadio({Stadio::CambioUnitaOfferto, Stadio::CambioLunghiOfferto, Stadio::TotaleRichiesto}),
                      "the addends were not put together");
            int passo = 0;
            m_duranteAttesa = [&](double) {
                if (!f)
                    return;
                ShockwaveFlash *sw = f->ShockwaveFlash3();
                for (int n = 0; sw->filmato()->inRiproduzione() && n < 10000; ++n) {
                    if (animazione && n % 6 == 0)
                        salva(sw, b + QStringLiteral("_anim%1_%2").arg(passo).arg(n, 3, 10, QLatin1Char('0')));
                    sw->filmato()->avanza();
                }
            };
            if (f && f->PulsanteCambioUDa() && f->PulsanteCambioUDa()->isVisible()) {
                ++passo;
                f->PulsanteCambioUDa_Click();
                fotografa(f, b + QStringLiteral("_4_dopo_cambio_unita"),
                          inStadio({Stadio::CambioLunghiOfferto, Stadio::TotaleRichiesto}),
                          "the exchange of units did not end");
            }
            if (f && f->PulsanteCambioDaH() && f->PulsanteCambioDaH()->isVisible()) {
                ++passo;
                f->PulsanteCambioDaH_Click();
                fotografa(f, b + QStringLiteral("_5_dopo_cambio_lunghi"), inStadio({Stadio::TotaleRichiesto}),
                          "the exchange of longs did not end");
            }
            if (f) {
                f->TestoInput()->setText(QString::number(a1 + a2));
                f->TestoInput_KeyUp(13, 0);
            }
            fotografa(f, b + QStringLiteral("_6_risolto"), inStadio({Stadio::Risolto}), "the total was not taken");
            m_duranteAttesa = {};
            chiudiTutto();
        }
    }

    // The abacus before, during and after an exchange, and within 99.
    void abaco(QSize schermo)
    {
        ricomincia();
        InizializzaCasuale(4u);
        TipoEsercizio = 18;
        TitoloEsercizio = QStringLiteral("Abaco");
        const QString b = base(QStringLiteral("FormAbaco_esercizio"), schermo);
        QPointer<FormAbaco> f = dynamic_cast<FormAbaco *>(apri(QStringLiteral("FormAbaco"), schermo));
        auto clicca = [&](const QString &clip) {
            if (auto *filmato = dynamic_cast<FilmatoAbaco *>(f->ShockwaveFlash1()->filmato()))
                filmato->cliccato(FilmatoAbaco::rettangoloClip(clip).center());
        };
        if (f) {
            f->animazione()->impostaTimerAttivo(false);
            for (const char *c : {"ka1", "ka2", "ha0", "ha1", "ha2", "ha3", "daa0", "daa1", "daa2", "daa3", "daa4",
                                  "daa5", "daa6"})
                clicca(QString::fromLatin1(c));
            for (int i = 0; i < 10; ++i)
                clicca(QStringLiteral("ua%1").arg(i));
            f->TestoInput()->setText(QStringLiteral("2"));
        }
        fotografa(f, b + QStringLiteral("_1_prima"),
                  [&] { return f->modello().PallineUnita() == 10 && f->modello().PallineDecine() == 7; },
                  "the beads were not put on the rods");
        if (f) {
            f->PulsanteCambioUDa()->click();
            for (int i = 0; i < 60; ++i)
                f->animazione()->tick();
        }
        fotografa(f, b + QStringLiteral("_2_prima_dissolvenza"), [&] { return f->animazione()->inCorso(); },
                  "no exchange under way");
        if (f)
            for (int i = 0; i < 90; ++i)
                f->animazione()->tick();
        fotografa(f, b + QStringLiteral("_3_seconda_dissolvenza"), [&] { return f->animazione()->inCorso(); },
                  "no exchange under way");
        if (f)
            f->animazione()->finisciSubito();
        fotografa(f, b + QStringLiteral("_4_dopo"),
                  [&] {
                      return !f->animazione()->inCorso() && f->modello().PallineUnita() == 0 &&
                             f->modello().PallineDecine() == 8;
                  },
                  "the exchange did not end");
        chiudiTutto();

        ricomincia();
        TipoEsercizio = 3;
        f = dynamic_cast<FormAbaco *>(apri(QStringLiteral("FormAbaco"), schermo));
        if (f) {
            f->animazione()->impostaTimerAttivo(false);
            clicca(QStringLiteral("daa0"));
            clicca(QStringLiteral("ua4"));
        }
        fotografa(f, base(QStringLiteral("FormAbaco_entro99"), schermo),
                  [&] { return f->modello().PallineDecine() == 1 && f->modello().PallineUnita() == 1; },
                  "the beads were not put on the rods");
        chiudiTutto();
    }

    // The two keypads, stepped and automatic, and the entry box, in a small
    // window of their own.
    void tastiere()
    {
        QWidget demo;
        demo.setWindowTitle(QStringLiteral("Controlli"));
        QPalette pal = demo.palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 192));
        demo.setPalette(pal);
        demo.setAutoFillBackground(true);
        demo.resize(760, 300);
        auto *n = new TastieraNumericaScansione(&demo);
        n->setGeometry(20, 20, 7575 / 15, 40);
        auto *h = new TastieraHDUScansione(&demo, DatiProgetto{{"KVisibile", false}});
        h->setGeometry(20, 90, 4095 / 15, 40);
        auto *c = new TestoInputNumerico(&demo);
        c->setGeometry(20, 170, 200, 60);
        c->setDimensioneTesto(24);
        c->Reimposta();
        demo.show();
        demo.activateWindow();
        if (!QTest::qWaitForWindowExposed(&demo, 10000))
            manca(QStringLiteral("the keypads' window was not shown"));

        n->DisattivaAvanti();
        n->Attiva();
        for (int i = 0; i < 3; ++i)
            TastoSu(n->RicevitoreTasti(), Qt::Key_Space);
        fotografa(n, QStringLiteral("tastiera_numerica_passo"),
                  [&] { return n->attivata() && n->posizioneEvidenziata() == 3; }, "the highlight did not move");
        n->setScansioneAutomatica(true);
        n->AttivaAvanti();
        fotografa(n, QStringLiteral("tastiera_numerica_automatica"),
                  [&] { return n->posizioneEvidenziata() == TastieraNumericaScansione::TastoAvanti; },
                  "the highlight is not on the next key");
        n->SelezionaCestino();
        fotografa(n, QStringLiteral("tastiera_numerica_cestino"),
                  [&] { return n->posizioneEvidenziata() == TastieraNumericaScansione::TastoCestino; },
                  "the highlight is not on the bin");
        n->Disattiva();

        h->Attiva();
        TastoSu(h->RicevitoreTasti(), Qt::Key_Space);
        fotografa(h, QStringLiteral("tastiera_hdu_passo"),
                  [&] { return h->attivata() && h->Prossimo() == TastieraHDUScansione::TastoDa; },
                  "the highlight did not move");
        h->Disattiva();

        QTest::keyClicks(c->CasellaInput(), QStringLiteral("1234"));
        fotografa(c, QStringLiteral("casella_input"),
                  [&] { return c->CasellaInput()->text().remove(QLatin1Char(' ')) == QLatin1String("1234"); },
                  "the digits are not in the box");
        c->TerminaInserimento();
        fotografa(c, QStringLiteral("casella_output"), [&] { return c->VistaOutput(); },
                  "the box does not show the confirmed value");
        salva(&demo, QStringLiteral("controlli"));
    }

    void fine()
    {
        chiudiTutto();
        ImpostaAttesaProva({});
        ImpostaRegistroSuoni({});
        ImpostaGestoreMsgBox({});
        ImpostaCartellaProgramma(QString());
    }

    int scritte() const { return m_scritte; }
    int errori() const { return m_errori; }
    const QStringList &nonPrese() const { return m_nonPrese; }

private:
    QString m_uscita, m_origine, m_lingua;
    QTemporaryDir m_programma;
    std::function<void(double)> m_duranteAttesa;
    QStringList m_nonPrese;
    int m_scritte = 0, m_errori = 0;
};

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallaSostituzioniCaratteri();

    QString uscita;
    QList<QSize> schermi;
    QStringList lingue;
    const QStringList argomenti = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < argomenti.size(); ++i) {
        const QString &a = argomenti[i];
        if ((a == QLatin1String("--size") || a == QLatin1String("--lang")) && i + 1 < argomenti.size()) {
            const QString valore = argomenti[++i];
            if (a == QLatin1String("--lang")) {
                lingue << valore;
                continue;
            }
            const auto m = QRegularExpression(QStringLiteral("^(\\d{3,5})x(\\d{3,5})$")).match(valore);
            if (!m.hasMatch()) {
                Uso();
                return 2;
            }
            schermi << QSize(m.captured(1).toInt(), m.captured(2).toInt());
        } else if (a.startsWith(QLatin1Char('-')) || !uscita.isEmpty()) {
            Uso();
            return 2;
        } else {
            uscita = a;
        }
    }
    if (uscita.isEmpty()) {
        Uso();
        return 2;
    }
    if (schermi.isEmpty())
        schermi = {QSize(1024, 768), QSize(1920, 1080)};
    if (lingue.isEmpty())
        lingue = {QStringLiteral("Italiano"), QStringLiteral("English")};

    QString origine = qEnvironmentVariable("CONTARELLO_CARTELLA");
    if (origine.isEmpty())
        origine = QStringLiteral(CONTARELLO_CARTELLA_PROGRAMMA);
    Fotografo fotografo(QDir(uscita).absolutePath(), origine);
    if (!fotografo.prepara())
        return 1;
    for (const QString &lingua : lingue) {
        if (!QFileInfo::exists(QDir(origine).filePath(lingua + QStringLiteral(".lng")))) {
            std::fprintf(stderr, "schermate: no language %s\n", qPrintable(lingua));
            return 2;
        }
        fotografo.lingua(lingua);
        for (const QSize &s : schermi) {
            fotografo.ogniFinestra(s);
            fotografo.barre(s);
            fotografo.numeri(s);
            fotografo.tabella(s);
            fotografo.blocchi(s, &s == &schermi.first() && lingua == lingue.first());
            fotografo.abaco(s);
        }
    }
    fotografo.tastiere();
    fotografo.fine();
    std::printf("%d pictures in %s\n", fotografo.scritte(), qPrintable(QDir(uscita).absolutePath()));
    if (!fotografo.nonPrese().isEmpty()) {
        std::fprintf(stderr, "schermate: pictures not taken (%lld):\n", qlonglong(fotografo.nonPrese().size()));
        for (const QString &nome : fotografo.nonPrese())
            std::fprintf(stderr, "  %s\n", qPrintable(nome));
    }
    return fotografo.errori() == 0 && fotografo.nonPrese().isEmpty() ? 0 : 1;
}
