#pragma once
// The default printer of the test's process for a while: a queue of the
// test's own, or a queue that does not exist, so that there is no printer at
// all whatever printers the machine has (the print client reads PRINTER on
// every call), or the one the print server names. At the end PRINTER is as
// it was.
#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class StampantePredefinitaDiProva {
public:
    // coda: the queue's name; empty: no printer.
    explicit StampantePredefinitaDiProva(const QString &coda = QString()) : m_prima(qgetenv("PRINTER"))
    {
        qputenv("PRINTER", coda.isEmpty()
                               ? "contarello-nessuna-" + QByteArray::number(QCoreApplication::applicationPid())
                               : coda.toLocal8Bit());
    }
    // The default printer the print server names (PRINTER unset).
    struct QuellaDelServer {};
    explicit StampantePredefinitaDiProva(QuellaDelServer) : m_prima(qgetenv("PRINTER")) { qunsetenv("PRINTER"); }
    ~StampantePredefinitaDiProva()
    {
        if (m_prima.isNull())
            qunsetenv("PRINTER");
        else
            qputenv("PRINTER", m_prima);
    }
    StampantePredefinitaDiProva(const StampantePredefinitaDiProva &) = delete;
    StampantePredefinitaDiProva &operator=(const StampantePredefinitaDiProva &) = delete;

private:
    QByteArray m_prima;
};
