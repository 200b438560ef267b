// Language lookups: one run-time text from a small and a large language file,
// and the translation of a window of 100 controls.
#include "bench/principale_qt.h"
#include "frame/lingua.h"
#include "frame/stato.h"
#include "platform/cartella.h"
#include "platform/form.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Created once by Prepara and kept until main deletes it, so both language files outlive every
// benchmark.
QTemporaryDir *cartella = nullptr;

void ScriviLingua(const QString &nome, qsizetype byte)
{
    QByteArray t = "[Strings]\r\n";
    // Keys are four digits: k = 5 gives "0005" and k = 40 gives "0040", the key BM_MLSGetString
    // looks up.
    for (int k = 1; k <= 40; ++k)
        t += QByteArray("00") + (k < 10 ? "0" : "") + QByteArray::number(k) + "=Testo numero " + QByteArray::number(k) + "\r\n";
    t += "[FormProva]\r\n";
    for (int i = 0; i < 100; ++i)
        t += "Label1(" + QByteArray::number(i) + ").Caption=Etichetta " + QByteArray::number(i) + "\r\n";
    int s = 0;
    // Filler sections are appended until the file reaches at least the requested size, so the
    // large file has many more sections to scan.
    while (t.size() < byte)
        t += "[Finestra" + QByteArray::number(++s) + "]\r\nCommand1.Caption=Una didascalia qualsiasi\r\nLabel1.ToolTipText=Un suggerimento\r\n";
    QFile f(cartella->filePath(nome + ".lng"));
    f.open(QIODevice::WriteOnly);
    f.write(t);
}

void Prepara()
{
    // Both benchmarks call this; the guard writes the files only on the first call.
    if (cartella)
        return;
    cartella = new QTemporaryDir;
    ImpostaCartellaProgramma(cartella->path());
    ScriviLingua("Piccola", 4 * 1024);
    ScriviLingua("Grande", 200 * 1024);
}

void BM_MLSGetString(benchmark::State &state)
{
    Prepara();
    // Range 4 selects the small file; any other value selects the large one.
    LinguaCorrente = state.range(0) == 4 ? "Piccola" : "Grande";
    for (auto _ : state)
        benchmark::DoNotOptimize(MLSGetString(QStringLiteral("0040")));
    state.SetLabel(state.range(0) == 4 ? "4 KB file" : "200 KB file");
}
BENCHMARK(BM_MLSGetString)->Arg(4)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_MLSLoadFormLanguage(benchmark::State &state)
{
    Prepara();
    LinguaCorrente = state.range(0) == 4 ? "Piccola" : "Grande";
    Form f(QStringLiteral("FormProva"), 9000, 6000);
    for (int i = 0; i < 100; ++i)
        f.colloca(new QLabel, QStringLiteral("Label1"), i, 0, i * 60, 1200, 60);
    for (auto _ : state)
        MLSLoadFormLanguage(&f);
    state.SetLabel(state.range(0) == 4 ? "100 controls, 4 KB file" : "100 controls, 200 KB file");
}
BENCHMARK(BM_MLSLoadFormLanguage)->Arg(4)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const int esito = EseguiBenchmarkQt(argc, argv);
    // Deleting the temporary directory after all benchmarks have run also removes the language
    // files.
    delete cartella;
    return esito;
}
