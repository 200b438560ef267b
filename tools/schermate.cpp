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

    void salva(QWidget *w, const QString &nome)
    {
        QCoreApplication::processEvents();
        const QString percorso = QDir(m_uscita).filePath(nome + QStringLiteral(".png"));
        if (w->grab().save(percorso)) {
            ++m_scritte;
        } else {
            std::fprintf(stderr, "schermate: cannot write %s\n", qPrintable(percorso));
            ++m_errori;
        }
    }

    void manca(const QString &cosa)
    {
        std::fprintf(stderr, "schermate: %s\n", qPrintable(cosa));
        ++m_errori;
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
            ImpostaStampaFoglioProva({[](int &, int &, int) { return true; },
                                      [&](QWidget *foglio, int, int, int, int, int, const QString &) {
                                          if (auto *w = foglio->window())
                                              w->resize(schermo);
                                          salva(foglio, base(nome, schermo));
                                          return true;
                                      }});
            Form *f = apri(nome, schermo);
            ImpostaStampaFoglioProva({});
            QPointer<Form> guardia(f);
            if (!f || !guardia || qobject_cast<FormStampaFoglio *>(f)) {
                chiudiTutto();
                continue;
            }
            salva(f, base(nome, schermo));
            if (auto *e = qobject_cast<FinestraEsercizio *>(f); e && e->mnuStampa()) {
                e->mnuStampa()->trigger();
                if (guardia)
                    salva(f, base(nome, schermo) + QStringLiteral("_stampa"));
            }
            chiudiTutto();
        }
    }

    // The bar windows: the first addition, the help squares, a right answer.
    void barre(QSize schermo)
    {
        for (const char *nome : {"FormBarre10", "FormBarre20", "FormBarre10Tastiera"}) {
            ricomincia();
            NumeroMassimo = QLatin1String(nome) == QLatin1String("FormBarre20") ? 20 : 10;
            auto *f = qobject_cast<FinestraBarre *>(apri(QString::fromLatin1(nome), schermo));
            if (!f) {
                chiudiTutto();
                continue;
            }
            const QString b = base(QStringLiteral("%1_esercizio").arg(QLatin1String(nome)), schermo);
            salva(f, b + QStringLiteral("_1_inizio"));
            QTest::mouseClick(f->PulsanteAiuto(), Qt::LeftButton);
            salva(f, b + QStringLiteral("_2_aiuto"));
            if (auto *b10 = qobject_cast<FormBarre10 *>(f)) {
                QTest::mouseClick(b10->PulsanteNumero(f->RispostaEsatta()), Qt::LeftButton);
            } else {
                QTest::keyClicks(f->TestoInput(), QString::number(f->RispostaEsatta()));
                QTest::keyClick(f->TestoInput(), Qt::Key_Return);
            }
            salva(f, b + QStringLiteral("_3_giusta"));
            chiudiTutto();
        }
    }

    // Opens an exercise from its menu, as the pupil does.
    Form *dalMenu(const QString &menu, const QString &pulsante, int indice, QSize schermo)
    {
        Form *m = apri(menu, schermo);
        if (!m)
            return nullptr;
        auto *b = m->ctl<QPushButton>(pulsante, indice);
        if (!b) {
            manca(QStringLiteral("no button %1(%2) in %3").arg(pulsante).arg(indice).arg(menu));
            return nullptr;
        }
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Form *f = GestoreFinestre::istanza().attiva();
        if (f) {
            QApplication::setActiveWindow(f);
            f->resize(schermo);
            QCoreApplication::processEvents();
        }
        return f;
    }

    // The number windows: question, typed answer, right, then wrong.
    void numeri(QSize schermo)
    {
        const struct {
            const char *pulsante;
            int indice;
        } livelli[] = {{"Command1", 27}, {"Command1", 12}, {"Command2", 3}};
        for (const auto &l : livelli) {
            ricomincia();
            auto *f = qobject_cast<FinestraNumeriMouse *>(
                dalMenu(QStringLiteral("FormMenuNumeri"), QString::fromLatin1(l.pulsante), l.indice, schermo));
            if (!f) {
                chiudiTutto();
                continue;
            }
            const QString b = base(QStringLiteral("%1_%2_esercizio").arg(f->objectName()).arg(l.indice), schermo);
            salva(f, b + QStringLiteral("_1_domanda"));
            QTest::keyClicks(f->TestoInput()->CasellaInput(), QString::number(f->modello().numeroCercato()));
            salva(f, b + QStringLiteral("_2_digitata"));
            QTest::keyClick(f->TestoInput()->CasellaInput(), Qt::Key_Return);
            salva(f, b + QStringLiteral("_3_giusta"));
            f->PulsanteAvanti()->click();
            QTest::keyClicks(f->TestoInput()->CasellaInput(), QString::number(f->modello().numeroCercato() + 1));
            QTest::keyClick(f->TestoInput()->CasellaInput(), Qt::Key_Return);
            salva(f, b + QStringLiteral("_4_sbagliata"));
            chiudiTutto();
        }
    }

    // The hundred square at each level: the question and a right answer
    // after a wrong one.
    void tabella(QSize schermo)
    {
        ricomincia();
        auto *f = qobject_cast<FormTabella *>(dalMenu(QStringLiteral("FormMenuTabella"), QStringLiteral("Command2"), 10,
                                                      schermo));
        if (!f) {
            chiudiTutto();
            return;
        }
        for (QAction *livello : {f->mnuMedia(), f->mnuFacile(), f->mnudifficile()}) {
            livello->trigger();
            const QString b = base(QStringLiteral("FormTabella_%1").arg(livello->objectName()), schermo);
            salva(f, b + QStringLiteral("_1_domanda"));
            const int giusto = f->modello().NumeroDaTrovare();
            QTest::mouseClick(f->Numero((giusto + 23) % 100), Qt::LeftButton);
            QTest::mouseClick(f->Numero(giusto), Qt::LeftButton);
            salva(f, b + QStringLiteral("_2_giusta"));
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
        for (const auto &[nome, tipo] : {std::pair{"FormLU", 2}, std::pair{"FormHLU", 5}}) {
            ricomincia();
            TipoEsercizio = int16_t(tipo);
            QPointer<FinestraBlocchiMouse> f =
                qobject_cast<FinestraBlocchiMouse *>(apri(QString::fromLatin1(nome), schermo));
            if (!f) {
                chiudiTutto();
                continue;
            }
            for (int i = 1; i <= 3; ++i)
                if (auto *sw = f->findChild<ShockwaveFlash *>(QStringLiteral("ShockwaveFlash%1").arg(i)))
                    sw->impostaTimerAttivo(false);
            const QString b = base(QStringLiteral("%1_esercizio").arg(QLatin1String(nome)), schermo);
            const int a1 = f->modello().Addendo1(), a2 = f->modello().Addendo2();
            costruisci(f, a1);
            salva(f, b + QStringLiteral("_1_addendo1"));
            f->PulsanteConferma_Click();
            costruisci(f, a2);
            salva(f, b + QStringLiteral("_2_addendi"));
            f->PulsanteConferma_Click();
            salva(f, b + QStringLiteral("_3_unione"));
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
                if (f)
                    salva(f, b + QStringLiteral("_4_dopo_cambio_unita"));
            }
            if (f && f->PulsanteCambioDaH() && f->PulsanteCambioDaH()->isVisible()) {
                ++passo;
                f->PulsanteCambioDaH_Click();
                if (f)
                    salva(f, b + QStringLiteral("_5_dopo_cambio_lunghi"));
            }
            if (f) {
                f->TestoInput()->setText(QString::number(a1 + a2));
                f->TestoInput_KeyUp(13, 0);
                salva(f, b + QStringLiteral("_6_risolto"));
            }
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
        auto *f = dynamic_cast<FormAbaco *>(apri(QStringLiteral("FormAbaco"), schermo));
        if (!f) {
            chiudiTutto();
            return;
        }
        f->animazione()->impostaTimerAttivo(false);
        auto clicca = [&](const QString &clip) {
            if (auto *filmato = dynamic_cast<FilmatoAbaco *>(f->ShockwaveFlash1()->filmato()))
                filmato->cliccato(FilmatoAbaco::rettangoloClip(clip).center());
        };
        const QString b = base(QStringLiteral("FormAbaco_esercizio"), schermo);
        for (const char *c : {"ka1", "ka2", "ha0", "ha1", "ha2", "ha3", "daa0", "daa1", "daa2", "daa3", "daa4", "daa5",
                              "daa6"})
            clicca(QString::fromLatin1(c));
        for (int i = 0; i < 10; ++i)
            clicca(QStringLiteral("ua%1").arg(i));
        f->TestoInput()->setText(QStringLiteral("2"));
        salva(f, b + QStringLiteral("_1_prima"));
        f->PulsanteCambioUDa()->click();
        for (int i = 0; i < 60; ++i)
            f->animazione()->tick();
        salva(f, b + QStringLiteral("_2_prima_dissolvenza"));
        for (int i = 0; i < 90; ++i)
            f->animazione()->tick();
        salva(f, b + QStringLiteral("_3_seconda_dissolvenza"));
        f->animazione()->finisciSubito();
        salva(f, b + QStringLiteral("_4_dopo"));
        chiudiTutto();

        ricomincia();
        TipoEsercizio = 3;
        f = dynamic_cast<FormAbaco *>(apri(QStringLiteral("FormAbaco"), schermo));
        if (!f) {
            chiudiTutto();
            return;
        }
        f->animazione()->impostaTimerAttivo(false);
        clicca(QStringLiteral("daa0"));
        clicca(QStringLiteral("ua4"));
        salva(f, base(QStringLiteral("FormAbaco_entro99"), schermo));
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
        salva(n, QStringLiteral("tastiera_numerica_passo"));
        n->setScansioneAutomatica(true);
        n->AttivaAvanti();
        salva(n, QStringLiteral("tastiera_numerica_automatica"));
        n->SelezionaCestino();
        salva(n, QStringLiteral("tastiera_numerica_cestino"));
        n->Disattiva();

        h->Attiva();
        TastoSu(h->RicevitoreTasti(), Qt::Key_Space);
        salva(h, QStringLiteral("tastiera_hdu_passo"));
        h->Disattiva();

        QTest::keyClicks(c->CasellaInput(), QStringLiteral("1234"));
        salva(c, QStringLiteral("casella_input"));
        c->TerminaInserimento();
        salva(c, QStringLiteral("casella_output"));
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

private:
    QString m_uscita, m_origine, m_lingua;
    QTemporaryDir m_programma;
    std::function<void(double)> m_duranteAttesa;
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
    return fotografo.errori() == 0 ? 0 : 1;
}
