/*
 * Numeric entry control built from two line edits in the same place: a typing box for the pupil
 * and a read-only output box that shows the confirmed number, formatted. eventFilter screens typed
 * keys and emits KeyPress, so the host can drop a character or replace it; ValidatoreTestoNumerico
 * screens every other edit against the same character rule and against MaxLength. Releasing Enter
 * calls conferma, which parses the text, stores ValoreNumero and NumeroFormattato, swaps the
 * output box in and emits Confermato. A click on the output box, Svuota, Reimposta or a new digit
 * in AggiungiCifra brings the typing box back. Program writes set m_scritturaProgramma so the
 * validator lets them through.
 */
#include "controls/testo_input_numerico.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QValidator>

#include <algorithm>
#include <cmath>

namespace {
constexpr int16_t DimensionePredefinita = 12;
// The layout pass clamps DimensioneTesto to this value.
constexpr int16_t DimensioneMassima = 2160;   // points: larger fonts help nobody
const QString NomeFontPredefinito = QStringLiteral("Tahoma");
const QString FormatoInteroPredefinito = QStringLiteral("### ### ##0");
const QString FormatoDecimalePredefinito = QStringLiteral("### ### ##0.###");
const QString TestoPredefinitoCasella = QStringLiteral("Text1");

// Only ASCII spaces are trimmed; tabs and other blanks stay, unlike QString::trimmed.
QString senzaSpaziAiLati(const QString &s)
{
    // Leading and trailing blanks only, as the run time trims.
    qsizetype inizio = 0, fine = s.size();
    while (inizio < fine && s[inizio] == QLatin1Char(' '))
        ++inizio;
    while (fine > inizio && s[fine - 1] == QLatin1Char(' '))
        --fine;
    return s.mid(inizio, fine - inizio);
}
} // namespace

// Guards every edit of the typing box that does not come from a typed key
// (a paste, a drop, an input method): it may bring in only characters the
// typing filter lets through, and no more than MaxLength characters (the
// excess of an insertion is cut off, as a paste is cut to fit).
class ValidatoreTestoNumerico : public QValidator {
public:
    explicit ValidatoreTestoNumerico(TestoInputNumerico *casella) : QValidator(casella), m_casella(casella) {}

    State validate(QString &input, int &pos) const override
    {
        // Program writes (setText, UserControl_ReadProperties, Reimposta) are accepted whole, with
        // no character or length check.
        if (m_casella->m_scritturaProgramma)
            return Acceptable;
        const QString &prima = m_casella->m_testoAccettato;
        // An edit is refused only when it has more refused characters than the accepted text had
        // before, so designed text holding such a character can still be edited. A character the
        // host substituted skips this check.
        if (!m_casella->m_sostituzione) {
            auto rifiutati = [this](const QString &s) {
                return std::count_if(s.begin(), s.end(), [this](QChar c) { return !m_casella->carattereAmmesso(c); });
            };
            if (rifiutati(input) > rifiutati(prima))
                return Invalid;
        }
        const qsizetype limite = m_casella->m_maxLength;
        // Trims only a growing text that exceeds a set limit. With limit 5, accepted text "123"
        // and "4567" pasted at the end, input is "1234567" with pos 7; eccesso is 2 and inizio is
        // 5, which leaves "12345" with pos 5. If the accepted text is already longer than the
        // limit, it can no longer grow.
        if (limite > 0 && input.size() > limite && input.size() > prima.size()) {
            const qsizetype eccesso = input.size() - std::max(limite, prima.size());
            const qsizetype inizio = std::max<qsizetype>(0, pos - eccesso);
            input.remove(inizio, eccesso);
            pos = int(inizio);
            // A paste that adds nothing after the cut is refused rather than accepted unchanged.
            if (input == prima)
                return Invalid;
        }
        return Acceptable;
    }

private:
    TestoInputNumerico *m_casella;
};

