#pragma once
// A stage that records what the abacus model tells the movie, and the checks
// of the abacus's invariants shared by the abacus tests.
#include "exercises/abacus/modello_abaco.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

struct PalcoProva {
    QHash<QString, bool> visibile;
    QHash<QString, int> alfa;
    // Every property set, in order ("ua3 7 1").
    QStringList registro;
    bool registra = false;
    int operazioni = 0;
    // Anything the model sent that the movie would not understand.
    QStringList errori;

    ModelloAbaco::ImpostaProprieta funzione()
    {
        return [this](const QString &clip, int proprieta, const QString &valore) {
            ++operazioni;
            if (!AnalizzaNomeClip(clip))
                errori << QStringLiteral("clip %1").arg(clip);
            if (registra)
                registro << QStringLiteral("%1 %2 %3").arg(clip).arg(proprieta).arg(valore);
            if (proprieta == ProprietaVisibile) {
                if (valore != QLatin1String("0") && valore != QLatin1String("1"))
                    errori << QStringLiteral("visible %1 %2").arg(clip, valore);
                visibile[clip] = valore == QLatin1String("1");
            } else if (proprieta == ProprietaAlfa) {
                bool ok = false;
                const int a = valore.toInt(&ok);
                if (!ok || a < 0 || a > 100 || valore != QString::number(a))
                    errori << QStringLiteral("alpha %1 %2").arg(clip, valore);
                alfa[clip] = a;
            } else {
                errori << QStringLiteral("property %1").arg(proprieta);
            }
        };
    }

    bool mostrato(const QString &clip) const { return visibile.value(clip, false); }
    int alfaDi(const QString &clip) const { return alfa.value(clip, 100); }
    int astaMostrate(int riga) const
    {
        int n = 0;
        for (int i = 0; i < PosizioniPerRiga; ++i)
            n += mostrato(NomeClipAsta(riga, i)) ? 1 : 0;
        return n;
    }
    int vassoioMostrate(int riga) const
    {
        int n = 0;
        for (int i = 0; i < PosizioniPerRiga; ++i)
            n += mostrato(NomeClipVassoio(riga, i)) ? 1 : 0;
        return n;
    }
};

// Counts within their bounds: always, exchange or not.
inline void ControllaLimiti(const ModelloAbaco &m)
{
    for (int r = PrimaRiga; r <= UltimaRiga; ++r) {
        ASSERT_GE(m.conteggio(r), 0) << "row " << r;
        ASSERT_LE(m.conteggio(r), 10) << "row " << r;
    }
}

// What one bead on a row's rod is worth.
inline int PesoRiga(int riga)
{
    switch (riga) {
    case RigaMigliaia:
        return 1000;
    case RigaCentinaia:
        return 100;
    case RigaDecine:
        return 10;
    case RigaUnita:
        return 1;
    }
    return 0;
}

// Everything that holds while no exchange is under way.
inline void ControllaInvarianti(const ModelloAbaco &m, const PalcoProva &palco)
{
    ControllaLimiti(m);
    ASSERT_FALSE(m.cambioInCorso());
    ASSERT_TRUE(palco.errori.isEmpty()) << palco.errori.join(QStringLiteral("; ")).toStdString();
    const bool perConteggio = m.regole().inserimento == RegoleAbaco::Inserimento::PerConteggio &&
                              m.regole().pallinaCambio == RegoleAbaco::PallinaCambio::PerConteggio;
    for (int r = PrimaRiga; r <= UltimaRiga; ++r) {
        const int n = m.conteggio(r);
        // No bead made or lost.
        ASSERT_EQ(n + m.pallineNelVassoio(r), 10) << "row " << r;
        for (int i = 0; i < PosizioniPerRiga; ++i) {
            const QString asta = NomeClipAsta(r, i);
            ASSERT_EQ(palco.mostrato(asta), i < n) << asta.toStdString() << " with count " << n;
            if (i < n) {
                ASSERT_EQ(palco.alfaDi(asta), 100) << asta.toStdString();
            }
            const QString vassoio = NomeClipVassoio(r, i);
            const bool atteso = m.PallinaInAttesa(r, i) && m.tipo().vassoioMostrato(r) &&
                                !(r == RigaMigliaia && i == 0);
            ASSERT_EQ(palco.mostrato(vassoio), atteso) << vassoio.toStdString();
            // A shown tray bead is opaque (99 right after the fade that brought it back).
            if (atteso) {
                ASSERT_GE(palco.alfaDi(vassoio), 99) << vassoio.toStdString();
            }
        }
        if (perConteggio && r != RigaMigliaia) {
            // By the count: the beads still in the tray are the slots from the count up.
            for (int i = 0; i < PosizioniPerRiga; ++i)
                ASSERT_EQ(m.PallinaInAttesa(r, i), i >= n) << "row " << r << " slot " << i;
        }
    }
    // The value is the one the abacus on the stage shows: the beads on the rods.
    int mostrato = 0;
    for (int r = PrimaRiga; r <= UltimaRiga; ++r)
        for (int i = 0; i < PosizioniPerRiga; ++i)
            if (palco.mostrato(NomeClipAsta(r, i)))
                mostrato += PesoRiga(r);
    ASSERT_EQ(m.valore(), mostrato);
}

inline int CifraDi(int numero, int riga)
{
    switch (riga) {
    case RigaMigliaia:
        return numero / 1000 % 10;
    case RigaCentinaia:
        return numero / 100 % 10;
    case RigaDecine:
        return numero / 10 % 10;
    default:
        return numero % 10;
    }
}
