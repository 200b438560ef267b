// The main menu: its state after loading, the settings it changes, the
// language menu, the scanning-time panel and the ways out of it.
#include "frame/documento.h"
#include "frame/formavvio.h"
#include "frame/forminfo.h"
#include "frame/formmenu.h"
#include "frame/lingua.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "platform/didascalie.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"
#include "platform/msgbox.h"
#include "tests/support/messaggi_prova.h"
#include "tests/support/support.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A stand-in for a window that another part of the program provides.
class FinestraFinta : public Form {
public:
    explicit FinestraFinta(const QString &nome, std::function<void()> alCaricamento = {})
        : Form(nome, 3000, 2000), m_alCaricamento(std::move(alCaricamento))
    {
    }
    void Form_Load() override
    {
        registraLayout();
        if (m_alCaricamento)
            m_alCaricamento();
    }

private:
    std::function<void()> m_alCaricamento;
};

class MenuPrincipale : public ConFinestre<StatoPulito> {
protected:
    void SetUp() override
    {
        ConFinestre::SetUp();
        ImpostaUscitaProgramma([this] { ++uscite; });
        ImpostaApritoreDocumenti([this](const QUrl &u) {
            documenti.append(u);
            return true;
        });
    }
    void TearDown() override
    {
        ConFinestre::TearDown();
        GestoreFinestre::istanza().impostaPausaClic(0);
        GestoreFinestre::istanza().impostaOrologio({});
        for (auto it = sostituite.cbegin(); it != sostituite.cend(); ++it)
            SostituisciFinestra(it.key(), it.value());
        ImpostaUscitaProgramma({});
        ImpostaApritoreDocumenti({});
        QLocale::setDefault(QLocale::system());
    }

    void scriviLingue()
    {
        scriviFile("Italiano.lng", "[Strings]\n0002=Errate\n0003=Esatte\n0032=Suoni attivi\n0033=Suoni spenti\n"
                                   "0034=Suoni ora attivi\n0035=Suoni ora spenti\n");
        scriviFile("English.lng", "[Strings]\n0002=Wrong\n0003=Right\n0032=Sounds on\n0033=Sounds off\n"
                                  "0034=Sounds now on\n0035=Sounds now off\n"
                                  "[FormMenu]\nCommand2.Caption=Using the bars\nmnuInput(1).Caption=stepped scanning\n"
                                  "mnuLanguages.Caption=Language\nmnuLanguage(0).Caption=Broken\n");
    }

    // Registers a stand-in under a window's name for this test.
    void sostituisci(const QString &nome, CostruttoreForm costruttore)
    {
        const CostruttoreForm vecchio = SostituisciFinestra(nome, std::move(costruttore));
        if (!sostituite.contains(nome))
            sostituite.insert(nome, vecchio);
    }

    FormMenu *apriMenu()
    {
        auto *m = dynamic_cast<FormMenu *>(CreaFinestra("FormMenu"));
        EXPECT_NE(m, nullptr);
        GestoreFinestre::istanza().mostra(m);
        return m;
    }

    static QAction *voce(Form *f, const char *nome, int indice = -1) { return f->ctl<QAction>(nome, indice); }
    static QStringList lingueSpuntate(FormMenu *m)
    {
        QStringList r;
        for (int i = 0; i < m->lingueMenu().size(); ++i)
            if (voce(m, "mnuLanguage", i)->isChecked())
                r.append(m->lingueMenu()[i]);
        return r;
    }

    MessaggiDiProva messaggi;
    QList<QUrl> documenti;
    int uscite = 0;
    QHash<QString, CostruttoreForm> sostituite;
};

