// Contarello: addition exercises for primary-school pupils.
#include "frame/avvio.h"
#include "platform/form.h"
#include "platform/istanza_unica.h"
#include "platform/modali_in_vista.h"
#include "platform/tasti.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Contarello"));
    InstallaSostituzioniCaratteri();
    // A held key acts once; Enter clicks a focused button.
    FiltroTasti::Installa();
    // A modal window never hides apart from the windows it blocks.
    GuardiaModali::Installa();
    IstanzaUnica istanza;
    if (!Main(istanza))
        return 0;
    return QApplication::exec();
}
