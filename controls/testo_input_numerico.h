#pragma once
// The numeric entry box: the answer box of some exercise windows. The pupil
// types digits (and, when allowed, blanks, "." and ",") and confirms with
// Enter; the box reads the number, keeps it as a fixed-point value, shows it
// formatted ("1 234") in a read-only box laid over the typing box, and raises
// Confermato. A click on the formatted value goes back to typing while the
// box is enabled.
//
// Design data keys, read in this order with these defaults: "ColoreSfondo"
// 16777215, "ColoreTesto" 0, "AccettaSeparatori" False, "MaxLength" 0,
// "NomeFont" "Tahoma", "DimensioneTesto" 12, "FormatoNumericoIntero"
// "### ### ##0", "FormatoNumericoDecimale" "### ### ##0.###", "Allineamento"
// 2, "Enabled" True, and last "Text" "Text1" (put into the typing box as it is).
#include "frame/numeri.h"
#include "platform/proprieta_controllo.h"
#include "platform/tasti.h"

#include <cstdint>

class QLineEdit;
class ValidatoreTestoNumerico;

class TestoInputNumerico : public ControlloUtente {
    Q_OBJECT
public:
    explicit TestoInputNumerico(QWidget *parent = nullptr, const DatiProgetto &dati = {});
    ~TestoInputNumerico() override;

    // Results of the last confirmation (written only when one succeeds).
    Valuta ValoreNumero;
    QString NumeroFormattato;

    // Colour numbers with red in the low byte: back colour (default white)
    // and text colour (default black) of both boxes.
    double ColoreSfondo() const { return m_coloreSfondo; }
    void setColoreSfondo(double NewColor);
    double ColoreTesto() const { return m_coloreTesto; }
    void setColoreTesto(double NewColor);
    // When True the blank, "." and "," can be typed too (default False).
    bool AccettaSeparatori() const { return m_accettaSeparatori; }
    void setAccettaSeparatori(bool NuovoValore);
    // Whether the typing box takes input (default True); while False a click
    // on the confirmed value does not go back to typing. (The whole widget's
    // QWidget::setEnabled is another thing: it also blocks that click.)
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool NuovoValore);
    // "Restituisce o imposta il numero massimo di caratteri che è possibile
    // immettere in un controllo." 0 is no limit (default); a negative value
    // counts as 0. It limits typing and pasting, not what the program writes.
    int16_t MaxLength() const { return m_maxLength; }
    void setMaxLength(int16_t NuovoValore);
    // Font size in points of both boxes (default 12); below 1 gives 12.
    int16_t DimensioneTesto() const { return m_dimensioneTesto; }
    void setDimensioneTesto(int16_t NuovoValore);
    // Font name of both boxes (default "Tahoma"); empty gives "Tahoma".
    QString NomeFont() const { return m_nomeFont; }
    void setNomeFont(const QString &NuovoFormato);
    // Number patterns of the confirmed value: whole values and values with
    // decimals (see FormattaNumero).
    QString FormatoNumericoIntero() const { return m_formatoIntero; }
    void setFormatoNumericoIntero(const QString &NuovoFormato);
    QString FormatoNumericoDecimale() const { return m_formatoDecimale; }
    void setFormatoNumericoDecimale(const QString &NuovoFormato);
    // 0 left, 1 right, 2 centre (default); another value shows centred.
    int16_t Allineamento() const { return m_allineamento; }
    void setAllineamento(int16_t NuovoValore);

    // Empties both boxes (Change if the typing box held text) and goes back to typing.
    void Reimposta();
    // Input view: typing box shown with its text, formatted value hidden, focus to typing.
    void TestoPerInput();
    // "Restituisce o imposta il testo contenuto nel controllo." The typing
    // box's text. Writing it keeps the view; a text that could not be typed
    // (a character the typing filter refuses) is refused and changes nothing.
    QString Text() const;
    void setText(const QString &New_Text);
    // Confirms exactly as a release of Enter in the typing box does.
    void TerminaInserimento();

    // The bin of a scanning keypad: the typing box emptied and shown (a
    // confirmed value on show is put away), the focus to typing.
    void Svuota();
    // A digit (0 to 9) chosen on a scanning keypad. A confirmed value on show
    // makes room for a new answer in sight, as Svuota; then the digit goes at
    // the end of the text while the text is shorter than MaxLength (so a
    // MaxLength of 0 takes none). Any other number does nothing.
    void AggiungiCifra(int cifra);

    // For hosts and tests.
    QLineEdit *CasellaInput() const { return m_testoInput; }
    QLineEdit *CasellaOutput() const { return m_testoOutput; }
    bool VistaOutput() const;

    static constexpr double SfondoPredefinito = 16777215;
    static constexpr double TestoPredefinito = 0;

signals:
    // Every character typed, after the filter (0 when refused); a value the
    // handler writes back replaces the typed character.
    void KeyPress(int16_t &KeyAscii);
    void Confermato();
    void Resize();
    void Change();

protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const DatiProgetto &PropBag) override;
    void UserControl_WriteProperties(DatiProgetto &PropBag) const override;
    void UserControl_Resize() override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    friend class ValidatoreTestoNumerico;
    bool carattereAmmesso(QChar c) const;
    bool testoAmmesso(const QString &testo) const;
    void TestoInput_KeyUp(int KeyCode, int Shift);
    void TestoOutput_Click();
    void conferma();

    QLineEdit *m_testoInput;
    QLineEdit *m_testoOutput;
    ValidatoreTestoNumerico *m_validatore;
    QString m_testoAccettato;        // the typing box's text before the edit under way
    bool m_scritturaProgramma = false;
    bool m_sostituzione = false;
    InvioCasella m_invio;

    double m_coloreSfondo = SfondoPredefinito;
    double m_coloreTesto = TestoPredefinito;
    bool m_accettaSeparatori = false;
    int16_t m_maxLength = 0;
    int16_t m_dimensioneTesto = 12;
    QString m_nomeFont = QStringLiteral("Tahoma");
    QString m_formatoIntero = QStringLiteral("### ### ##0");
    QString m_formatoDecimale = QStringLiteral("### ### ##0.###");
    int16_t m_allineamento = 2;
    bool m_enabled = true;
};
