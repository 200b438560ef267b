// The numeric entry box: typing filter, confirmation, views, properties.
#include "controls/testo_input_numerico.h"
#include "tests/support/tasti_prova.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString conSeparatore(const char *testo)
{
    return QString::fromUtf8(testo).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

class Casella : public ::testing::Test {
protected:
    void SetUp() override
    {
        box = std::make_unique<TestoInputNumerico>();
        box->show();
        box->Reimposta();
    }
    void digita(const QString &testo) { QTest::keyClicks(box->CasellaInput(), testo); }
    void invio() { QTest::keyClick(box->CasellaInput(), Qt::Key_Return); }

    std::unique_ptr<TestoInputNumerico> box;
};

struct CasoDigitato {
    bool separatori;
    const char *digitato;
    const char *testo;       // what the box holds
    const char *valore;      // ValoreNumero
    const char *mostrato;    // NumeroFormattato, "." standing for the locale's separator
};

TEST_F(Casella, DigitareEConfermare)
{
    const CasoDigitato casi[] = {
        {false, "007", "007", "7", "7"},
        {false, "0", "0", "0", "0"},
        {false, "1234", "1234", "1234", "1 234"},
        {false, "1234567", "1234567", "1234567", "1 234 567"},
        {false, "12", "12", "12", "12"},
        {false, "1 2.3,-a4", "1234", "1234", "1 234"},   // only digits can be typed
        {true, "1 234", "1 234", "1234", "1 234"},
        {true, "12.5", "12.5", "12.5", "12.5"},
        {true, "1,5", "1,5", "1", "1"},                   // reading stops at the comma
        {true, "2.3456", "2.3456", "2.3456", "2.346"},
        {true, "2.0004", "2.0004", "2.0004", "2."},
        {true, "12a-", "12", "12", "12"},
    };
    for (const auto &c : casi) {
        box->setAccettaSeparatori(c.separatori);
        box->Reimposta();
        QSignalSpy confermati(box.get(), &TestoInputNumerico::Confermato);
        digita(QString::fromUtf8(c.digitato));
        EXPECT_EQ(box->Text(), QString::fromUtf8(c.testo)) << c.digitato;
        invio();
        ASSERT_EQ(confermati.count(), 1) << c.digitato;
        EXPECT_EQ(box->ValoreNumero.testo(), QString::fromUtf8(c.valore)) << c.digitato;
        EXPECT_EQ(box->NumeroFormattato, conSeparatore(c.mostrato)) << c.digitato;
        EXPECT_EQ(box->CasellaOutput()->text(), box->NumeroFormattato);
        EXPECT_TRUE(box->VistaOutput());
        EXPECT_EQ(box->Text(), QString::fromUtf8(c.testo)) << "the typed text stays";
    }
}

TEST_F(Casella, VuotoOSoloBlankNonConferma)
{
    QSignalSpy confermati(box.get(), &TestoInputNumerico::Confermato);
    invio();
    box->TerminaInserimento();
    box->setAccettaSeparatori(true);
    digita(QStringLiteral("   "));
    invio();
    EXPECT_EQ(confermati.count(), 0);
    EXPECT_FALSE(box->VistaOutput());
    EXPECT_TRUE(box->NumeroFormattato.isEmpty());
}

TEST_F(Casella, ConfermatoArrivaConValoreEVistaGiaPronti)
{
    bool vista = false;
    QString mostrato;
    QObject::connect(box.get(), &TestoInputNumerico::Confermato, [&] {
        vista = box->VistaOutput();
        mostrato = box->NumeroFormattato;
    });
    digita(QStringLiteral("42"));
    box->TerminaInserimento();
    EXPECT_TRUE(vista);
    EXPECT_EQ(mostrato, QStringLiteral("42"));

    QSignalSpy confermati(box.get(), &TestoInputNumerico::Confermato);
    box->TerminaInserimento();
    box->TerminaInserimento();
    EXPECT_EQ(confermati.count(), 2);
    EXPECT_EQ(box->ValoreNumero, *Valuta::daIntero(42));
}

TEST_F(Casella, InvioTenutoPremutoConfermaUnaVolta)
{
    QSignalSpy confermati(box.get(), &TestoInputNumerico::Confermato);
    QLineEdit *in = box->CasellaInput();
    digita(QStringLiteral("5"));
    QTest::keyPress(in, Qt::Key_Return);
    tasti_prova::Ripeti(in, Qt::Key_Return, 4);
    QTest::keyRelease(in, Qt::Key_Return);
    EXPECT_EQ(confermati.count(), 1);
    // A release of Enter whose press the box never saw (the Enter that
    // opened the window) confirms nothing.
    box->TestoPerInput();
    QTest::keyRelease(in, Qt::Key_Enter);
    EXPECT_EQ(confermati.count(), 1);
    // The keypad's Enter confirms like Return.
    QTest::keyClick(in, Qt::Key_Enter);
    EXPECT_EQ(confermati.count(), 2);
    EXPECT_EQ(box->Text(), QStringLiteral("5")) << "Enter inserts nothing";
}

TEST_F(Casella, NumeroTroppoGrandeRifiutato)
{
    QSignalSpy confermati(box.get(), &TestoInputNumerico::Confermato);
    digita(QStringLiteral("12"));
    invio();
    ASSERT_EQ(confermati.count(), 1);
    box->TestoPerInput();
    digita(QString(25, QLatin1Char('9')));
    invio();
    EXPECT_EQ(confermati.count(), 1);
    EXPECT_FALSE(box->VistaOutput());
    EXPECT_EQ(box->NumeroFormattato, QStringLiteral("12")) << "the last confirmation stands";
}

TEST_F(Casella, MaxLengthLimitaDigitareEIncollare)
{
    box->setMaxLength(2);
    digita(QStringLiteral("123"));
    EXPECT_EQ(box->Text(), QStringLiteral("12"));
    QTest::keyClick(box->CasellaInput(), Qt::Key_Backspace);
    EXPECT_EQ(box->Text(), QStringLiteral("1"));
    box->Reimposta();
    QApplication::clipboard()->setText(QStringLiteral("98765"));
    box->CasellaInput()->paste();
    EXPECT_EQ(box->Text(), QStringLiteral("98"));

    box->setMaxLength(0);
    box->Reimposta();
    digita(QStringLiteral("123456789"));
    EXPECT_EQ(box->Text(), QStringLiteral("123456789"));
    box->setMaxLength(-3);
    EXPECT_EQ(box->MaxLength(), 0);

    // The program's own writes are not cut.
    box->setMaxLength(2);
    box->setText(QStringLiteral("1234"));
    EXPECT_EQ(box->Text(), QStringLiteral("1234"));
}

TEST_F(Casella, UnIncollaOUnaScritturaNonNumericiSonoRifiutati)
{
    box->Reimposta();
    digita(QStringLiteral("4"));
    QApplication::clipboard()->setText(QStringLiteral("12a"));
    box->CasellaInput()->paste();
    EXPECT_EQ(box->Text(), QStringLiteral("4"));
    QApplication::clipboard()->setText(QStringLiteral("56"));
    box->CasellaInput()->paste();
    EXPECT_EQ(box->Text(), QStringLiteral("456"));

    QSignalSpy cambi(box.get(), &TestoInputNumerico::Change);
    box->setText(QStringLiteral("abc"));
    box->setText(QStringLiteral("1.5"));
    EXPECT_EQ(box->Text(), QStringLiteral("456"));
    EXPECT_EQ(cambi.count(), 0);
    box->setText(QStringLiteral("42"));
    EXPECT_EQ(box->Text(), QStringLiteral("42"));
    EXPECT_EQ(cambi.count(), 1);
    box->setText(QString());
    EXPECT_EQ(cambi.count(), 2);
    box->setAccettaSeparatori(true);
    box->setText(QStringLiteral("1.5"));
    EXPECT_EQ(box->Text(), QStringLiteral("1.5"));
}

TEST_F(Casella, TextNonCambiaVista)
{
    digita(QStringLiteral("3"));
    invio();
    ASSERT_TRUE(box->VistaOutput());
    box->setText(QStringLiteral("7"));
    EXPECT_TRUE(box->VistaOutput());
    EXPECT_EQ(box->NumeroFormattato, QStringLiteral("3"));
}

TEST_F(Casella, ClicSulValoreTornaADigitareSoloSeAbilitata)
{
    digita(QStringLiteral("15"));
    invio();
    ASSERT_TRUE(box->VistaOutput());
    QTest::mouseClick(box->CasellaOutput(), Qt::LeftButton);
    EXPECT_FALSE(box->VistaOutput());
    EXPECT_EQ(box->Text(), QStringLiteral("15"));

    invio();
    ASSERT_TRUE(box->VistaOutput());
    box->setEnabled(false);
    QTest::mouseClick(box->CasellaOutput(), Qt::LeftButton);
    EXPECT_TRUE(box->VistaOutput());
    EXPECT_FALSE(box->CasellaInput()->isEnabled());
}

TEST_F(Casella, KeyPressVedeOgniCarattereEPuoSostituirlo)
{
    std::vector<int> visti;
    QObject::connect(box.get(), &TestoInputNumerico::KeyPress, [&](int16_t &k) {
        visti.push_back(k);
        if (k == '5')
            k = '7';
        if (k == '9')
            k = 0;
    });
    digita(QStringLiteral("a5 9"));
    EXPECT_EQ(visti, (std::vector<int>{0, '5', 0, '9'}));
    EXPECT_EQ(box->Text(), QStringLiteral("7"));
    QTest::keyClick(box->CasellaInput(), Qt::Key_Backspace);
    EXPECT_EQ(visti.back(), 8);
    EXPECT_TRUE(box->Text().isEmpty());
}

TEST_F(Casella, CifreEDCestinoDellaTastieraAScansione)
{
    box->setMaxLength(3);
    for (int cifra : {1, 2, 10, -1, 3, 4})
        box->AggiungiCifra(cifra);
    EXPECT_EQ(box->Text(), QStringLiteral("123")) << "digits only, up to MaxLength";

    invio();
    ASSERT_TRUE(box->VistaOutput());
    box->AggiungiCifra(12);
    EXPECT_TRUE(box->VistaOutput()) << "not a digit: the judged value stays";
    // The box is full behind the judged value: the digit still starts a new
    // answer, in sight.
    box->AggiungiCifra(5);
    EXPECT_FALSE(box->VistaOutput());
    EXPECT_TRUE(box->CasellaInput()->isVisible());
    EXPECT_EQ(box->Text(), QStringLiteral("5"));

    invio();
    ASSERT_TRUE(box->VistaOutput());
    box->Svuota();
    EXPECT_FALSE(box->VistaOutput());
    EXPECT_TRUE(box->Text().isEmpty());
    box->AggiungiCifra(7);
    EXPECT_EQ(box->Text(), QStringLiteral("7"));
}

TEST(CasellaNuova, MostraText1EReimpostaSvuota)
{
    TestoInputNumerico box;
    EXPECT_EQ(box.Text(), QStringLiteral("Text1"));
    EXPECT_FALSE(box.VistaOutput());
    QSignalSpy cambi(&box, &TestoInputNumerico::Change);
    box.Reimposta();
    EXPECT_TRUE(box.Text().isEmpty());
    EXPECT_TRUE(box.CasellaOutput()->text().isEmpty());
    EXPECT_FALSE(box.VistaOutput());
    EXPECT_EQ(cambi.count(), 1);
    box.Reimposta();
    EXPECT_EQ(cambi.count(), 1) << "no Change when already empty";
}

TEST(CasellaNuova, CarattereDimensioneAllineamentoColori)
{
    TestoInputNumerico box;
    QLineEdit *in = box.CasellaInput();
    QLineEdit *out = box.CasellaOutput();
    EXPECT_EQ(in->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(in->font().pixelSize(), 16);
    box.setDimensioneTesto(0);
    EXPECT_EQ(in->font().pixelSize(), 16);
    box.setDimensioneTesto(-5);
    EXPECT_EQ(out->font().pixelSize(), 16);
    box.setDimensioneTesto(24);
    EXPECT_EQ(out->font().pixelSize(), 32);
    box.setNomeFont(QString());
    EXPECT_EQ(in->font().family(), QStringLiteral("Tahoma"));
    box.setNomeFont(QStringLiteral("Arial"));
    EXPECT_EQ(out->font().family(), QStringLiteral("Arial"));

    EXPECT_TRUE(in->alignment() & Qt::AlignHCenter);
    box.setAllineamento(0);
    EXPECT_TRUE(out->alignment() & Qt::AlignLeft);
    box.setAllineamento(1);
    EXPECT_TRUE(out->alignment() & Qt::AlignRight);
    box.setAllineamento(7);
    EXPECT_TRUE(out->alignment() & Qt::AlignHCenter);

    box.setColoreSfondo(255);
    box.setColoreTesto(16711680);
    EXPECT_EQ(out->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(in->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 255));
}

TEST(CasellaNuova, ImpaginazioneEResize)
{
    TestoInputNumerico box;
    QSignalSpy resize(&box, &TestoInputNumerico::Resize);
    box.resize(327, 73);   // 4905 x 1095 twips, as designed
    box.show();
    QApplication::processEvents();
    box.resize(300, 60);
    QApplication::processEvents();
    EXPECT_EQ(box.CasellaInput()->geometry(), QRect(1, 1, 298, 58));
    EXPECT_EQ(box.CasellaOutput()->geometry(), box.CasellaInput()->geometry());
    EXPECT_GE(resize.count(), 1);
    const int prima = int(resize.count());
    box.setMaxLength(3);
    EXPECT_EQ(resize.count(), prima + 1) << "every setter runs the layout pass";
    box.resize(1, 1);   // smaller than the margins: no negative sizes
    QApplication::processEvents();
    EXPECT_EQ(box.CasellaInput()->width(), 0);
}

TEST(CasellaNuova, DatiDiProgettoEOrdineDiCaricamento)
{
    TestoInputNumerico box;
    EXPECT_TRUE(box.SalvaProprieta().vuoto());
    box.Reimposta();
    box.setMaxLength(5);
    EXPECT_EQ(box.SalvaProprieta().nomi(), (QStringList{QStringLiteral("MaxLength"), QStringLiteral("Text")}));

    TestoInputNumerico caricata(nullptr, DatiProgetto{{"Text", ""}, {"DimensioneTesto", 20}});
    EXPECT_TRUE(caricata.Text().isEmpty());
    EXPECT_EQ(caricata.DimensioneTesto(), 20);

    QStringList avvisi;
    QObject::connect(&box, &ControlloUtente::ProprietaModificata, [&](const QString &p) { avvisi << p; });
    box.CaricaProprieta(DatiProgetto{});
    EXPECT_EQ(avvisi, (QStringList{"ColoreSfondo", "ColoreTesto", "AccettaSeparatori", "MaxLength", "NomeFont",
                                   "DimensioneTesto", "FormatoNumericoIntero", "FormatoNumericoDecimale",
                                   "Allineamento", "Enabled"}));
    EXPECT_EQ(box.Text(), QStringLiteral("Text1"));
    avvisi.clear();
    box.InizializzaProprieta();
    EXPECT_EQ(avvisi, (QStringList{"ColoreSfondo", "ColoreTesto", "AccettaSeparatori", "MaxLength",
                                   "DimensioneTesto", "NomeFont", "FormatoNumericoIntero",
                                   "FormatoNumericoDecimale", "Allineamento", "Enabled"}));
}

TEST(CasellaNuova, PatternScelti)
{
    TestoInputNumerico box;
    box.Reimposta();
    box.setAccettaSeparatori(true);
    box.setFormatoNumericoIntero(QStringLiteral("0000"));
    box.setFormatoNumericoDecimale(QStringLiteral("0.0"));
    box.setText(QStringLiteral("42"));
    box.TerminaInserimento();
    EXPECT_EQ(box.NumeroFormattato, QStringLiteral("0042"));
    box.setText(QStringLiteral("4.25"));
    box.TerminaInserimento();
    EXPECT_EQ(box.NumeroFormattato, conSeparatore("4.3"));
}

} // namespace