TEST_F(MenuPrincipale, StatoDopoIlCaricamentoPerOgniModalita)
{
    scriviLingue();
    scriviFile("LangSetting.ini", "[Language]\nCurrentLanguage=Italiano\n");
    struct Caso {
        int16_t modalita;
        bool suoni;
        bool cursore;
        bool tabella;
        const char *suoniDidascalia;
    };
    const Caso casi[] = {
        {InputMouse, true, false, true, "Suoni attivi"},
        {InputScansioneManuale, false, true, false, "Suoni spenti"},
        {InputScansioneAutomatica, true, true, false, "Suoni attivi"},
        {InputTastieraZF, false, false, false, "Suoni spenti"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.modalita);
        ModalitaInput = c.modalita;
        SuoniAttivi = c.suoni;
        CursoreSistema = c.cursore;
        NumeroEsatti = 7;
        NumeroErrati = 3;
        FormMenu *m = apriMenu();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(voce(m, "mnuInput", i)->isChecked(), i == c.modalita) << i;
        EXPECT_EQ(m->ctl<QWidget>("Command6")->isVisible(), c.tabella);
        EXPECT_TRUE(m->ctl<QWidget>("Command2")->isVisible());
        EXPECT_EQ(voce(m, "MnuSuoni")->text(), c.suoniDidascalia);
        EXPECT_EQ(voce(m, "mnuUsaCursoreDiSistema")->isChecked(), c.cursore);
        EXPECT_FALSE(m->ctl<QWidget>("PictureTempoScansione")->isVisible());
        EXPECT_EQ(NumeroEsatti, 0);
        EXPECT_EQ(NumeroErrati, 0);
        EXPECT_TRUE(messaggi.isEmpty());
        GestoreFinestre::istanza().scaricaTutte();
    }
}

TEST_F(MenuPrincipale, ComandiEScorciatoieDelMenu)
{
    scriviLingue();
    FormMenu *m = apriMenu();
    const struct {
        const char *nome;
        int indice;
        const char *testo;
        const char *scorciatoia;
    } voci[] = {
        {"mnuUsaCursoreDiSistema", -1, "Usa cursore di sistema", "Ctrl+K"},
        {"MnuSuoni", -1, nullptr, "Ctrl+S"},
        {"mnuInput", 0, "mouse / tastiera", "Ctrl+D"},
        {"mnuInput", 1, "scansione manuale", "Ctrl+M"},
        {"mnuInput", 2, "scansione automatica", "Ctrl+A"},
        {"mnuInput", 3, "Tastiera Zefirpad", "Ctrl+H"},
        {"mnuTempoScansione", -1, "tempo scansione", "Ctrl+T"},
        {"MnuDoc", -1, "documentazione", ""},
        {"mnuAbout", -1, "about", ""},
        {"mnuImpostazioni", -1, "Impostazioni", ""},
        {"mnuModInput", -1, "Modalità di input", ""},
        {"mnuInfo", -1, "Informazioni", ""},
        {"mnuLanguages", -1, "Lingua", ""},
    };
    for (const auto &v : voci) {
        QAction *a = voce(m, v.nome, v.indice);
        ASSERT_NE(a, nullptr) << v.nome;
        if (v.testo) {
            EXPECT_EQ(a->text(), QString::fromUtf8(v.testo)) << v.nome;
        }
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(v.scorciatoia))) << v.nome;
    }
    EXPECT_TRUE(voce(m, "mnuLinea1")->isSeparator());
    // The family buttons, in their designed place and size (twips / 15).
    const struct {
        const char *nome;
        QRect r;
        const char *testo;
    } pulsanti[] = {
        {"Command2", QRect(16, 24, 172, 77), "Uso delle barre"},
        {"Command6", QRect(232, 24, 172, 77), "Tabella"},
        {"Command4", QRect(16, 112, 172, 77), "Piatti, lunghi, unità"},
        {"Command3", QRect(232, 112, 172, 77), "Solo numeri"},
        {"Command5", QRect(16, 200, 172, 77), "Abaco"},
        {"Command1", QRect(440, 312, 172, 77), "Esci"},
    };
    EXPECT_EQ(m->cliente()->size(), QSize(652, 414));
    for (const auto &p : pulsanti) {
        auto *b = m->ctl<PulsanteGrafico>(p.nome);
        ASSERT_NE(b, nullptr) << p.nome;
        EXPECT_EQ(b->geometry(), p.r) << p.nome;
        EXPECT_EQ(b->text(), QString::fromUtf8(p.testo));
        EXPECT_FALSE(b->immagine().isNull()) << p.nome;
        EXPECT_EQ(b->font().pixelSize(), 16) << p.nome;   // Tahoma 12-point
    }
}

