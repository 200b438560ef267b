#pragma once
// The Zefirpad's link as the exercise frame drives it (PresaTocco): the
// message when touch input comes on, the decoding of a touch by the family's
// grid into a key for the window's key procedure, and the key-sheet menu's
// question. A Zefirpad window makes one in its constructor and hands it to
// the frame (ImpostaPresaTocco), which opens it at load, asks for touches at
// every activation and closes it on the way out.
#include "controls/griglia_tocco.h"
#include "frame/finestra_esercizio.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class CollegamentoZF;
class QMessageBox;

class PresaZefirpad : public QObject, public PresaTocco {
    Q_OBJECT
public:
    // interpretaSegnale: the window's key procedure (InterpretaSegnaleZF, or
    // InterpretaSegnale in the abacus window); it also receives 0, no key.
    // foglio: the registered name of the family's key-sheet window.
    PresaZefirpad(FinestraEsercizio *finestra, const GrigliaTocco &griglia,
                  std::function<void(int)> interpretaSegnale, const QString &foglio);
    ~PresaZefirpad() override;

    void Apri() override;
    void RichiediTocco() override;
    void Chiudi() override;
    // A touch: the key of its zone (0 in a gap) to the key procedure.
    void DecodificaSegnali(int CoorX, int CoorY) override;
    // The question DomandaFoglioTastiera; Yes shows the key sheet (or says
    // that it is not available yet), No does nothing.
    void MenuFoglio_Click() override;

    CollegamentoZF *collegamento() const { return m_collegamento; }
    bool TastieraCollegata() const;

private:
    void mostraTastieraCollegata();

    FinestraEsercizio *m_finestra;
    const GrigliaTocco &m_griglia;
    std::function<void(int)> m_interpretaSegnale;
    QString m_foglio;
    CollegamentoZF *m_collegamento = nullptr;
    QPointer<QMessageBox> m_avviso;   // the one "touch on" box at a time
};