TestoInputNumerico::TestoInputNumerico(QWidget *parent, const DatiProgetto &dati) : ControlloUtente(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The control's own background takes the button colour and shows around the inset typing box.
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);

    m_testoInput = new QLineEdit(this);
    m_testoInput->setObjectName(QStringLiteral("TestoInput"));
    m_testoInput->setFrame(false);
    m_testoInput->setText(TestoPredefinitoCasella);
    m_testoOutput = new QLineEdit(this);
    m_testoOutput->setObjectName(QStringLiteral("TestoOutput"));
    m_testoOutput->setFrame(false);
    m_testoOutput->setReadOnly(true);
    m_testoOutput->hide();
    // Focus given to the control passes to the typing box.
    setFocusProxy(m_testoInput);

    // Seeds the validator's reference text; after this, textChanged keeps it in step with every
    // change, program writes included.
    m_testoAccettato = m_testoInput->text();
    m_validatore = new ValidatoreTestoNumerico(this);
    m_testoInput->setValidator(m_validatore);
    m_testoInput->installEventFilter(this);
    m_testoOutput->installEventFilter(this);
    connect(m_testoInput, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_testoAccettato = t;
        emit Change();
    });

    resize(pixel(4905), pixel(1095));
    // Runs only after both boxes and the validator exist, because every setter runs the layout
    // pass, which uses both boxes.
    CaricaProprieta(dati);
}

TestoInputNumerico::~TestoInputNumerico()
{
    // No validation while the boxes go away.
    m_testoInput->setValidator(nullptr);
}

// Uses isHidden rather than isVisible, so the answer does not depend on whether the window is
// shown yet.
bool TestoInputNumerico::VistaOutput() const { return !m_testoOutput->isHidden() && m_testoInput->isHidden(); }

// ---------------------------------------------------------------- properties

void TestoInputNumerico::setColoreSfondo(double NewColor)
{
    m_coloreSfondo = NewColor;
    PropertyChanged(QStringLiteral("ColoreSfondo"));
    // Every setter runs the full layout pass again, which reapplies colours, font, alignment and
    // the enabled state to the boxes.
    UserControl_Resize();
}

void TestoInputNumerico::setColoreTesto(double NewColor)
{
    m_coloreTesto = NewColor;
    PropertyChanged(QStringLiteral("ColoreTesto"));
    UserControl_Resize();
}

void TestoInputNumerico::setAccettaSeparatori(bool NuovoValore)
{
    m_accettaSeparatori = NuovoValore;
    PropertyChanged(QStringLiteral("AccettaSeparatori"));
    UserControl_Resize();
}

void TestoInputNumerico::setEnabled(bool NuovoValore)
{
    // The flag reaches only the typing box, in the layout pass.
    m_enabled = NuovoValore;
    PropertyChanged(QStringLiteral("Enabled"));
    UserControl_Resize();
}

void TestoInputNumerico::setMaxLength(int16_t NuovoValore)
{
    // A negative length becomes 0, which the validator reads as no limit.
    m_maxLength = std::max<int16_t>(0, NuovoValore);
    PropertyChanged(QStringLiteral("MaxLength"));
    UserControl_Resize();
}

void TestoInputNumerico::setDimensioneTesto(int16_t NuovoValore)
{
    m_dimensioneTesto = NuovoValore;
    PropertyChanged(QStringLiteral("DimensioneTesto"));
    UserControl_Resize();
}

void TestoInputNumerico::setNomeFont(const QString &NuovoFormato)
{
    m_nomeFont = NuovoFormato;
    PropertyChanged(QStringLiteral("NomeFont"));
    UserControl_Resize();
}

void TestoInputNumerico::setFormatoNumericoIntero(const QString &NuovoFormato)
{
    m_formatoIntero = NuovoFormato;
    PropertyChanged(QStringLiteral("FormatoNumericoIntero"));
    UserControl_Resize();
}

void TestoInputNumerico::setFormatoNumericoDecimale(const QString &NuovoFormato)
{
    m_formatoDecimale = NuovoFormato;
    PropertyChanged(QStringLiteral("FormatoNumericoDecimale"));
    UserControl_Resize();
}

void TestoInputNumerico::setAllineamento(int16_t NuovoValore)
{
    m_allineamento = NuovoValore;
    PropertyChanged(QStringLiteral("Allineamento"));
    UserControl_Resize();
}

QString TestoInputNumerico::Text() const { return m_testoInput->text(); }

