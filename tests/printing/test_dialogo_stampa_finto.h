#pragma once
// A printer system of the tests' own: printers with a paper, minimum margins,
// a colour mode and the failures a test asks for; every print is recorded.
#include "printing/sistema_stampa.h"

#include <QList>
#include <functional>

struct StampanteFinta {
    QString nome;
    QPageSize cartaPredefinita = QPageSize(QPageSize::A4);
    QList<QPageSize> carte = {QPageSize(QPageSize::A4), QPageSize(QPageSize::A3)};
    QMarginsF margini;               // minimum margins, mm
    bool monocromatica = false;
    bool apribile = true;            // false: cannot be opened
    bool paginaLeggibile = true;     // false: its printable size reads 0
    EsitoStampa esito = EsitoStampa::Stampato;
};

struct LavoroFinto {
    QString stampante;
    QString documento;
    ImpostazioniStampa impostazioni;
    QSize immagine;
    QRectF rettangoloMm;
};

class SistemaFinto : public SistemaStampa {
public:
    QList<StampanteFinta> elenco;
    QString nomePredefinita;
    QList<LavoroFinto> lavori;
    // The driver's settings dialog: changes the settings and says OK (true)
    // or Cancel (false). Unset: Cancel.
    std::function<bool(ImpostazioniStampa &)> proprieta;
    int dialoghiProprieta = 0;

    QStringList stampanti() const override;
    QString predefinita() const override { return nomePredefinita; }
    std::unique_ptr<StampanteAperta> apri(const QString &nome) override;

    StampanteFinta *trova(const QString &nome);
};

// Installs a system for one test and takes it away again.
class SistemaFintoInUso {
public:
    explicit SistemaFintoInUso(SistemaFinto &s) { ImpostaSistemaStampaProva(&s); }
    ~SistemaFintoInUso() { ImpostaSistemaStampaProva(nullptr); }
};
