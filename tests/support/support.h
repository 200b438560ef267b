#pragma once
// Fixtures shared by the test binaries.
#include "frame/finestra_esercizio.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

class Form;

// Unloads every window the test left loaded and deletes them at once, so the
// next test starts with none.
void ScaricaFinestreDiProva();

// Windows shown at their designed size from now on (see ConFinestre).
void InizioFinestreDiProva();
// Unloads every window left loaded, maximizes windows again and gives back the
// real sounds and waits (see ConFinestre).
void FineFinestreDiProva();

// The program's own shared texts (from the language file of the program
// folder), sounds on, and every sound caught by name in `registro` instead of
// played.
void TestiESuoniDelProgramma(QStringList &registro);

// Opens a window of the registry as a menu does: made, shown and active;
// nullptr when no window has that name.
Form *ApriComeIlMenu(const QString &nome);

// Every test starts from the shared state of a fresh run, with the program
// folder pointed at an empty temporary folder of its own.
class StatoPulito : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file into the temporary program folder (UTF-8 unless bytes given).
    QString scriviFile(const QString &nome, const QByteArray &contenuto);
    QString cartella() const { return dir.path(); }

    QTemporaryDir dir;
};

// Windows shown at their designed size (not maximized), after what Base sets
// up. At the end every window the test left loaded is unloaded, windows are
// maximized again, the sounds and the waits are the real ones again, and then
// Base ends.
template <class Base = ::testing::Test> class ConFinestre : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        InizioFinestreDiProva();
    }
    void TearDown() override
    {
        FineFinestreDiProva();
        Base::TearDown();
    }
};

// An exercise window's test: a clean state, windows at their designed size,
// the shared texts the windows write, and the feedback sounds caught by name
// instead of played.
class FinestreDiProva : public ConFinestre<StatoPulito> {
protected:
    void SetUp() override;

    QStringList suoni;
};

// A touch keyboard's link that writes into a diary what the frame asks of it:
// "Apri", "RichiediTocco", "Chiudi", "MenuFoglio", "DecodificaSegnali X Y".
// dopoRichiesta runs right after each request (what the service or the
// pupil does at that moment).
class PresaToccoFinta : public PresaTocco {
public:
    explicit PresaToccoFinta(QStringList &diario) : m_diario(diario) {}
    void Apri() override { m_diario << QStringLiteral("Apri"); }
    void RichiediTocco() override
    {
        m_diario << QStringLiteral("RichiediTocco");
        if (dopoRichiesta)
            dopoRichiesta();
    }
    void Chiudi() override { m_diario << QStringLiteral("Chiudi"); }
    void DecodificaSegnali(int CoorX, int CoorY) override
    {
        m_diario << QStringLiteral("DecodificaSegnali %1 %2").arg(CoorX).arg(CoorY);
    }
    void MenuFoglio_Click() override { m_diario << QStringLiteral("MenuFoglio"); }

    std::function<void()> dopoRichiesta;

private:
    QStringList &m_diario;
};