TEST_F(MenuPrincipale, ModalitaDiInputETabellaSubito)
{
    FormMenu *m = apriMenu();
    ASSERT_EQ(messaggi.size(), 1);   // no language file at all
    EXPECT_EQ(messaggi[0].testo, "Non è presente alcun file di linguaggio!");
    auto *tabella = m->ctl<QWidget>("Command6");
    voce(m, "mnuInput", 1)->trigger();
    EXPECT_EQ(ModalitaInput, InputScansioneManuale);
    EXPECT_FALSE(tabella->isVisible());
    EXPECT_TRUE(voce(m, "mnuInput", 1)->isChecked());
    EXPECT_FALSE(voce(m, "mnuInput", 0)->isChecked());
    voce(m, "mnuInput", 0)->trigger();
    EXPECT_TRUE(tabella->isVisible());
    // The shortcuts of the menu work from the window.
    QApplication::setActiveWindow(m);
    ASSERT_TRUE(QTest::qWaitForWindowActive(m));
    QTest::keyClick(m, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(ModalitaInput, InputScansioneAutomatica);
    EXPECT_TRUE(voce(m, "mnuInput", 2)->isChecked());
    QTest::keyClick(m, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(ModalitaInput, InputMouse);
    EXPECT_TRUE(tabella->isVisible());
    voce(m, "mnuInput", 3)->trigger();
    voce(m, "mnuInput", 3)->trigger();   // again: it stays checked
    EXPECT_TRUE(voce(m, "mnuInput", 3)->isChecked());
    EXPECT_FALSE(tabella->isVisible());
    // Built anew, the menu keeps the choice.
    GestoreFinestre::istanza().scaricaTutte();
    FormMenu *n = apriMenu();
    EXPECT_TRUE(voce(n, "mnuInput", 3)->isChecked());
    EXPECT_FALSE(n->ctl<QWidget>("Command6")->isVisible());
}

TEST_F(MenuPrincipale, SuoniECursoreSiAlternano)
{
    scriviLingue();
    scriviFile("LangSetting.ini", "[Language]\nCurrentLanguage=Italiano\n");
    FormMenu *m = apriMenu();
    QAction *suoni = voce(m, "MnuSuoni");
    suoni->trigger();
    EXPECT_FALSE(SuoniAttivi);
    EXPECT_EQ(suoni->text(), "Suoni ora spenti");
    suoni->trigger();
    EXPECT_TRUE(SuoniAttivi);
    EXPECT_EQ(suoni->text(), "Suoni ora attivi");

    // The buttons carry our pointer; the system pointer replaces it while
    // "Usa cursore di sistema" is on.
    auto *esci = m->ctl<QWidget>("Command1");
    auto *conferma = m->ctl<QWidget>("CommandConfermaTempoInput");
    EXPECT_EQ(esci->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(esci->cursor().hotSpot(), QPoint(1, 1));
    EXPECT_EQ(conferma->cursor().shape(), Qt::BitmapCursor);
    voce(m, "mnuUsaCursoreDiSistema")->trigger();
    EXPECT_TRUE(CursoreSistema);
    EXPECT_TRUE(voce(m, "mnuUsaCursoreDiSistema")->isChecked());
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(m->ctl<QWidget>(QStringLiteral("Command%1").arg(i))->testAttribute(Qt::WA_SetCursor)) << i;
    EXPECT_EQ(esci->cursor().shape(), Qt::ArrowCursor);
    voce(m, "mnuUsaCursoreDiSistema")->trigger();
    EXPECT_FALSE(CursoreSistema);
    EXPECT_FALSE(voce(m, "mnuUsaCursoreDiSistema")->isChecked());
    EXPECT_EQ(esci->cursor().shape(), Qt::BitmapCursor);
}

TEST_F(MenuPrincipale, PannelloDelTempoDiScansione)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    FormMenu *m = apriMenu();
    auto *pannello = m->ctl<QFrame>("PictureTempoScansione");
    auto *scroll = m->ctl<QScrollBar>("HScrollScansione");
    auto *etichetta = m->ctl<QLabel>("LabelTempoScansione");
    ASSERT_TRUE(pannello && scroll && etichetta);
    EXPECT_EQ(scroll->orientation(), Qt::Horizontal);
    EXPECT_EQ(scroll->minimum(), 4);
    EXPECT_EQ(scroll->maximum(), 60);
    EXPECT_EQ(scroll->singleStep(), 1);
    EXPECT_EQ(scroll->pageStep(), 1);

    voce(m, "mnuTempoScansione")->trigger();
    EXPECT_TRUE(pannello->isVisible());
    EXPECT_EQ(pannello->geometry(), m->cliente()->rect());
    EXPECT_EQ(etichetta->text(), "Velocità scansione: 1,00 secondi");
    EXPECT_EQ(scroll->value(), 4);
    // The covered buttons are behind the panel.
    EXPECT_EQ(m->cliente()->childAt(m->ctl<QWidget>("Command2")->geometry().center()), pannello);

    const struct {
        int valore;
        const char *testo;
    } casi[] = {{5, "1,25"}, {60, "15,00"}, {41, "10,25"}, {4, "1,00"}};
    for (const auto &c : casi) {
        scroll->setValue(c.valore);
        EXPECT_EQ(DurataPassoScansione, c.valore);
        EXPECT_EQ(etichetta->text(), QStringLiteral("Velocità scansione: %1 secondi").arg(c.testo));
    }
    // The arrows move one quarter second at a time and stop at the ends.
    scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(DurataPassoScansione, 5);
    scroll->triggerAction(QAbstractSlider::SliderToMinimum);
    scroll->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(DurataPassoScansione, 4);
    scroll->setValue(12);
    QTest::mouseClick(m->ctl<QWidget>("CommandConfermaTempoInput"), Qt::LeftButton);
    EXPECT_FALSE(pannello->isVisible());
    EXPECT_EQ(DurataPassoScansione, 12);

    // Opened again, the panel shows the value in force, with the locale's
    // decimal separator.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m->mnuTempoScansione_Click();
    EXPECT_EQ(scroll->value(), 12);
    EXPECT_EQ(etichetta->text(), "Velocità scansione: 3.00 secondi");
}

// While the scanning-time panel covers the menu, Tab and the arrows go round
// the panel alone and no button behind it takes a key; "Conferma" gives the
// focus back to the button that had it.
TEST_F(MenuPrincipale, IlPannelloDelTempoTieneFuocoETasti)
{
    FormMenu *m = apriMenu();
    QApplication::setActiveWindow(m);
    QWidget *numeri = m->ctl<QWidget>("Command3");
    numeri->setFocus();
    voce(m, "mnuTempoScansione")->trigger();
    QWidget *pannello = m->ctl<QWidget>("PictureTempoScansione");
    EXPECT_EQ(QApplication::focusWidget(), m->ctl<QWidget>("CommandConfermaTempoInput"));
    for (int k : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Left, Qt::Key_Backtab}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k));
        EXPECT_TRUE(pannello->isAncestorOf(QApplication::focusWidget()));
    }
    QTest::keyClick(numeri, Qt::Key_Space);   // sent to a button behind: nothing
    EXPECT_EQ(GestoreFinestre::istanza().attiva(), m);
    EXPECT_FALSE(m->scaricata());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);   // "Conferma"
    EXPECT_TRUE(pannello->isHidden());
    EXPECT_EQ(GestoreFinestre::istanza().attiva(), m);
    EXPECT_EQ(QApplication::focusWidget(), numeri);
}