void TestoInputNumerico::setText(const QString &New_Text)
{
    // Text holding any refused character is ignored without notice: with AccettaSeparatori false,
    // "1 000" is refused. The empty string passes, so setText(QString()) clears the box.
    if (!testoAmmesso(New_Text))
        return;   // not something the pupil could have typed
    // MaxLength is not applied to this write, because the validator accepts program writes whole.
    m_scritturaProgramma = true;
    m_testoInput->setText(New_Text);
    m_scritturaProgramma = false;
    PropertyChanged(QStringLiteral("Text"));
}

// ---------------------------------------------------------------- design data

void TestoInputNumerico::UserControl_InitProperties()
{
    // Each setter runs the layout pass, so the control is laid out once per default here.
    setColoreSfondo(SfondoPredefinito);
    setColoreTesto(TestoPredefinito);
    setAccettaSeparatori(false);
    setMaxLength(0);
    setDimensioneTesto(DimensionePredefinita);
    setNomeFont(NomeFontPredefinito);
    setFormatoNumericoIntero(FormatoInteroPredefinito);
    setFormatoNumericoDecimale(FormatoDecimalePredefinito);
    setAllineamento(2);
    setEnabled(true);
}

void TestoInputNumerico::UserControl_ReadProperties(const DatiProgetto &PropBag)
{
    setColoreSfondo(PropBag.leggiDouble(QStringLiteral("ColoreSfondo"), SfondoPredefinito));
    setColoreTesto(PropBag.leggiDouble(QStringLiteral("ColoreTesto"), TestoPredefinito));
    setAccettaSeparatori(PropBag.leggiBool(QStringLiteral("AccettaSeparatori"), false));
    setMaxLength(PropBag.leggiIntero16(QStringLiteral("MaxLength"), 0));
    setNomeFont(PropBag.leggiTesto(QStringLiteral("NomeFont"), NomeFontPredefinito));
    setDimensioneTesto(PropBag.leggiIntero16(QStringLiteral("DimensioneTesto"), DimensionePredefinita));
    setFormatoNumericoIntero(PropBag.leggiTesto(QStringLiteral("FormatoNumericoIntero"), FormatoInteroPredefinito));
    setFormatoNumericoDecimale(
        PropBag.leggiTesto(QStringLiteral("FormatoNumericoDecimale"), FormatoDecimalePredefinito));
    setAllineamento(PropBag.leggiIntero16(QStringLiteral("Allineamento"), 2));
    setEnabled(PropBag.leggiBool(QStringLiteral("Enabled"), true));
    // The designed text goes straight into the typing box.
    m_scritturaProgramma = true;
    // Designed text skips the testoAmmesso check that setText applies.
    m_testoInput->setText(PropBag.leggiTesto(QStringLiteral("Text"), TestoPredefinitoCasella));
    m_scritturaProgramma = false;
}

void TestoInputNumerico::UserControl_WriteProperties(DatiProgetto &PropBag) const
{
    PropBag.WriteProperty(QStringLiteral("ColoreSfondo"), m_coloreSfondo, SfondoPredefinito);
    PropBag.WriteProperty(QStringLiteral("ColoreTesto"), m_coloreTesto, TestoPredefinito);
    PropBag.WriteProperty(QStringLiteral("AccettaSeparatori"), m_accettaSeparatori, false);
    PropBag.WriteProperty(QStringLiteral("MaxLength"), m_maxLength, 0);
    PropBag.WriteProperty(QStringLiteral("NomeFont"), m_nomeFont, NomeFontPredefinito);
    PropBag.WriteProperty(QStringLiteral("DimensioneTesto"), m_dimensioneTesto, DimensionePredefinita);
    PropBag.WriteProperty(QStringLiteral("FormatoNumericoIntero"), m_formatoIntero, FormatoInteroPredefinito);
    PropBag.WriteProperty(QStringLiteral("FormatoNumericoDecimale"), m_formatoDecimale, FormatoDecimalePredefinito);
    PropBag.WriteProperty(QStringLiteral("Allineamento"), m_allineamento, 2);
    PropBag.WriteProperty(QStringLiteral("Enabled"), m_enabled, true);
    PropBag.WriteProperty(QStringLiteral("Text"), m_testoInput->text(), TestoPredefinitoCasella);
}

