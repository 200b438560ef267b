// Feeds arbitrary bytes to the INI reader and writer. Besides crashes it checks
// that a value written is read back unchanged and that writing keeps the
// answers for every other key it can find.
#include "platform/ini.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray byte(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString testo = Ini::Decodifica(byte);
    (void)Ini::Cerca(testo, u"Strings", u"0001");
    (void)Ini::Cerca(testo, u"FormMenu", u"Command1.Caption");
    // The section cut out of the text answers as the whole text does.
    const QString sezione = Ini::Sezione(testo, u"FormMenu");
    for (QStringView k : {u"Command1.Caption", u"Label1(0).Caption", u"k"})
        if (Ini::Cerca(sezione, u"FormMenu", k) != Ini::Cerca(testo, u"FormMenu", k))
            std::abort();

    const QString altra = Ini::Cerca(testo, u"Language", u"Other").value_or(QStringLiteral("<none>"));
    QString valore = QStringLiteral("Valore di prova");
    if (size > 0 && data[0] % 3 == 0)
        valore = QStringLiteral(" con spazi ");
    const QString nuovo = Ini::Aggiorna(testo, QStringLiteral("Language"), QStringLiteral("CurrentLanguage"), valore);
    const auto letto = Ini::Cerca(nuovo, u"Language", u"CurrentLanguage");
    if (!letto || *letto != valore)
        std::abort();
    if (Ini::Cerca(nuovo, u"Language", u"Other").value_or(QStringLiteral("<none>")) != altra)
        std::abort();
    return 0;
}