TEST_F(MenuPrincipale, LaLinguaSceltaTraduceSubitoESiRicorda)
{
    scriviLingue();
    scriviFile("LangSetting.ini", "[Language]\nCurrentLanguage=Italiano\n");
    CaricaTestiCondivisi();
    ASSERT_EQ(TestoEsatti, "Esatte");
    FormMenu *m = apriMenu();
    EXPECT_EQ(m->lingueMenu(), (QStringList{"English", "Italiano"}));
    EXPECT_EQ(voce(m, "mnuLanguage", 0)->text(), "English");
    EXPECT_EQ(voce(m, "mnuLanguage", 1)->text(), "Italiano");
    EXPECT_EQ(lingueSpuntate(m), QStringList{"Italiano"});
    EXPECT_EQ(m->ctl<PulsanteGrafico>("Command2")->text(), "Uso delle barre");
    // The dialogs that Qt draws speak the program's language.
    EXPECT_EQ(QCoreApplication::translate("QPageSetupWidget", "Landscape"), "Orizzontale");

    voce(m, "mnuLanguage", 0)->trigger();
    EXPECT_EQ(LinguaCorrente, "English");
    EXPECT_EQ(QCoreApplication::translate("QPageSetupWidget", "Landscape"), "Landscape");
    EXPECT_EQ(lingueSpuntate(m), QStringList{"English"});
    EXPECT_EQ(m->ctl<PulsanteGrafico>("Command2")->text(), "Using the bars");
    EXPECT_EQ(voce(m, "mnuInput", 1)->text(), "stepped scanning");
    EXPECT_EQ(voce(m, "mnuLanguages")->text(), "Language");
    // The language names stay as they are.
    EXPECT_EQ(voce(m, "mnuLanguage", 0)->text(), "English");
    EXPECT_EQ(voce(m, "MnuSuoni")->text(), "Sounds on");
    EXPECT_EQ(MLSReadIniValue(dir.filePath("LangSetting.ini"), "Language", "CurrentLanguage"), "English");
    // The shared texts follow at once: the windows opened next speak English alone.
    EXPECT_EQ(TestoEsatti, "Right");
    EXPECT_EQ(TestoErrati, "Wrong");

    // A new build of the menu (and a new run) starts in the chosen language.
    GestoreFinestre::istanza().scaricaTutte();
    LinguaCorrente.clear();
    FormMenu *n = apriMenu();
    EXPECT_EQ(LinguaCorrente, "English");
    EXPECT_EQ(lingueSpuntate(n), QStringList{"English"});
    EXPECT_EQ(n->ctl<PulsanteGrafico>("Command2")->text(), "Using the bars");
    EXPECT_EQ(voce(n, "mnuLanguage", 1)->text(), "Italiano");
    EXPECT_EQ(QCoreApplication::translate("QPageSetupWidget", "Landscape"), "Landscape");
    // And back: Qt's dialogs follow again.
    voce(n, "mnuLanguage", 1)->trigger();
    EXPECT_EQ(QCoreApplication::translate("QPageSetupWidget", "Landscape"), "Orizzontale");
    EXPECT_EQ(TestoEsatti, "Esatte");
    EXPECT_TRUE(messaggi.isEmpty());
}

