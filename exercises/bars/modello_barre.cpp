/*
 * Holds one addition of the bar exercise. It draws a total up to the maximum and splits it into
 * two addends, picks the covered bar and accepts the first right answer. It turns the numbers into
 * captions, the texts of the five-slot number sentence and log lines. The rectangles of the bars
 * and help squares use the side and margins last set by ImpostaGeometria. Each draw is also
 * written to the shared Totale, Addendo1 and Addendo2.
 */
#include "exercises/bars/modello_barre.h"

#include "frame/casuale.h"
#include "frame/stato.h"

#include <algorithm>

namespace {
// The addend squares sit this far below the sum bar.
constexpr int ScartoRigaAddendi = 10;
} // namespace

// Bars sit at slots 0, 2 and 4 of the sentence addend + addend = sum, and slots 1 and 3 hold the
// signs.
int SlotDellaBarra(Barra barra)
{
    switch (barra) {
    case Barra::Addendo1:
        return 0;
    case Barra::Addendo2:
        return 2;
    case Barra::Somma:
        break;
    }
    return 4;
}

// A maximum below 1 becomes 1, so R is never called with a bound below 1.
ModelloBarre::ModelloBarre(int numeroMassimo) : m_massimo(std::max(1, numeroMassimo)) {}

void ModelloBarre::ImpostaGeometria(int latoQuadretto, int margineAlto, int margineSinistro)
{
    // A negative side is taken as 0, which gives empty rectangles.
    m_lato = std::max(0, latoQuadretto);
    m_margineAlto = margineAlto;
    m_margineSinistro = margineSinistro;
}

// Gives the largest side up to lato that fits both ways, and never less than 1. For example, with
// width 10455, left margin 240 and maximum 20, (10455 - 240) / 20 = 510, so a requested 600
// becomes 510 if the height allows it.
int ModelloBarre::LatoCheEntra(int lato, int margineAlto, int margineSinistro, int larghezzaTavola,
                               int altezzaTavola, int numeroMassimo)
{
    int r = lato;
    const int n = std::max(1, numeroMassimo);
    // The longest bar: numeroMassimo squares from the left margin.
    if (larghezzaTavola > margineSinistro)
        r = std::min(r, (larghezzaTavola - margineSinistro) / n);
    // Four rows from the top margin, the help rows 10 twips lower.
    if (altezzaTavola > margineAlto + ScartoRigaAddendi)
        r = std::min(r, (altezzaTavola - margineAlto - ScartoRigaAddendi) / 4);
    return std::max(1, r);
}

QRect ModelloBarre::rettangoloBarra(Barra barra) const
{
    const int l = m_lato;
    // Both addends share the top row, with Addendo2 starting where Addendo1 ends, and the sum
    // fills the row below.
    switch (barra) {
    case Barra::Addendo1:
        return QRect(m_margineSinistro, m_margineAlto, m_addendo1 * l, l);
    case Barra::Addendo2:
        return QRect(m_addendo1 * l + m_margineSinistro, m_margineAlto, m_addendo2 * l, l);
    case Barra::Somma:
        break;
    }
    return QRect(m_margineSinistro, m_margineAlto + l, m_totale * l, l);
}

int ModelloBarre::quadrettiAiuto(Barra riga) const { return numeroDellaBarra(riga); }

QRect ModelloBarre::quadrettoAiuto(Barra riga, int i) const
{
    const int l = m_lato;
    // Addend help squares lie on the third row, 10 lower. For example, with side 400 and top
    // margin 120, their top is 800 + 120 + 10 = 930. Sum help squares lie on the fourth row, with
    // no shift.
    switch (riga) {
    case Barra::Addendo1:
        return QRect(i * l + m_margineSinistro, 2 * l + m_margineAlto + ScartoRigaAddendi, l, l);
    case Barra::Addendo2:
        return QRect(i * l + m_addendo1 * l + m_margineSinistro, 2 * l + m_margineAlto + ScartoRigaAddendi, l, l);
    case Barra::Somma:
        break;
    }
    return QRect(i * l + m_margineSinistro, 3 * l + m_margineAlto, l, l);
}

void ModelloBarre::estraiNumeri()
{
    m_totale = R(m_massimo) + 1;
    m_addendo1 = R(m_totale);
    // Addendo2 is what remains, so the two addends always add up to the total.
    m_addendo2 = m_totale - m_addendo1;
    // Reopens the addition, so Rispondi accepts one more right answer.
    m_risolta = false;
    // The shared state is updated at every draw, narrowed to int16_t.
    scriviStatoCondiviso();
}

