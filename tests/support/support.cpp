#include "tests/support/support.h"

#include "frame/casuale.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/attendi.h"
#include "platform/cartella.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

void StatoPulito::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    AzzeraStatoCondiviso();
    ImpostaCartellaProgramma(dir.path());
    ImpostaSorgenteCasuale({});
    InizializzaCasuale(12345u);
}

void StatoPulito::TearDown()
{
    ImpostaCartellaProgramma(QString());
    ImpostaSorgenteCasuale({});
    AzzeraStatoCondiviso();
}

QString StatoPulito::scriviFile(const QString &nome, const QByteArray &contenuto)
{
    const QString percorso = dir.filePath(nome);
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ADD_FAILURE() << "cannot write " << percorso.toStdString();
    f.write(contenuto);
    return percorso;
}

void ScaricaFinestreDiProva()
{
    GestoreFinestre::istanza().scaricaTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void InizioFinestreDiProva()
{
    GestoreFinestre::istanza().impostaMassimizza(false);
}

void FineFinestreDiProva()
{
    ScaricaFinestreDiProva();
    GestoreFinestre::istanza().impostaMassimizza(true);
    ImpostaRegistroSuoni({});
    // A test that replaced the waits gives the real ones back.
    ImpostaAttesaProva({});
}

void TestiESuoniDelProgramma(QStringList &registro)
{
    CaricaTestiCondivisi();
    SuoniAttivi = true;
    ImpostaRegistroSuoni([&registro](const QString &nome) { registro << nome; });
}

Form *ApriComeIlMenu(const QString &nome)
{
    Form *f = CreaFinestra(nome);
    if (!f)
        return nullptr;
    GestoreFinestre::istanza().mostra(f);
    QApplication::setActiveWindow(f);
    return f;
}

void FinestreDiProva::SetUp()
{
    ConFinestre::SetUp();
    ImpostaRegistroSuoni([this](const QString &nome) { suoni << nome; });
    TestoEsatti = QStringLiteral("Esatte:");
    TestoErrati = QStringLiteral("Errate:");
    Spazio = QStringLiteral(" ");
    Trattino = QStringLiteral(" - ");
    SegnoPiu = QStringLiteral(" + ");
    SegnoUguale = QStringLiteral(" = ");
    FormatoNumero = QStringLiteral("# ##0");
    TitoloStampaBarre = QStringLiteral("Esercizi con le barre");
    TitoloBarre10 = QStringLiteral("somme fino a 10");
    TitoloBarre20 = QStringLiteral("somme fino a 20");
    IstruzioneBarraRossa = QStringLiteral("Quanti quadretti ha la barra rossa?");
    IstruzioneBarraGialla = QStringLiteral("Quanti quadretti ha la barra azzurra?");
    IstruzioneBarraVerde = QStringLiteral("Quanti quadretti ha la barra verde?");
    TitoloEsercizio = QStringLiteral("Solo numeri - prova");
}