// The language named in LangSetting.ini carries the check mark whatever its
// case, and its texts load; an unknown name or no setting marks nothing.
TEST_F(MenuPrincipale, IlSegnoVaAllaLinguaInQualunqueMaiuscola)
{
    scriviLingue();
    const struct {
        const char *impostazione;   // nullptr: no LangSetting.ini
        const char *spuntata;       // "" for none
        const char *barre;          // caption of Command2
    } casi[] = {
        {nullptr, "", "Uso delle barre"},      {"Italiano", "Italiano", "Uso delle barre"},
        {"italiano", "Italiano", "Uso delle barre"}, {"ITALIANO", "Italiano", "Uso delle barre"},
        {"english", "English", "Using the bars"},   {"Tedesco", "", "Uso delle barre"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.impostazione ? c.impostazione : "(no LangSetting.ini)");
        QFile::remove(dir.filePath("LangSetting.ini"));
        if (c.impostazione)
            scriviFile("LangSetting.ini", QByteArray("[Language]\nCurrentLanguage=") + c.impostazione + "\n");
        AzzeraStatoCondiviso();
        CaricaTestiCondivisi();
        FormMenu *m = apriMenu();
        EXPECT_EQ(m->lingueMenu().size(), 2);
        EXPECT_EQ(lingueSpuntate(m), *c.spuntata ? QStringList{c.spuntata} : QStringList());
        EXPECT_EQ(m->ctl<PulsanteGrafico>("Command2")->text(), c.barre);
        // The counters have their captions whenever a language is found.
        EXPECT_EQ(TestoEsatti.isEmpty(), !*c.spuntata);
        // Nothing is written until a language is picked.
        EXPECT_EQ(QFile::exists(dir.filePath("LangSetting.ini")), c.impostazione != nullptr);
        if (c.impostazione) {
            EXPECT_EQ(MLSReadIniValue(dir.filePath("LangSetting.ini"), "Language", "CurrentLanguage"),
                      c.impostazione);
        }
        GestoreFinestre::istanza().scaricaTutte();
    }
    EXPECT_TRUE(messaggi.isEmpty());
}

