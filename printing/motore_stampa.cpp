#include "printing/motore_stampa.h"

#include "frame/lingua.h"
#include "platform/msgbox.h"
#include "printing/calcoli_stampa.h"

#include <QApplication>
#include <QCursor>

#include <array>
#include <cmath>

namespace {
const QString kSezione = QStringLiteral("frmAvviaStampa");
const QString A_CAPO = QStringLiteral("\r\n");

// Whole millimetres of a printable length: a hair under a whole number (from
// a conversion of points) still counts as that number.
int MmInteri(double mm) { return mm > 0 ? int(std::floor(mm + 1e-3)) : 0; }

QString ConSegno(int n) { return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n); }

// The text that ends every message of a failed print.
QString CodaErroreStampa(int codice)
{
    return TestoStampa("Errore.Imprevisto", QStringLiteral("La funzione di Stampa\\nha trovato una situazione "
                                                           "imprevista.")) +
           A_CAPO + A_CAPO + TestoStampa("Errore.Codice", QStringLiteral("Codice di errore =")) + QLatin1Char(' ') +
           ConSegno(codice) + A_CAPO + DescrizioneErrore(codice);
}
} // namespace

PuntatoreAttesa::PuntatoreAttesa()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

PuntatoreAttesa::~PuntatoreAttesa()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::restoreOverrideCursor();
}

QString TestoStampa(const char *chiave, const QString &italiano)
{
    QString t = TestoLingua(kSezione, QString::fromLatin1(chiave), italiano);
    // Line breaks are written "\n" in the language file (and here).
    t.replace(QStringLiteral("\\n"), A_CAPO);
    return t;
}

QString DescrizioneErrore(int codice)
{
    switch (codice) {
    case 482:
        return TestoStampa("Errore.482", QStringLiteral("Errore della stampante."));
    case 445:
        return TestoStampa("Errore.445", QStringLiteral("Azione non supportata dall'oggetto."));
    case 5:
        return TestoStampa("Errore.5", QStringLiteral("Chiamata di routine o argomento non validi."));
    default:
        return TestoStampa("Errore.Altro", QStringLiteral("Errore imprevisto."));
    }
}

void MessaggioStampa(QWidget *proprietario, const QString &testo, const QString &titolo)
{
    MsgBox(proprietario, testo, QMessageBox::Ok, QMessageBox::Critical, titolo);
}

void MessaggioFoglioIlleggibile(QWidget *proprietario)
{
    MessaggioStampa(proprietario,
                    TestoStampa("FoglioIlleggibile", QStringLiteral("Non riesco a leggere le dimensioni del foglio "
                                                                   "della stampante selezionata.\\n\\nScegli "
                                                                   "un'altra stampante o controlla le sue "
                                                                   "impostazioni.")),
                    TestoStampa("Titolo.Dimensioni", QStringLiteral(" Errore nelle dimensioni del foglio")));
}

MotoreStampa &MotoreStampa::istanza()
{
    static MotoreStampa m;
    return m;
}

void MotoreStampa::Azzera()
{
    NomeStampante.clear();
    StampanteScelta.clear();
    ImpostazioniStampante = {};
    LarghezzaFoglio = AltezzaFoglio = 0;
    ColoreStampante = 2;
    Immagine = QImage();
    UltimoFoglioFallito = false;
    m_stampante.reset();
}

QString MotoreStampa::nomeStampanteAperta() const { return m_stampante ? m_stampante->nome() : QString(); }

QString MotoreStampa::LeggiStampantePredefinita(QWidget *proprietario)
{
    const QString nome = SistemaStampaCorrente().predefinita();
    if (nome.isEmpty())
        MessaggioStampa(proprietario,
                        TestoStampa("NessunaPredefinita", QStringLiteral("Stampante di default non specificata.")),
                        TestoStampa("Titolo.Predefinita", QStringLiteral("Si è verificato un errore nella stampa")));
    return nome;
}

