#include "frame/avvio.h"
#include "frame/lingua.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "platform/didascalie.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"
#include "platform/istanza_unica.h"
#include "platform/msgbox.h"
#include "tests/support.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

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
    QList<RichiestaMessaggio> mostrati;
    ImpostaGestoreMsgBox([&](const RichiestaMessaggio &r) {
        mostrati.append(r);
        return QMessageBox::Ok;
    });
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
    EXPECT_TRUE(SuoniAttivi);
    EXPECT_EQ(ModalitaInput, InputMouse);
    EXPECT_EQ(DurataPassoScansione, 4);
    EXPECT_EQ(Trattino, " - ");
    EXPECT_EQ(costruite, 1);
    ImpostaGestoreMsgBox({});
    SostituisciFinestra("FormAvvio", vecchio);
    ScaricaFinestreDiProva();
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