// A file whose extension is written in capitals is a language like any other:
// offered, loaded once picked, saved under the file's own name.
TEST_F(MenuPrincipale, UnFileDotLNGSiScegliESiCarica)
{
    scriviFile("Italiano.lng", "[Strings]\n0003=Esatte\n");
    scriviFile("Test.LNG", "[Strings]\n0003=Giuste\n0032=Suoni di prova\n[FormMenu]\nCommand2.Caption=Barre di prova\n");
    scriviFile("LangSetting.ini", "[Language]\nCurrentLanguage=Italiano\n");
    FormMenu *m = apriMenu();
    ASSERT_EQ(m->lingueMenu(), (QStringList{"Italiano", "Test"}));
    EXPECT_EQ(voce(m, "mnuLanguage", 1)->text(), "Test");
    voce(m, "mnuLanguage", 1)->trigger();
    EXPECT_EQ(LinguaCorrente, "Test");
    EXPECT_EQ(lingueSpuntate(m), QStringList{"Test"});
    EXPECT_EQ(m->ctl<PulsanteGrafico>("Command2")->text(), "Barre di prova");
    EXPECT_EQ(voce(m, "MnuSuoni")->text(), "Suoni di prova");
    EXPECT_EQ(MLSReadIniValue(dir.filePath("LangSetting.ini"), "Language", "CurrentLanguage"), "Test");

    // A new run starts in it.
    GestoreFinestre::istanza().scaricaTutte();
    AzzeraStatoCondiviso();
    CaricaTestiCondivisi();
    EXPECT_EQ(TestoEsatti, "Giuste");
    FormMenu *n = apriMenu();
    EXPECT_EQ(lingueSpuntate(n), QStringList{"Test"});
    EXPECT_EQ(n->ctl<PulsanteGrafico>("Command2")->text(), "Barre di prova");
    EXPECT_TRUE(messaggi.isEmpty());
}