void ModelloBarre::scriviStatoCondiviso() const
{
    Totale = int16_t(m_totale);
    Addendo1 = int16_t(m_addendo1);
    Addendo2 = int16_t(m_addendo2);
}

void ModelloBarre::GeneraCaso1()
{
    estraiNumeri();
    // Case 1 always covers the sum.
    m_coperta = Barra::Somma;
}

void ModelloBarre::GeneraCaso2()
{
    // The coin is tossed before the numbers are drawn.
    const int c = R(2) + 1;
    estraiNumeri();
    // A toss of 1 covers Addendo2, and a toss of 2 covers Addendo1.
    m_coperta = (c == 1) ? Barra::Addendo2 : Barra::Addendo1;
}

void ModelloBarre::NuovaAddizione(int tipo)
{
    // Counts every addition drawn, whatever its type.
    ++m_addizioni;
    switch (tipo) {
    case EsercizioBarreGiallaVerde:
        GeneraCaso2();
        return;
    case EsercizioTutteBarre:
        // A second toss picks case 1 or case 2. Any other type falls to case 1.
        if (R(2) + 1 == 1)
            GeneraCaso1();
        else
            GeneraCaso2();
        return;
    default:
        GeneraCaso1();
        return;
    }
}

int ModelloBarre::numeroDellaBarra(Barra barra) const
{
    switch (barra) {
    case Barra::Addendo1:
        return m_addendo1;
    case Barra::Addendo2:
        return m_addendo2;
    case Barra::Somma:
        break;
    }
    return m_totale;
}

Istruzione ModelloBarre::istruzione() const
{
    switch (m_coperta) {
    case Barra::Addendo1:
        return Istruzione::BarraGialla;
    case Barra::Addendo2:
        return Istruzione::BarraVerde;
    case Barra::Somma:
        break;
    }
    return Istruzione::BarraRossa;
}

QString ModelloBarre::testoIstruzione() const
{
    switch (istruzione()) {
    case Istruzione::BarraGialla:
        return IstruzioneBarraGialla;
    case Istruzione::BarraVerde:
        return IstruzioneBarraVerde;
    case Istruzione::BarraRossa:
        break;
    }
    return IstruzioneBarraRossa;
}

bool ModelloBarre::Rispondi(int numero)
{
    // After a right answer, or before any addition, every number is refused. A wrong number leaves
    // the addition open.
    if (m_risolta || !haAddizione())
        return false;
    if (numero != RispostaEsatta())
        return false;
    m_risolta = true;
    return true;
}

QString ModelloBarre::ConSpazio(int numero)
{
    // A non-negative number gets one leading blank, so 7 becomes " 7", while -3 stays "-3".
    return numero < 0 ? QString::number(numero) : QStringLiteral(" ") + QString::number(numero);
}

QString ModelloBarre::didascalia(Barra barra) const
{
    // The covered bar reads "?" until the addition is solved, and from then on it shows its
    // number.
    if (barra == m_coperta && !m_risolta)
        return QStringLiteral("?");
    return ConSpazio(numeroDellaBarra(barra));
}

QString ModelloBarre::testoSlot(int slot) const
{
    switch (slot) {
    case 1:
        return QStringLiteral("+");
    case 3:
        return QStringLiteral("=");
    case 0:
    case 2:
    case 4:
        break;
    default:
        return QString();
    }
    // The open slot stays blank until the addition is solved; slots outside 0 to 4 give an empty
    // string.
    if (!m_risolta && slot == slotAperto())
        return QString();
    const Barra b = slot == 0 ? Barra::Addendo1 : slot == 2 ? Barra::Addendo2 : Barra::Somma;
    return QString::number(numeroDellaBarra(b));
}

QString ModelloBarre::intestazioneLog() const
{
    const QString crlf = QStringLiteral("\r\n");
    // The title is picked by haSegnoDecina and framed by CR-LF pairs, with one before it and two
    // after.
    return crlf + QStringLiteral("     ") + TitoloStampaBarre + Trattino +
           (haSegnoDecina() ? TitoloBarre20 : TitoloBarre10) + crlf + crlf;
}

QString ModelloBarre::rigaLog() const
{
    // Built from the three captions, so an unsolved addition shows "?" at the covered bar.
    return QStringLiteral("    ") + didascalia(Barra::Addendo1) + SegnoPiu + didascalia(Barra::Addendo2) +
           SegnoUguale + didascalia(Barra::Somma);
}
