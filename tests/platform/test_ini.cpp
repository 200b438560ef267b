#include "platform/ini.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CasoLettura {
    const char *nome;
    QByteArray testo;
    const char *sezione;
    const char *chiave;
    std::optional<QString> atteso;
};

class LetturaIni : public ::testing::TestWithParam<CasoLettura> {};

TEST_P(LetturaIni, SegueLeRegoleDelLettoreDiProfili)
{
    const CasoLettura &c = GetParam();
    const QString testo = Ini::Decodifica(c.testo);
    EXPECT_EQ(Ini::Cerca(testo, QString::fromUtf8(c.sezione), QString::fromUtf8(c.chiave)), c.atteso) << c.nome;
}

const QString k511(511, QLatin1Char('x'));

INSTANTIATE_TEST_SUITE_P(
    Casi, LetturaIni,
    ::testing::Values(
        CasoLettura{"semplice", "[Strings]\n0001=Ciao\n", "Strings", "0001", QStringLiteral("Ciao")},
        CasoLettura{"sezione senza maiuscole", "[strings]\n0001=Ciao\n", "STRINGS", "0001", QStringLiteral("Ciao")},
        CasoLettura{"chiave senza maiuscole", "[FormMenu]\ncommand1.caption=Esci\n", "FormMenu",
                    "Command1.Caption", QStringLiteral("Esci")},
        CasoLettura{"spazi attorno", "  [ Strings ]  \r\n   0001   =   Ciao a tutti   \r\n", "Strings", "0001",
                    QStringLiteral("Ciao a tutti")},
        CasoLettura{"virgolette tolte, spazio iniziale tenuto", "[F]\nCommand1(1).Caption=\" senza cambio\"\n", "F",
                    "Command1(1).Caption", QStringLiteral(" senza cambio")},
        CasoLettura{"una virgoletta sola resta", "[F]\nk=\"aperta\n", "F", "k", QStringLiteral("\"aperta")},
        CasoLettura{"valore vuoto", "[F]\nk=\n", "F", "k", QString()},
        CasoLettura{"prima voce vince", "[F]\nk=uno\nk=due\n", "F", "k", QStringLiteral("uno")},
        CasoLettura{"chiave in altra sezione", "[A]\nk=uno\n[B]\nj=due\n", "B", "k", std::nullopt},
        CasoLettura{"sezione mancante", "[A]\nk=uno\n", "B", "k", std::nullopt},
        CasoLettura{"voce prima di ogni sezione", "k=zero\n[A]\nk=uno\n", "A", "k", QStringLiteral("uno")},
        CasoLettura{"uguale nel valore", "[A]\nk=a=b\n", "A", "k", QStringLiteral("a=b")},
        CasoLettura{"riga di commento", "[A]\n;k=no\nk=si\n", "A", "k", QStringLiteral("si")},
        CasoLettura{"511 caratteri", "[A]\nk=" + QByteArray(600, 'x') + "\n", "A", "k", k511},
        CasoLettura{"ultima riga senza a capo", "[A]\nk=fine", "A", "k", QStringLiteral("fine")},
        CasoLettura{"UTF-8 con BOM", "\xEF\xBB\xBF[A]\nk=perch\xC3\xA9\n", "A", "k", QStringLiteral("perché")},
        CasoLettura{"Windows-1252", "[A]\nk=citt\xE0 \x80\n", "A", "k", QStringLiteral("città €")}),
    [](const ::testing::TestParamInfo<CasoLettura> &i) { return std::to_string(i.index); });

TEST(LetturaIni, LaSezioneRitagliataDaLeStesseRisposte)
{
    const QString t = "[A]\nk=1\n[b]\nk=2\nj=3\n[A]\nj=4\nk=5\n";
    const QString a = Ini::Sezione(t, u"a");
    EXPECT_EQ(a, "[A]\nk=1\n[A]\nj=4\nk=5\n");
    for (const char *k : {"k", "j", "x"})
        EXPECT_EQ(Ini::Cerca(a, u"A", QString(k)), Ini::Cerca(t, u"A", QString(k))) << k;
}