// ---------------------------------------------------------------- layout pass

void TestoInputNumerico::UserControl_Resize()
{
    // In twips: the typing box 10 in from the top and the left, 30 narrower
    // and lower than the control.
    const int larghezza = std::max(0, twips(width()) - 30);
    // A control of 4905 by 1095 twips gets a typing box of 4875 by 1065 twips.
    const int altezza = std::max(0, twips(height()) - 30);
    m_testoInput->setGeometry(pixel(10), pixel(10), pixel(larghezza), pixel(altezza));

    const QColor sfondo = ColoreProprieta(m_coloreSfondo, SfondoPredefinito);
    const QColor testo = ColoreProprieta(m_coloreTesto, TestoPredefinito);
    QFont carattere(m_nomeFont.isEmpty() ? NomeFontPredefinito : m_nomeFont);
    // A size below 1 falls back to 12 points. Points become pixels at 96 per 72, so 12 points
    // gives 16 pixels.
    const int punti = m_dimensioneTesto < 1 ? DimensionePredefinita : std::min(m_dimensioneTesto, DimensioneMassima);
    carattere.setPixelSize(std::max(1, int(std::lround(punti * 96.0 / 72.0))));
    // Allineamento 0 is left, 1 is right, and any other value (default 2) is centred.
    Qt::Alignment allineamento = Qt::AlignHCenter;
    if (m_allineamento == 0)
        allineamento = Qt::AlignLeft;
    else if (m_allineamento == 1)
        allineamento = Qt::AlignRight;

    for (QLineEdit *casella : {m_testoInput, m_testoOutput}) {
        QPalette pal = casella->palette();
        pal.setColor(QPalette::Base, sfondo);
        pal.setColor(QPalette::Window, sfondo);
        // The text colour is set for the Active and Inactive groups only, so a disabled box keeps
        // the style's greyed text.
        pal.setColor(QPalette::Active, QPalette::Text, testo);
        pal.setColor(QPalette::Inactive, QPalette::Text, testo);
        casella->setPalette(pal);
        casella->setFont(carattere);
        casella->setAlignment(allineamento | Qt::AlignVCenter);
    }
    m_testoInput->setEnabled(m_enabled);
    // The output box takes the typing box's exact rectangle, so the number appears where it was
    // typed.
    m_testoOutput->setGeometry(m_testoInput->geometry());

    impaginazioneFatta();
    emit Resize();
}

// ---------------------------------------------------------------- typing

bool TestoInputNumerico::carattereAmmesso(QChar c) const
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return true;
    // Space, dot and comma are allowed only while AccettaSeparatori is true.
    return m_accettaSeparatori && (c == QLatin1Char(' ') || c == QLatin1Char('.') || c == QLatin1Char(','));
}

bool TestoInputNumerico::testoAmmesso(const QString &testo) const
{
    return std::all_of(testo.begin(), testo.end(), [this](QChar c) { return carattereAmmesso(c); });
}

