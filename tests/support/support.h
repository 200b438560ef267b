#pragma once
// Fixtures shared by the test binaries.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Unloads every window the test left loaded and deletes them at once, so the
// next test starts with none.
void ScaricaFinestreDiProva();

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

// An exercise window's test: a clean state, windows shown at their designed
// size (not maximized), the shared texts the windows write, and the feedback
// sounds caught by name instead of played. Every window left loaded is
// unloaded at the end.
class FinestreDiProva : public StatoPulito {
protected:
    void SetUp() override;
    void TearDown() override;

    QStringList suoni;
};
