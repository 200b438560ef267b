#include "frame/forminfo.h"

#include "frame/lingua.h"
#include "frame/registro_finestre.h"
#include "platform/cursore.h"
#include "platform/gestore_finestre.h"

#include <QLabel>
#include <QPushButton>

REGISTRA_FINESTRA(FormInfo)

namespace {
QLabel *etichetta(const QFont &font)
{
    auto *l = new QLabel;
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    l->setFont(font);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

// One line of the about box's texts. The texts are the program's own and do
// not come from the captions of the language file, which the box replaces at
// every activation; a language file may word them in its own language under
// keys of its own in section "FormInfo".
QString riga(const char *chiave, const QString &italiano)
{
    return TestoLingua(QStringLiteral("FormInfo"), QString::fromLatin1(chiave), italiano);
}
} // namespace

QString FormInfo::TestoCrediti()
{
    return riga("Crediti.Riga1", QStringLiteral("Software di")) + QLatin1Char('\n') +
           riga("Crediti.Riga2", QStringLiteral("insegnanti e programmatori del gruppo Contarello")) +
           QLatin1Char('\n');
}

QString FormInfo::TestoUso()
{
    return riga("Uso.Frase1",
                QStringLiteral("Nel menu principale si sceglie un gruppo di esercizi, poi il tipo di esercizio.")) +
           QLatin1Char('\n') +
           riga("Uso.Frase2", QStringLiteral("Il modo di rispondere (mouse, scansione o tastiera Zefirpad) si "
                                             "sceglie nel menu Impostazioni.")) +
           QLatin1Char('\n');
}

FormInfo::FormInfo() : Form(QStringLiteral("FormInfo"), 8745, 6510)
{
    // Without control box, and with no title to show, the window has no title
    // bar either: nothing offers to minimize, maximize or close it, "Chiudi"
    // is the way out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
    impostaColoreSfondo(ColoreRGB(255, 255, 192));
    m_label1 = colloca(etichetta(Carattere(QStringLiteral("Tahoma"), 9.75)), QStringLiteral("Label1"), 240, 480,
                       4215, 2775);
    m_label3 = colloca(etichetta(Carattere(QStringLiteral("Tahoma"), 9)), QStringLiteral("Label3"), 240, 4920, 5055,
                       1215);
    m_label4 = colloca(etichetta(Carattere(QStringLiteral("Tahoma"), 9)), QStringLiteral("Label4"), 5040, 1080, 3375,
                       2535);
    auto *chiudi = colloca(new QPushButton(QStringLiteral("Chiudi")), QStringLiteral("Command1"), 5520, 5160, 2655,
                           975);
    chiudi->setFont(Carattere(QStringLiteral("Arial"), 14.25));
    connect(chiudi, &QPushButton::clicked, this, &FormInfo::Command1_Click);
}

void FormInfo::Form_Load()
{
    MLSLoadFormLanguage(this);
    setWindowIcon(IconaProgramma());
    registraLayout();
}

void FormInfo::Form_Activate()
{
    m_label1->setText(TestoCrediti());
    m_label3->setText(TestoUso());
    m_label4->clear();
}

void FormInfo::Form_Resize()
{
    // The resizer has rescaled every control.
}

void FormInfo::Command1_Click()
{
    if (m_inUscita || scaricata())
        return;
    Form *menu = CreaFinestra(QStringLiteral("FormMenu"));
    if (!menu)
        return;
    m_inUscita = true;
    GestoreFinestre::istanza().mostra(menu, this);
}