bool TestoInputNumerico::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == m_testoOutput) {
        if (evento->type() == QEvent::MouseButtonRelease) {
            auto *m = static_cast<QMouseEvent *>(evento);
            // Counts as a click only when the left button is released inside the box; returning
            // false still lets the box handle the event.
            if (m->button() == Qt::LeftButton && m_testoOutput->rect().contains(m->position().toPoint()))
                TestoOutput_Click();
        }
        return false;
    }
    if (oggetto != m_testoInput)
        return false;

    if (evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        // Every press, Enter or not, reaches m_invio before filtering, so the release check below
        // can pair it.
        m_invio.Premuto(k);
        const QString t = k->text();
        // Keys that type no character (arrows, Delete, Home, Tab) work as in any box.
        if (t.isEmpty() || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Delete)
            return false;
        const QChar c = t.at(0);
        // Character 127 passes to the box unfiltered, like the keys above.
        if (c.unicode() == 127)
            return false;
        int16_t KeyAscii = int16_t(c.unicode());
        // Backspace (8) and allowed characters pass; any other character becomes 0 before the host
        // sees it.
        const bool passa = c.unicode() == 8 || carattereAmmesso(c);
        if (!passa)
            KeyAscii = 0;
        const int16_t filtrato = KeyAscii;
        emit KeyPress(KeyAscii);
        // The value is compared after the signal: 0 drops the key, the unchanged value lets the
        // box type it, and any other value is put in its place.
        if (KeyAscii == 0)
            return true;   // nothing is inserted
        if (KeyAscii == filtrato)
            return false;  // the box types it
        // The host gave another character in place of the typed one.
        if (KeyAscii == 8) {
            // A substituted 8 erases one character, as Backspace would.
            m_testoInput->backspace();
        } else {
            // m_sostituzione lets the validator accept a substituted character that the rule
            // refuses; the length limit still applies.
            m_sostituzione = true;
            m_testoInput->insert(QString(QChar(char16_t(uint16_t(KeyAscii)))));
            m_sostituzione = false;
        }
        return true;
    }
    if (evento->type() == QEvent::KeyRelease) {
        auto *k = static_cast<QKeyEvent *>(evento);
        // Only a release whose press this box saw: a held Enter confirms
        // once, and the Enter that opened the window confirms nothing.
        if (m_invio.Rilasciato(k)) {
            TestoInput_KeyUp(13, StatoMaiuscole(k->modifiers()));
            return true;
        }
    }
    if (evento->type() == QEvent::FocusOut)
        m_invio.Dimentica();
    return false;
}

void TestoInputNumerico::TestoInput_KeyUp(int KeyCode, int /*Shift*/)
{
    // Only Enter (13) has an effect here.
    if (KeyCode == 13)
        conferma();
}

// Lets a host confirm the answer as if Enter had been released.
void TestoInputNumerico::TerminaInserimento() { TestoInput_KeyUp(13, 0); }

void TestoInputNumerico::conferma()
{
    const QString testo = m_testoInput->text();
    // Empty text, or text of spaces only, is ignored, and the typing box stays.
    if (senzaSpaziAiLati(testo).isEmpty())
        return;
    const std::optional<Valuta> valore = ValValuta(testo);
    if (!valore)
        return;   // beyond the range of the value: refused, nothing changes
    ValoreNumero = *valore;
    // An integer value uses FormatoNumericoIntero and any other value uses
    // FormatoNumericoDecimale; the result is trimmed of outer spaces.
    const QString &pattern = valore->intero() ? m_formatoIntero : m_formatoDecimale;
    m_testoOutput->setText(senzaSpaziAiLati(FormattaNumero(*valore, pattern)));
    // NumeroFormattato is read back from the box, so it matches what is shown.
    NumeroFormattato = m_testoOutput->text();
    m_testoInput->hide();
    m_testoOutput->show();
    emit Confermato();
}

void TestoInputNumerico::TestoOutput_Click()
{
    // When the typing box is disabled, a click leaves the answer in sight.
    if (m_testoInput->isEnabled())
        TestoPerInput();
}

void TestoInputNumerico::TestoPerInput()
{
    m_testoInput->show();
    m_testoOutput->hide();
    // Focus goes back to the typing box, so Enter and digits reach it.
    m_testoInput->setFocus(Qt::OtherFocusReason);
}

void TestoInputNumerico::Svuota()
{
    TestoPerInput();
    // The box is shown first and then cleared; the empty text passes testoAmmesso.
    setText(QString());
}

void TestoInputNumerico::AggiungiCifra(int cifra)
{
    if (cifra < 0 || cifra > 9)
        return;
    // A judged answer stays in sight until the next digit starts a new one,
    // rather than extend the text hidden behind it.
    if (VistaOutput())
        Svuota();
    // With MaxLength 3, "12" becomes "123", and further digits are dropped.
    if (Text().size() < MaxLength())
        setText(Text() + QString::number(cifra));
}

void TestoInputNumerico::Reimposta()
{
    // Clears both boxes directly, without the PropertyChanged that setText raises.
    m_scritturaProgramma = true;
    m_testoInput->setText(QString());
    m_scritturaProgramma = false;
    m_testoOutput->setText(QString());
    TestoPerInput();
}