bool MotoreStampa::SelezionaStampante(QString &Nome, QWidget *proprietario)
{
    m_stampante.reset();
    QString nome = Nome;
    if (nome.isEmpty()) {
        nome = LeggiStampantePredefinita(proprietario);
        if (nome.isEmpty())
            return false;
    }
    std::unique_ptr<StampanteAperta> s = SistemaStampaCorrente().apri(nome);
    if (!s) {
        MessaggioStampa(proprietario,
                        TestoStampa("NonAccessibile", QStringLiteral("Non posso accedere alla stampante richiesta.")) +
                            A_CAPO,
                        TestoStampa("Titolo.Accesso", QStringLiteral(" Errore nell'accesso alla stampante")));
        return false;
    }
    ImpostazioniStampa unite = ImpostazioniStampante;
    if (!s->unisci(unite)) {
        MessaggioStampa(proprietario,
                        TestoStampa("ErroreDocumento", QStringLiteral("Errore nella stampa del documento.")) + A_CAPO,
                        TestoStampa("Titolo.Errore", QStringLiteral(" Errore")));
        return false;
    }
    ImpostazioniStampante = unite;
    ColoreStampante = s->monocromatica() ? 1 : 2;
    m_stampante = std::move(s);
    Nome = nome;
    return true;
}

bool MotoreStampa::ApplicaImpostazioni()
{
    if (!m_stampante)
        return false;
    ImpostazioniStampa unite = ImpostazioniStampante;
    if (!m_stampante->unisci(unite))
        return false;
    ImpostazioniStampante = unite;
    return true;
}

void MotoreStampa::MostraProprietaStampante(QWidget *proprietario)
{
    if (!m_stampante)
        return;
    ImpostazioniStampa nuove = ImpostazioniStampante;
    if (m_stampante->mostraProprieta(proprietario, nuove)) {
        ImpostazioniStampante = nuove;
        ApplicaImpostazioni();
    }
}

bool MotoreStampa::LeggiDimensioniFoglio(int &Larghezza, int &Altezza, int &Orientamento)
{
    if (!m_stampante) {
        Larghezza = Altezza = Orientamento = -1;
        return false;
    }
    Orientamento = ImpostazioniStampante.orientamento;
    QSizeF foglio;
    QMarginsF margini;
    if (!m_stampante->pagina(ImpostazioniStampante, foglio, margini)) {
        Larghezza = Altezza = 0;
        return false;
    }
    Larghezza = MmInteri(foglio.width() - margini.left() - margini.right());
    Altezza = MmInteri(foglio.height() - margini.top() - margini.bottom());
    return Larghezza > 0 && Altezza > 0;
}

QString MotoreStampa::TrovaNomeFormatoCarta(int codice)
{
    static const std::array<const char *, 69> nomi = {
        nullptr,          "Letter",           "Letter Small",        "Tabloid",
        "Ledger",         "Legal",            "Statement",           "Executive",
        "A3",             "A4",               "A4 Small",            "A5",
        "B4",             "B5",               "Folio",               "Quarto",
        "10X14",          "11X17",            "Note",                "Envelope 9",
        "Envelope 10",    "Envelope 11",      "Envelope 12",         "Envelope 14",
        "C Sheet",        "D Sheet",          "E Sheet",             "Envelope DL",
        "Envelope C5",    "Envelope C3",      "Envelope C4",         "Envelope C6",
        "Envelope C65",   "Envelope B4",      "Envelope B5",         "Envelope B6",
        "Envelope Italy", "Envelope Monarch", "Envelope Personal",   "Fanfold US",
        "Fanfold Std. German", "Fanfold Lgl. German", "ISO B4",      "Japanese Postcard",
        "9X11",           "10X11",            "15X11",               "Envelope Invite",
        nullptr,          nullptr,            "Letter Extra",        "Legal Extra",
        "Tabloid Extra",  "A4 Extra",         "Letter Transverse",   "A4 Transverse",
        "Letter Extra Transverse", "A Plus",  "B Plus",              "Letter Plus",
        "A4 Plus",        "A5 Transverse",    "B5 Transverse",       "A3 Extra",
        "A5 Extra",       "B5 Extra",         "A2",                  "A3 Transverse",
        "A3 Extra Transverse",
    };
    if (codice == 256)
        return QStringLiteral("User");
    if (codice > 0 && codice < int(nomi.size()) && nomi[size_t(codice)])
        return QString::fromLatin1(nomi[size_t(codice)]);
    return QStringLiteral("Unknown");
}

