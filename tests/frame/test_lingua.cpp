#include "controls/collegamento_zf.h"
#include "frame/avvio.h"
#include "frame/formmenu.h"
#include "frame/lingua.h"
#include "frame/suoni.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "platform/didascalie.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"
#include "platform/istanza_unica.h"
#include "tests/support/messaggi_prova.h"
#include "tests/support/support.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <map>

namespace {

class FinestraTradotta : public Form {
public:
    FinestraTradotta() : Form("FormProva", 6000, 4000)
    {
        colloca(new QPushButton("Avvio"), "Command1", 0, 0, 1000, 500);
        colloca(new QLabel("Zero"), "Label2", 0, 0, 600, 1000, 300);
        colloca(new QLabel("Uno"), "Label2", 1, 0, 900, 1000, 300);
        QMenu *m = aggiungiMenu("mnuInput", "Modalità");
        aggiungiVoce(m, "mnuInput", "mouse / tastiera", {}, 0);
        aggiungiVoce(m, "mnuInput", "scansione manuale", {}, 1);
    }
};

class Lingua : public StatoPulito {
protected:
    void scriviLingue()
    {
        scriviFile("Italiano.lng", "[Strings]\n0001=Già in funzione\n0002=Errate\n0003=Esatte\n");
        scriviFile("English.lng",
                   "[Strings]\r\n0001=Already running\r\n0002=Wrong\r\n0003=Right\r\n"
                   "[FormProva]\r\nFormProva.Tag=finestra\r\nCommand1.Caption=Start\r\nCommand1.ToolTipText=Go on\r\n"
                   "Label2(1).Caption=\" One\"\r\nLabel2(0).Caption=\r\nmnuInput(1).Caption=switch scanning\r\n"
                   "mnuInput.Caption=Input\r\n");
    }
};

TEST_F(Lingua, TestiDallaLinguaDiLangSetting)
{
    scriviLingue();
    scriviFile("LangSetting.ini", "[Language]\nCurrentLanguage=English\n");
    EXPECT_EQ(MLSGetString("0002"), "Wrong");
    EXPECT_EQ(LinguaCorrente, "English");
    EXPECT_EQ(MLSGetString("0099"), "");
    CaricaTestiCondivisi();
    EXPECT_EQ(TestoEsatti, "Right");
    EXPECT_EQ(SegnoPiu, " + ");
    EXPECT_EQ(FormatoNumero, "# ##0");
    EXPECT_EQ(MessaggioTastieraCollegata, "");   // key missing: empty, nothing fails
}

TEST_F(Lingua, SenzaLangSettingNessunTestoERiprovaOgniVolta)
{
    scriviLingue();
    EXPECT_EQ(MLSGetString("0002"), "");
    EXPECT_EQ(LinguaCorrente, "");
    scriviFile("LangSetting.ini", "[Language]\nCurrentLanguage=Italiano\n");
    EXPECT_EQ(MLSGetString("0002"), "Errate");
}

TEST_F(Lingua, UnNomeCostruitoNonApreFileFuoriDallaCartella)
{
    // A language "file" outside the program folder that a crafted setting
    // would reach.
    QTemporaryDir fuori;
    QFile f(fuori.filePath("Segreto.lng"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Strings]\n0002=RUBATO\n");
    f.close();
    const QString relativo = QDir(cartella()).relativeFilePath(fuori.filePath("Segreto"));
    for (const QString &nome : {relativo, fuori.filePath("Segreto"), QString("..\\Segreto"),
                                QString("Engl[ish]")}) {
        LinguaCorrente.clear();
        scriviFile("LangSetting.ini", "[Language]\nCurrentLanguage=" + nome.toUtf8() + "\n");
        EXPECT_EQ(MLSGetString("0002"), "") << nome.toStdString();
        EXPECT_EQ(LinguaCorrente, "") << nome.toStdString();
    }
    EXPECT_FALSE(NomeLinguaValido(".."));
    EXPECT_FALSE(NomeLinguaValido("English\nx"));
    EXPECT_TRUE(NomeLinguaValido("Italiano"));
}

TEST_F(Lingua, ElencoDelleLingueSoloNomiSicuri)
{
    scriviLingue();
    scriviFile("Bad[1].lng", "");
    scriviFile("nota.txt", "");
    QDir(cartella()).mkdir("Cartella.lng");
    EXPECT_EQ(LingueDisponibili(), (QStringList{"English", "Italiano"}));
}

// Language names and the ".lng" extension are matched without regard to case;
// the safety rules of the name hold whatever its case.
TEST_F(Lingua, NomiEdEstensioneSenzaRiguardoAlleMaiuscole)
{
    scriviFile("Italiano.lng", "[Strings]\n0003=Esatte:\n");
    scriviFile("Test.LNG", "[Strings]\n0003=Test\n");
    scriviFile("Misto.Lng", "[Strings]\n0003=Misto\n");
    // Two files of one language in different cases: the one written ".lng"
    // wins, whatever case the name is asked in.
    scriviFile("doppio.LNG", "[Strings]\n0003=sbagliato\n");
    scriviFile("Doppio.lng", "[Strings]\n0003=Doppio\n");
    ASSERT_TRUE(QFile::link(dir.filePath("Italiano.lng"), dir.filePath("Collegato.lng")));
    QDir(cartella()).mkdir("Cartella.LNG");
    QTemporaryDir fuori;
    {
        QFile f(fuori.filePath("Fuori.lng"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Strings]\n0003=RUBATO\n");
    }
    EXPECT_EQ(LingueDisponibili(), (QStringList{"Doppio", "Italiano", "Misto", "Test"}));

    const struct {
        QString impostazione;   // CurrentLanguage in LangSetting.ini
        QString lingua;         // LinguaCorrente once read
        QString esatte;         // the text of "0003"
    } casi[] = {
        {"Italiano", "Italiano", "Esatte:"},
        {"italiano", "Italiano", "Esatte:"},
        {"ITALIANO", "Italiano", "Esatte:"},
        {"Test", "Test", "Test"},
        {"test", "Test", "Test"},
        {"mISTO", "Misto", "Misto"},
        {"DOPPIO", "Doppio", "Doppio"},
        {"doppio", "Doppio", "Doppio"},
        // Unsafe names stay refused in any case.
        // A link or a folder is no language file: the name stays, no texts.
        {"collegato", "collegato", ""},
        {"Collegato", "Collegato", ""},
        {"cartella", "cartella", ""},
        {"../" + QDir(fuori.path()).dirName() + "/fuori", "", ""},
        {fuori.filePath("FUORI"), "", ""},
        {"..\\ITALIANO", "", ""},
        {"Ital[iano]", "", ""},
        {"Tedesco", "Tedesco", ""},   // a safe name with no file: no texts
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.impostazione.toStdString());
        LinguaCorrente.clear();
        scriviFile("LangSetting.ini", "[Language]\nCurrentLanguage=" + c.impostazione.toUtf8() + "\n");
        EXPECT_EQ(MLSGetString("0003"), c.esatte);
        EXPECT_EQ(LinguaCorrente, c.lingua);
        EXPECT_EQ(NomeLingua(c.impostazione), c.esatte.isEmpty() ? QString() : c.lingua);
    }
    // The name set by the language menu finds its file too.
    LinguaCorrente = "misto";
    EXPECT_EQ(MLSGetString("0003"), "Misto");
    EXPECT_EQ(PercorsoFileLingua(), dir.filePath("Misto.Lng"));
}

// The program's own messages come from section "Messaggi" of the language
// file, with their Italian text wherever the file gives none.
TEST_F(Lingua, MessaggiDalFileConLItalianoDiRiserva)
{
    const QString italiano = "Il menu non è disponibile.";
    EXPECT_EQ(TestoMessaggio("MenuNonDisponibile", italiano), italiano);   // no language at all
    scriviFile("English.lng", "[Strings]\n0003=Right\n[Messaggi]\nMenuNonDisponibile=The menu is not available.\n"
                              "Vuoto=\n");
    scriviFile("LangSetting.ini", "[Language]\nCurrentLanguage=english\n");
    // LangSetting.ini is read at the first lookup, as for the run-time texts.
    EXPECT_EQ(TestoMessaggio("MenuNonDisponibile", italiano), "The menu is not available.");
    EXPECT_EQ(LinguaCorrente, "English");
    EXPECT_EQ(TestoMessaggio("Vuoto", italiano), italiano);
    EXPECT_EQ(TestoMessaggio("Assente", italiano), italiano);
    EXPECT_EQ(TestoLingua("Strings", "0003", "Esatte:"), "Right");
    EXPECT_EQ(TestoLingua("FormInfo", "Crediti.Riga1", "Software di"), "Software di");
}

TEST_F(Lingua, TraduzionePerNomeElementoEVoceDiMenu)
{
    scriviLingue();
    LinguaCorrente = "English";
    FinestraTradotta f;
    MLSLoadFormLanguage(&f);
    EXPECT_EQ(f.Tag, "finestra");
    EXPECT_EQ(f.ctl<QPushButton>("Command1")->text(), "Start");
    EXPECT_EQ(f.ctl<QPushButton>("Command1")->toolTip(), "Go on");
    EXPECT_EQ(f.ctl<QLabel>("Label2", 1)->text(), " One");    // quotes keep the leading blank
    EXPECT_EQ(f.ctl<QLabel>("Label2", 0)->text(), "Zero");    // empty value keeps the design
    EXPECT_EQ(f.ctl<QAction>("mnuInput", 1)->text(), "switch scanning");
    EXPECT_EQ(f.ctl<QAction>("mnuInput", 0)->text(), "mouse / tastiera");
    EXPECT_EQ(f.ctl<QAction>("mnuInput")->text(), "Input");
}

TEST_F(Lingua, FileOSezioneMancantiLascianoIlProgetto)
{
    LinguaCorrente = "Tedesco";
    FinestraTradotta f;
    MLSLoadFormLanguage(&f);
    EXPECT_EQ(f.ctl<QPushButton>("Command1")->text(), "Avvio");
    scriviFile("Tedesco.lng", "[Strings]\n0001=x\n");
    MLSLoadFormLanguage(&f);
    EXPECT_EQ(f.ctl<QPushButton>("Command1")->text(), "Avvio");
}

TEST_F(Lingua, LaSecondaIstanzaMostraUnErroreENessunaFinestra)
{
    scriviLingue();
    scriviFile("LangSetting.ini", "[Language]\nCurrentLanguage=Italiano\n");
    MessaggiDiProva mostrati;
    static int costruite = 0;
    const CostruttoreForm vecchio = SostituisciFinestra("FormAvvio", []() -> Form * {
        ++costruite;
        return new FinestraTradotta;
    });
    const QString blocco = dir.filePath("istanza.lock");
    IstanzaUnica prima(blocco), seconda(blocco);
    ASSERT_TRUE(prima.prima());
    EXPECT_FALSE(Main(seconda));
    ASSERT_EQ(mostrati.size(), 1);
    EXPECT_EQ(mostrati[0].testo, "Già in funzione");
    EXPECT_EQ(mostrati[0].titolo, "Error");
    EXPECT_EQ(mostrati[0].icona, QMessageBox::Critical);
    EXPECT_EQ(costruite, 0);
    EXPECT_TRUE(GestoreFinestre::istanza().caricate().isEmpty());

    // Without any language file the box still says something.
    LinguaCorrente.clear();
    QFile::remove(dir.filePath("Italiano.lng"));
    EXPECT_FALSE(Main(seconda));
    ASSERT_EQ(mostrati.size(), 2);
    EXPECT_FALSE(mostrati[1].testo.isEmpty());

    // The first instance starts: defaults, shared texts, the first window.
    SuoniAttivi = false;
    ModalitaInput = InputTastieraZF;
    EXPECT_TRUE(Main(prima));
    // Qt's own dialogs start in the program's language.
    EXPECT_EQ(QCoreApplication::translate("QPageSetupWidget", "Landscape"), "Orizzontale");
    EXPECT_TRUE(SuoniAttivi);
    EXPECT_EQ(ModalitaInput, InputMouse);
    EXPECT_EQ(DurataPassoScansione, 4);
    EXPECT_EQ(Trattino, " - ");
    EXPECT_EQ(costruite, 1);
    SostituisciFinestra("FormAvvio", vecchio);
    ScaricaFinestreDiProva();
}

// The language files of the program, section -> key -> value as written.
std::map<QString, std::map<QString, QString>> LeggiFileDelProgramma(const QString &lingua)
{
    QFile f(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../assets/") + lingua + ".lng");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << lingua.toStdString();
    std::map<QString, std::map<QString, QString>> r;
    QString sezione;
    for (QString riga : QString::fromUtf8(f.readAll()).split('\n')) {
        riga = riga.trimmed();
        if (riga.isEmpty() || riga.startsWith(';'))
            continue;
        if (riga.startsWith('[') && riga.endsWith(']')) {
            sezione = riga.mid(1, riga.size() - 2);
            continue;
        }
        const qsizetype uguale = riga.indexOf('=');
        EXPECT_GT(uguale, 0) << riga.toStdString();
        EXPECT_EQ(r[sezione].count(riga.left(uguale)), 0u) << "twice: " << riga.toStdString();
        r[sezione][riga.left(uguale)] = riga.mid(uguale + 1);
    }
    return r;
}

// The first addend's bar is drawn cyan: no text calls it yellow, and the texts
// that name it say the colour it has.
TEST(FileDiLingua, LaBarraDelPrimoAddendoSiChiamaComeSiVede)
{
    const struct {
        const char *lingua;
        const char *colore;
    } casi[] = {{"Italiano", "azzurra"}, {"English", "light blue"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.lingua);
        const auto file = LeggiFileDelProgramma(c.lingua);
        // Only the texts: the keys keep their design names (mnuGiallaVerde).
        for (const auto &[sezione, chiavi] : file)
            for (const auto &[chiave, valore] : chiavi) {
                EXPECT_FALSE(valore.contains("giall", Qt::CaseInsensitive)) << chiave.toStdString();
                EXPECT_FALSE(valore.contains("yellow", Qt::CaseInsensitive)) << chiave.toStdString();
            }
        EXPECT_TRUE(file.at("Strings").at("0022").contains(c.colore));
        for (const char *finestra : {"FormBarre20", "FormBarre10Tastiera", "FormBarre10"})
            EXPECT_TRUE(file.at(finestra).at("mnuGiallaVerde.Caption").contains(c.colore)) << finestra;
    }
}

// Both files give every text the program looks up, and the same keys.
TEST(FileDiLingua, LeDueLingueDannoGliStessiTesti)
{
    const auto italiano = LeggiFileDelProgramma("Italiano");
    const auto inglese = LeggiFileDelProgramma("English");
    for (const auto &[sezione, chiavi] : italiano) {
        ASSERT_EQ(inglese.count(sezione), 1u) << sezione.toStdString();
        for (const auto &[chiave, valore] : chiavi) {
            const auto it = inglese.at(sezione).find(chiave);
            ASSERT_NE(it, inglese.at(sezione).end()) << sezione.toStdString() << " " << chiave.toStdString();
            EXPECT_FALSE(valore.isEmpty()) << chiave.toStdString();
            EXPECT_FALSE(it->second.isEmpty()) << chiave.toStdString();
            // A value that keeps its blanks in one language keeps them in the other.
            EXPECT_EQ(valore.startsWith('"'), it->second.startsWith('"')) << chiave.toStdString();
        }
    }
    for (const auto &[sezione, chiavi] : inglese)
        EXPECT_EQ(chiavi.size(), italiano.count(sezione) ? italiano.at(sezione).size() : 0u) << sezione.toStdString();
    for (int k = 1; k <= 40; ++k)
        EXPECT_EQ(italiano.at("Strings").count(QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0'))), 1u) << k;
    for (const char *chiave : {"EsercizioNonDisponibile", "MenuNonDisponibile", "StampaNessunaStampante",
                               "StampaErrore", "StampaStampanteFerma", "StampaCodaRifiuta", "StampaMarginiTroppoGrandi"})
        EXPECT_EQ(italiano.at("Messaggi").count(chiave), 1u) << chiave;
}

// ---------------------------------------------------------------- one language on the screen

// The texts that one language file of the program writes and the other writes
// differently (access marks and enclosing quotes left out).
QSet<QString> TestiSoloDi(const QString &lingua, const QString &altra)
{
    auto pulito = [](QString t) {
        if (t.size() >= 2 && t.startsWith('"') && t.endsWith('"'))
            t = t.mid(1, t.size() - 2);
        return t.remove('&').trimmed();
    };
    const auto questa = LeggiFileDelProgramma(lingua);
    const auto quella = LeggiFileDelProgramma(altra);
    QSet<QString> r;
    for (const auto &[sezione, chiavi] : questa)
        for (const auto &[chiave, valore] : chiavi) {
            const QString t = pulito(valore);
            const auto s = quella.find(sezione);
            const bool uguale = s != quella.end() && s->second.count(chiave) && pulito(s->second.at(chiave)) == t;
            if (!t.isEmpty() && !uguale)
                r.insert(t);
        }
    // A text one file writes for one thing may be the other's text for another.
    for (const auto &[sezione, chiavi] : quella)
        for (const auto &[chiave, valore] : chiavi)
            r.remove(pulito(valore));
    return r;
}

// Every text a window shows: captions, tool tips, boxes, the log panel and the
// menu items, without access marks.
QStringList TestiMostrati(Form *f)
{
    QStringList r;
    for (QWidget *w : f->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(f))
            continue;
        if (auto *l = qobject_cast<QLabel *>(w))
            r << l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            r << b->text();
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            r << e->text();
        else if (auto *t = qobject_cast<QTextEdit *>(w))
            r << t->toPlainText().split('\n');
        r << w->toolTip();
    }
    for (QAction *a : f->findChildren<QAction *>())
        if (a->isVisible())
            r << a->text();
    if (auto *e = dynamic_cast<FinestraEsercizio *>(f))
        r << e->TestoLog().split("\r\n");
    QStringList testi;
    for (QString t : r)
        if (!(t = t.remove('&').trimmed()).isEmpty())
            testi << t;
    return testi;
}

// What the windows say in one language.
struct TestiAttesi {
    const char *lingua;
    const char *altra;
    const char *istruzioni[3];   // one of them, by the bar covered
    const char *esatte;
    const char *errate;
    const char *intestazione;    // the log heading
    const char *collegata;       // the Zefirpad's "touch on" message
    const char *domanda;         // the key sheet's question
    const char *tempoAperto;     // the scanning-time label as the panel opens
    int passo;                   // a step set on its scroll bar
    const char *tempoPasso;      // and the label then
};

// The program as a teacher meets it: started in Italiano, then Lingua >
// English in the main menu, then the bars within 10 with the mouse, with the
// switches and with the Zefirpad keyboard, then the scanning-time panel, then
// back to Italiano. Every window opened after a pick speaks the language
// picked alone: its instruction, counters, log heading and messages too.
class UnaLinguaSulloSchermo : public ConFinestre<StatoPulito> {
protected:
    void SetUp() override
    {
        ConFinestre::SetUp();
        for (const char *lingua : {"Italiano", "English"}) {
            QFile f(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../assets/") + lingua + ".lng");
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << lingua;
            scriviFile(QString::fromLatin1(lingua) + ".lng", f.readAll());
        }
        scriviFile("LangSetting.ini", "[Language]\nCurrentLanguage=Italiano\n");
        ImpostaRegistroSuoni([](const QString &) {});
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // A Zefirpad service that turns touch input on at the first request.
        ASSERT_TRUE(servizio.listen(QHostAddress::LocalHost));
        QObject::connect(&servizio, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *s = servizio.nextPendingConnection())
                QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
                    if (s->readAll().contains("REQ-TOUCH"))
                        s->write("OK");
                });
        });
        CollegamentoZF::ImpostaIndirizzo("127.0.0.1", servizio.serverPort());
        messaggi.risposta = QMessageBox::No;
    }
    void TearDown() override
    {
        ConFinestre::TearDown();
        CollegamentoZF::ImpostaIndirizzo(QString(), 0);
        QLocale::setDefault(QLocale::system());
    }

    static Form *attiva() { return GestoreFinestre::istanza().attiva(); }
    static void clic(const char *pulsante)
    {
        ASSERT_NE(attiva(), nullptr);
        auto *b = attiva()->ctl<QAbstractButton>(pulsante);
        ASSERT_NE(b, nullptr) << attiva()->nome().toStdString() << " " << pulsante;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static QAction *voce(const char *nome, int indice = -1) { return attiva()->ctl<QAction>(nome, indice); }

    void scegliLingua(const QString &lingua)
    {
        auto *menu = dynamic_cast<FormMenu *>(attiva());
        ASSERT_NE(menu, nullptr);
        const qsizetype i = menu->lingueMenu().indexOf(lingua);
        ASSERT_GE(i, 0);
        voce("mnuLanguage", int(i))->trigger();
    }

    // From the main menu, in the input mode given: "Uso delle barre", then
    // "Fino al 10".
    Form *apriBarre10(int modalita)
    {
        voce("mnuInput", modalita)->trigger();
        clic("Command2");
        EXPECT_EQ(attiva()->nome(), "FormMenuBarre");
        clic("Command2");
        return attiva();
    }

    // No text of the window is one that only the other language writes.
    void parlaSolo(Form *f, const QString &lingua, const QString &altra)
    {
        const QSet<QString> estranei = TestiSoloDi(altra, lingua);
        ASSERT_FALSE(estranei.isEmpty());
        const QStringList testi = TestiMostrati(f) + messaggi.testi();
        for (const QString &t : testi)
            for (const QString &e : estranei)
                EXPECT_FALSE(t == e || (e.size() >= 8 && t.contains(e)))
                    << f->nome().toStdString() << ": \"" << t.toStdString() << "\" is " << altra.toStdString();
    }

    // The bar window in the language of t: instruction, counters, log
    // heading, then its log panel open; "Esci" takes it back to the main menu.
    void barreIn(int modalita, const char *finestra, const TestiAttesi &t)
    {
        SCOPED_TRACE(finestra);
        auto *f = dynamic_cast<FinestraEsercizio *>(apriBarre10(modalita));
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->nome(), finestra);
        auto *istruzione = f->ctl<QLabel>("Label3");
        ASSERT_NE(istruzione, nullptr);
        EXPECT_TRUE(QStringList({t.istruzioni[0], t.istruzioni[1], t.istruzioni[2]}).contains(istruzione->text()))
            << istruzione->text().toStdString();
        EXPECT_EQ(f->ctl<QLabel>("EtichettaEsatti")->text(), t.esatte);
        EXPECT_EQ(f->ctl<QLabel>("EtichettaErrati")->text(), t.errate);
        EXPECT_EQ(f->TestoLog(), t.intestazione);
        if (modalita == InputTastieraZF) {
            // The service's "OK": touch input is on, and the pupil is told.
            EXPECT_TRUE(QTest::qWaitFor([this] { return !messaggi.isEmpty(); }, 5000));
            voce("mnuStamopaZF")->trigger();   // the key sheet's question, answered No
        }
        voce("mnuStampa")->trigger();
        EXPECT_TRUE(f->ctl<QWidget>("PictureStampa")->isVisible());
        parlaSolo(f, t.lingua, t.altra);
        clic("CommandChiudi");
        voce("mnuEsci")->trigger();
        clic("Command1");   // "Torna al menù principale"
        ASSERT_EQ(attiva()->nome(), "FormMenu");
    }

    QTcpServer servizio;
    MessaggiDiProva messaggi;
};

TEST_F(UnaLinguaSulloSchermo, DopoLaSceltaOgniFinestraParlaLaLinguaScelta)
{
    IstanzaUnica istanza(dir.filePath("istanza.lock"));
    ASSERT_TRUE(Main(istanza));
    clic("BottoneAvvio");
    ASSERT_EQ(attiva()->nome(), "FormMenu");

    const TestiAttesi casi[] = {
        {"English",
         "Italiano",
         {"How many squares are in the red bar?", "How many squares are in the light blue bar?",
          "How many squares are in the green bar?"},
         "Right:  0",
         "Wrong:  0",
         "\r\n     Bar exercises - sums up to 10\r\n\r\n",
         "The Zefirpad keyboard is connected. Have fun!",
         "Would you like to print the overlay sheet for the Zefirpad keyboard?",
         "Scanning speed: 1.00 seconds per step",
         7,
         "Scanning speed: 1.75 seconds per step"},
        {"Italiano",
         "English",
         {"Quanti quadretti ha la barra rossa?", "Quanti quadretti ha la barra azzurra?",
          "Quanti quadretti ha la barra verde?"},
         "Esatte:  0",
         "Errate:  0",
         "\r\n     Esercizi con le barre - somme fino a 10\r\n\r\n",
         "La tastiera Zefirpad è collegata. Buon lavoro!",
         "Vuoi stampare il foglio da appoggiare sulla tastiera Zefirpad?",
         "Velocità scansione: 1.75 secondi",
         60,
         "Velocità scansione: 15.00 secondi"},
    };
    for (const TestiAttesi &t : casi) {
        SCOPED_TRACE(t.lingua);
        scegliLingua(t.lingua);
        messaggi.clear();
        barreIn(InputMouse, "FormBarre10", t);
        barreIn(InputScansioneManuale, "FormBarre10Scansione", t);
        barreIn(InputTastieraZF, "FormBarre10ZF", t);
        EXPECT_EQ(messaggi.testi(), (QStringList{t.collegata, t.domanda}));

        voce("mnuTempoScansione")->trigger();
        auto *tempo = attiva()->ctl<QLabel>("LabelTempoScansione");
        EXPECT_EQ(tempo->text(), t.tempoAperto);
        attiva()->ctl<QScrollBar>("HScrollScansione")->setValue(t.passo);
        EXPECT_EQ(tempo->text(), t.tempoPasso);
        clic("CommandConfermaTempoInput");
    }
}

TEST(Contatori, SiFermanoAlMassimo)
{
    int16_t c = 32766;
    IncrementaConteggio(c);
    EXPECT_EQ(c, 32767);
    IncrementaConteggio(c);
    EXPECT_EQ(c, 32767);
}

} // namespace