TEST_F(MenuPrincipale, SenzaFileDiLinguaLaVoceDiProgettoNonSiSalva)
{
    FormMenu *m = apriMenu();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0].titolo, TitoloProgramma());
    QAction *zero = voce(m, "mnuLanguage", 0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->text(), "mnuLanguage 0");
    zero->trigger();
    EXPECT_EQ(LinguaCorrente, "");
    EXPECT_FALSE(zero->isChecked());
    EXPECT_FALSE(QFile::exists(dir.filePath("LangSetting.ini")));
    // Each build of the menu tells again.
    GestoreFinestre::istanza().scaricaTutte();
    apriMenu();
    EXPECT_EQ(messaggi.size(), 2);
}

TEST_F(MenuPrincipale, UnaSceltaNonScrivibileValeFinoAllaFine)
{
    scriviLingue();
    // LangSetting.ini cannot be written: a folder stands in its place (a
    // read-only program folder behaves the same, but root may write anyway).
    ASSERT_TRUE(QDir(cartella()).mkdir("LangSetting.ini"));
    FormMenu *m = apriMenu();
    EXPECT_TRUE(lingueSpuntate(m).isEmpty());
    voce(m, "mnuLanguage", 0)->trigger();
    EXPECT_EQ(LinguaCorrente, "English");
    EXPECT_EQ(m->ctl<PulsanteGrafico>("Command2")->text(), "Using the bars");
    EXPECT_TRUE(messaggi.isEmpty());   // not reported

    GestoreFinestre::istanza().scaricaTutte();
    FormMenu *n = apriMenu();
    EXPECT_EQ(LinguaCorrente, "English");
    EXPECT_EQ(lingueSpuntate(n), QStringList{"English"});
    EXPECT_EQ(n->ctl<PulsanteGrafico>("Command2")->text(), "Using the bars");

    // Once the file can be written again, the file rules as before.
    ASSERT_TRUE(QDir(cartella()).rmdir("LangSetting.ini"));
    voce(n, "mnuLanguage", 1)->trigger();
    EXPECT_EQ(MLSReadIniValue(dir.filePath("LangSetting.ini"), "Language", "CurrentLanguage"), "Italiano");
    scriviFile("LangSetting.ini", "[Language]\nCurrentLanguage=English\n");
    GestoreFinestre::istanza().scaricaTutte();
    FormMenu *o = apriMenu();
    EXPECT_EQ(lingueSpuntate(o), QStringList{"English"});
}

TEST_F(MenuPrincipale, UnDoppioClicApreUnaSolaFinestra)
{
    int costruite = 0;
    QPointer<FormMenu> menu;
    sostituisci("FormMenuBarre", [&]() -> Form * {
        ++costruite;
        // While the new window loads, a click still queued for the main menu
        // arrives (loading dispatches pending events).
        return new FinestraFinta("FormMenuBarre", [&] {
            if (menu)
                QTest::mouseClick(menu->ctl<QWidget>("Command2"), Qt::LeftButton);
        });
    });
    menu = apriMenu();
    QWidget *pulsante = menu->ctl<QWidget>("Command2");
    QTest::mouseDClick(pulsante, Qt::LeftButton);
    if (menu)
        QTest::mouseClick(pulsante, Qt::LeftButton);
    EXPECT_EQ(costruite, 1);
    Form *attiva = GestoreFinestre::istanza().attiva();
    ASSERT_NE(attiva, nullptr);
    EXPECT_EQ(attiva->nome(), "FormMenuBarre");
    EXPECT_TRUE(menu.isNull() || menu->scaricata());
    EXPECT_EQ(GestoreFinestre::istanza().caricate().size(), 1);
}