QString MotoreStampa::nomeCarta() const
{
    const QPageSize &p = ImpostazioniStampante.pagina;
    const QString nome = TrovaNomeFormatoCarta(p.isValid() ? p.windowsId() : 0);
    if (nome == QLatin1String("Unknown") && p.isValid())
        return p.name();
    return nome;
}

bool MotoreStampa::StampaInMillimetri(int X, int Y, int W, int H, const QString &NomeDocumento,
                                      QWidget *proprietario, const QImage &immagine)
{
    const QString titoloErrore = TestoStampa("Titolo.ErroreStampa", QStringLiteral(" Si è verificato un errore nella stampa"));

    // The printer in use, opened afresh when the dialog shows another one.
    if (!m_stampante || m_stampante->nome() != NomeStampante) {
        QString nome = NomeStampante;
        if (nome.isEmpty() || !SelezionaStampante(nome, proprietario))
            return false;
    }
    int larghezza = 0, altezza = 0, orientamento = 0;
    LeggiDimensioniFoglio(larghezza, altezza, orientamento);
    if (larghezza <= 0 || altezza <= 0) {
        MessaggioFoglioIlleggibile(proprietario);
        return false;
    }
    if (W < CalcoliStampa::LatoMinimo || H < CalcoliStampa::LatoMinimo ||
        CalcoliStampa::FuoriFoglio(X, Y, W, H, larghezza, altezza)) {
        MessaggioStampa(proprietario,
                        TestoStampa("Dimensioni", QStringLiteral("Le dimensioni di stampa richieste\\nsono "
                                                                 "superiori a quelle del foglio\\ndella stampante "
                                                                 "selezionata.\\n\\nProva a modificare le "
                                                                 "impostazioni.")),
                        TestoStampa("Titolo.Dimensioni", QStringLiteral(" Errore nelle dimensioni del foglio")));
        return false;
    }
    const QImage &daStampare = immagine.isNull() ? Immagine : immagine;
    if (daStampare.isNull()) {
        MessaggioStampa(proprietario,
                        TestoStampa("NessunaImmagine", QStringLiteral("Non c'è un'immagine da stampare.")) + A_CAPO +
                            A_CAPO + CodaErroreStampa(482),
                        titoloErrore);
        return false;
    }

    EsitoStampa esito;
    {
        // The hourglass while the job is made (not over a message).
        PuntatoreAttesa attesa;
        esito = m_stampante->stampa(ImpostazioniStampante, NomeDocumento, daStampare, QRectF(X, Y, W, H));
    }
    QString causa;
    switch (esito) {
    case EsitoStampa::Stampato:
        return true;
    case EsitoStampa::CodaFerma:
        causa = TestoStampa("CodaFerma", QStringLiteral("La stampante è ferma o in errore:\\nil foglio non è stato "
                                                        "stampato."));
        break;
    case EsitoStampa::CodaRifiuta:
        causa = TestoStampa("CodaRifiuta", QStringLiteral("La stampante non accetta lavori di stampa:\\nil foglio non "
                                                          "è stato stampato."));
        break;
    case EsitoStampa::NonAvviato:
        causa = TestoStampa("NonAvviato", QStringLiteral("Stampa interrotta.\\nIl lavoro di stampa non è potuto "
                                                         "cominciare: nulla è stato stampato."));
        break;
    case EsitoStampa::Interrotto:
        causa = TestoStampa("Interrotto", QStringLiteral("Stampa interrotta.\\nLa pagina non è stata completata: "
                                                         "il lavoro di stampa è stato annullato."));
        break;
    case EsitoStampa::NonConsegnato:
        causa = TestoStampa("NonConsegnato", QStringLiteral("Stampa interrotta.\\nIl lavoro di stampa non è stato "
                                                            "consegnato alla stampante."));
        break;
    }
    MessaggioStampa(proprietario, causa + A_CAPO + A_CAPO + CodaErroreStampa(482), titoloErrore);
    return false;
}