TEST(LetturaIniFile, FileGrandeDaLeStesseRisposte)
{
    QTemporaryDir dir;
    QByteArray testo = "[Strings]\r\n0001=Primo\r\n";
    while (testo.size() < 70000)
        testo += "[Riempitivo" + QByteArray::number(testo.size()) + "]\r\nChiave=" + QByteArray(200, 'z') + "\r\n";
    testo += "[FormMenu]\r\nCommand2.Caption=\" Uso delle barre\"\r\n";
    const QString percorso = dir.filePath("Grande.lng");
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
    f.close();
    ASSERT_GT(QFileInfo(percorso).size(), 64000);
    EXPECT_EQ(Ini::LeggiFile(percorso, "Strings", "0001"), QStringLiteral("Primo"));
    EXPECT_EQ(Ini::LeggiFile(percorso, "formmenu", "command2.caption"), QStringLiteral(" Uso delle barre"));
    EXPECT_EQ(Ini::LeggiFile(percorso, "FormMenu", "Manca"), QString());
    EXPECT_EQ(Ini::LeggiFile(dir.filePath("nessuno.ini"), "A", "k"), std::nullopt);
}

struct CasoScrittura {
    const char *nome;
    QString prima;
    QString dopo;
};

class ScritturaIni : public ::testing::TestWithParam<CasoScrittura> {};

TEST_P(ScritturaIni, CambiaSoloLaVoceScritta)
{
    const CasoScrittura &c = GetParam();
    EXPECT_EQ(Ini::Aggiorna(c.prima, "Language", "CurrentLanguage", "English"), c.dopo) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ScritturaIni,
    ::testing::Values(
        CasoScrittura{"file nuovo", "", "[Language]\nCurrentLanguage=English\n"},
        CasoScrittura{"sostituita sul posto", "; nota\n[Language]\ncurrentlanguage = Italiano\nAltro=1\n",
                      "; nota\n[Language]\ncurrentlanguage=English\nAltro=1\n"},
        CasoScrittura{"chiave aggiunta nella sezione", "[Language]\nAltro=1\n\n[Dopo]\nx=2\n",
                      "[Language]\nAltro=1\nCurrentLanguage=English\n\n[Dopo]\nx=2\n"},
        CasoScrittura{"sezione aggiunta, CR LF tenuti", "[Altro]\r\nx=1", "[Altro]\r\nx=1\r\n[Language]\r\nCurrentLanguage=English\r\n"}),
    [](const ::testing::TestParamInfo<CasoScrittura> &i) { return std::to_string(i.index); });

TEST(ScritturaIniFile, CreaRiscriveERilegge)
{
    QTemporaryDir dir;
    const QString p = dir.filePath("LangSetting.ini");
    ASSERT_TRUE(Ini::ScriviFile(p, "Language", "CurrentLanguage", "Italiano"));
    EXPECT_EQ(Ini::LeggiFile(p, "Language", "CurrentLanguage"), QStringLiteral("Italiano"));
    ASSERT_TRUE(Ini::ScriviFile(p, "Language", "CurrentLanguage", " con spazi "));
    EXPECT_EQ(Ini::LeggiFile(p, "Language", "CurrentLanguage"), QStringLiteral(" con spazi "));
    // A Windows-1252 file stays in its code page.
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Altro]\r\nk=citt\xE0\r\n");
    f.close();
    ASSERT_TRUE(Ini::ScriviFile(p, "Language", "CurrentLanguage", "English"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[Altro]\r\nk=citt\xE0\r\n[Language]\r\nCurrentLanguage=English\r\n"));
}

TEST(ScritturaIniFile, CartellaInScrivibileNonRiesce)
{
    EXPECT_FALSE(Ini::ScriviFile("/proc/non-scrivibile/LangSetting.ini", "Language", "CurrentLanguage", "x"));
}

} // namespace