TEST_F(MenuPrincipale, OgniPulsanteApreIlSuoMenuOppureNiente)
{
    const struct {
        const char *pulsante;
        const char *finestra;
    } casi[] = {{"Command2", "FormMenuBarre"},
                {"Command6", "FormMenuTabella"},
                {"Command4", "FormMenuPLU"},
                {"Command3", "FormMenuNumeri"},
                {"Command5", "FormMenuAbaco"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.finestra);
        const QString nome = QString::fromLatin1(c.finestra);
        sostituisci(nome, [nome]() -> Form * { return new FinestraFinta(nome); });
        FormMenu *m = apriMenu();
        QTest::mouseClick(m->ctl<QWidget>(c.pulsante), Qt::LeftButton);
        ASSERT_NE(GestoreFinestre::istanza().attiva(), nullptr);
        EXPECT_EQ(GestoreFinestre::istanza().attiva()->nome(), nome);
        EXPECT_TRUE(m->scaricata());
        ScaricaFinestreDiProva();

        // A family whose menu is not part of the program: nothing happens.
        sostituisci(nome, {});
        FormMenu *n = apriMenu();
        QTest::mouseClick(n->ctl<QWidget>(c.pulsante), Qt::LeftButton);
        EXPECT_EQ(GestoreFinestre::istanza().attiva(), n);
        EXPECT_FALSE(n->scaricata());
        GestoreFinestre::istanza().scaricaTutte();
    }
}

TEST_F(MenuPrincipale, EsciFinisceSubitoSenzaChiudereNulla)
{
    qint64 ora = 1000;
    GestoreFinestre::istanza().impostaOrologio([&] { return ora; });
    GestoreFinestre::istanza().impostaPausaClic(-1);
    FormMenu *m = apriMenu();
    int scaricamenti = 0;
    QObject::connect(m, &Form::scaricamento, [&] { ++scaricamenti; });
    // The second half of a double click begun on the window that was here
    // before (the about box's "Chiudi" lies over "Esci") is not a click.
    ora += 200;
    QWidget *esci = m->ctl<QWidget>("Command1");
    const QPointF centro = QRectF(esci->rect()).center();
    QMouseEvent doppio(QEvent::MouseButtonDblClick, centro, esci->mapToGlobal(centro), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(esci, &doppio);
    QMouseEvent rilascio(QEvent::MouseButtonRelease, centro, esci->mapToGlobal(centro), Qt::LeftButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(esci, &rilascio);
    EXPECT_EQ(uscite, 0);
    ora += 1000;
    QTest::mouseClick(esci, Qt::LeftButton);
    EXPECT_EQ(uscite, 1);
    EXPECT_EQ(scaricamenti, 0);
    EXPECT_FALSE(m->scaricata());
}

TEST_F(MenuPrincipale, DocumentazioneEAbout)
{
    FormMenu *m = apriMenu();
    messaggi.clear();
    // No help document: nothing is asked of the desktop, nothing is said.
    voce(m, "MnuDoc")->trigger();
    EXPECT_TRUE(documenti.isEmpty());
    EXPECT_TRUE(messaggi.isEmpty());
    EXPECT_EQ(GestoreFinestre::istanza().attiva(), m);

    const QString pdf = scriviFile("contarello.pdf", "%PDF-1.4\n");
    voce(m, "MnuDoc")->trigger();
    ASSERT_EQ(documenti.size(), 1);
    EXPECT_TRUE(documenti[0].isLocalFile());
    EXPECT_EQ(QFileInfo(documenti[0].toLocalFile()).canonicalFilePath(), QFileInfo(pdf).canonicalFilePath());
    EXPECT_TRUE(messaggi.isEmpty());

    // A path with characters a shell would read is handed over as a file address.
    const QString strano = scriviFile("a b;$(x)&.pdf", "%PDF-1.4\n");
    ApriDocumento(m, strano);
    ASSERT_EQ(documenti.size(), 2);
    EXPECT_EQ(documenti[1].toLocalFile(), QFileInfo(strano).absoluteFilePath());

    voce(m, "mnuAbout")->trigger();
    auto *info = dynamic_cast<FormInfo *>(GestoreFinestre::istanza().attiva());
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(m->scaricata());
    QTest::mouseClick(info->ctl<QWidget>("Command1"), Qt::LeftButton);
    EXPECT_TRUE(info->scaricata());
    ASSERT_NE(dynamic_cast<FormMenu *>(GestoreFinestre::istanza().attiva()), nullptr);
}

} // namespace
