// Contarello: addition exercises for primary-school pupils.
#include "frame/avvio.h"
#include "platform/form.h"
#include "platform/istanza_unica.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Contarello"));
    InstallaSostituzioniCaratteri();
    IstanzaUnica istanza;
    if (!Main(istanza))
        return 0;
    return QApplication::exec();
}
