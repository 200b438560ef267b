/*
 * Implements the hundred-square model. Each Es_Caso draws a and b with R and hands them to apri,
 * which opens the question, frees every cell, clears the error count and copies the sum into the
 * shared NumeroDaTrovare. Clic accepts a cell only through cliccabile, so only a free cell of an
 * open, unsolved question changes state. Captions, question and log line use ConSpazio, so every
 * number carries the same leading blank.
 */
#include "exercises/numbers/modello_tabella.h"

#include "frame/casuale.h"
#include "frame/lingua.h"
#include "frame/stato.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
constexpr int kMassimo = 99;
} // namespace

bool ModelloTabella::TipoValido(int tipo)
{
    return tipo == UnaUnita || tipo == UnaDecina || tipo == PiuUnita || tipo == PiuDecine || tipo == Contarello;
}

void ModelloTabella::apri(int a, int b)
{
    m_a = a;
    m_b = b;
    m_haDomanda = true;
    m_risolta = false;
    m_errori = 0;
    // The previous question's cells are reset here; without it its red cells would stay
    // unclickable.
    m_celle.fill(StatoCella::Libera);
    ::NumeroDaTrovare = a + b;
}

void ModelloTabella::Es_Caso0()
{
    // R(98) gives 0 to 97, so a + 1 reaches at most 98.
    const int a = R(98);
    apri(a, 1);
}

void ModelloTabella::Es_Caso1()
{
    // R(90) gives 0 to 89; plus 10 the result is at most 99.
    const int a = R(90);
    apri(a, 10);
}

void ModelloTabella::Es_Caso5()
{
    // At most 89 + 9 = 98, so no redraw is needed.
    const int a = R(90);
    const int b = R(10);
    apri(a, b);
}

void ModelloTabella::Es_Caso6()
{
    int a = R(90);
    int b = 10 * R(10);
    // a up to 89 and b up to 90 can pass 99 (50 + 60 = 110), so both are drawn again together.
    while (a + b > kMassimo) {
        a = R(90);
        b = 10 * R(10);
    }
    apri(a, b);
}

void ModelloTabella::Es_Caso10()
{
    int a = R(99);
    int b = R(99);
    // Two values up to 98 can sum to 196, so the pair is drawn again until the sum fits the
    // square.
    while (a + b > kMassimo) {
        a = R(99);
        b = R(99);
    }
    apri(a, b);
}

void ModelloTabella::NuovaDomanda(int tipo)
{
    switch (tipo) {
    case UnaDecina:
        Es_Caso1();
        break;
    case PiuUnita:
        Es_Caso5();
        break;
    case PiuDecine:
        Es_Caso6();
        break;
    case Contarello:
        Es_Caso10();
        break;
    case UnaUnita:
    default:
        Es_Caso0();
        break;
    }
}

bool ModelloTabella::CellaNumerata(int n, LivelloTabella livello)
{
    if (n < 0 || n >= NumeroCelle)
        return false;
    switch (livello) {
    case LivelloTabella::Facile:
        return true;
    case LivelloTabella::Difficile:
        return false;
    // Media falls through to the row-and-column test below: 7 and 40 are shown, 47 is not.
    case LivelloTabella::Media:
        break;
    }
    // The top row (the units) and the left column (the tens).
    return n < 10 || n % 10 == 0;
}

QString ModelloTabella::DidascaliaCella(int n, LivelloTabella livello)
{
    return CellaNumerata(n, livello) ? ConSpazio(n) : QString();
}

ModelloTabella::Esito ModelloTabella::Clic(int indice)
{
    if (!cliccabile(indice))
        return Esito::Ignorata;
    // A cell's index is the number it stands for, so the index is compared with a + b directly.
    if (indice == NumeroDaTrovare()) {
        m_celle[size_t(indice)] = StatoCella::Giusta;
        m_risolta = true;
        return Esito::Giusta;
    }
    // A wrong cell becomes Sbagliata, which cliccabile rejects from then on, so each wrong cell
    // adds to errori only once.
    m_celle[size_t(indice)] = StatoCella::Sbagliata;
    ++m_errori;
    return Esito::Sbagliata;
}

StatoCella ModelloTabella::stato(int indice) const
{
    if (indice < 0 || indice >= NumeroCelle)
        return StatoCella::Libera;
    return m_celle[size_t(indice)];
}

bool ModelloTabella::cliccabile(int indice) const
{
    return m_haDomanda && !m_risolta && indice >= 0 && indice < NumeroCelle &&
           m_celle[size_t(indice)] == StatoCella::Libera;
}

QString ModelloTabella::ConSpazio(int numero)
{
    // A negative number keeps its sign with no blank; 6 gives " 6".
    return numero < 0 ? QString::number(numero) : QStringLiteral(" ") + QString::number(numero);
}

QString ModelloTabella::domanda() const { return ConSpazio(m_a) + SegnoPiu + ConSpazio(m_b) + SegnoUguale; }

QString ModelloTabella::RigaLog(int indice) const { return domanda() + ConSpazio(indice); }

QString ModelloTabella::IntestazioneLog() { return kCrLf + MLSGetString(QStringLiteral("0040")) + kCrLf + kCrLf; }
